/*
 * Exercises small components that bring a user interface to life: feedbacks and tweens played by
 * name, panel fades, staggered reveals, random and animated texts, and a sound with its tweens.
 * Several of them act the moment their object is enabled, so those tests set an object up while
 * inactive and then switch it on. The others step frames and look at colours, enabled flags and
 * playing states.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/feedback/feedback_player.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/effects/aaa_feedbacks.h"
#include "game/effects/varying_labels.h"
#include "game/effects/xp_fade.h"
#include "game/effects/xp_feedbacks_manager.h"
#include "game/effects/xp_show_hide_with_delay.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class UiMotion : public test::WorldTest {
 protected:
  /// A panel with a background named "BG", a button and a text.
  struct Panel {
    XPFade* fade;
    Image* background;
    Image* button;
    Text* text;
  };
  Panel panel() {
    GameObject& root = make("Panel");
    // The fade is added before the graphics exist, so it must not rely on finding them at the
    // moment it is added.
    Panel p{&root.addComponent<XPFade>(), nullptr, nullptr, nullptr};
    p.background = &make("BG", &root.transform()).addComponent<Image>();
    GameObject& button = make("OK", &root.transform());
    p.button = &button.addComponent<Image>();
    button.addComponent<Button>();
    p.text = &make("Message", &root.transform()).addComponent<Text>("hello");
    return p;
  }
  // Rounds to the nearest frame at 60 per second: 0.45 s becomes 27 frames.
  void seconds(float s) { frames(int(s * 60.0f + 0.5f)); }
};

TEST_F(UiMotion, PlayUpgradeFxPlaysTheNamedFeedbackAndItsTweensAndIgnoresUnknownNames) {
  auto& manager = make("Feedbacks").addComponent<XPFeedbacksManager>();
  GameObject& target = make("ItemImage");
  auto& player = target.addComponent<FeedbackPlayer>();
  player.add<ScalePunchFeedback>();
  auto& tween = target.addComponent<TweenAnimation>();
  tween.kind = TweenAnimationKind::PunchScale;
  tween.endValue = {0.2f, 0.2f, 0};
  // With automatic play off, a running tween can only come from the manager's call.
  tween.autoPlay = false;
  frame();
  // Starts after the first frame so that start-up messages stay out of the exact line count below.
  test::LogCapture log;
  manager.PlayUpgradeFX("Nothing");
  // An unknown name still logs its one ordinary line, but nothing besides it, not even a warning.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.count("Playing tweens Nothing"), 1);
  manager.PlayUpgradeFX("ItemImage");
  EXPECT_TRUE(player.isPlaying());
  EXPECT_TRUE(tween.isPlaying());
}

TEST_F(UiMotion, ASecondFeedbacksManagerRemovesItself) {
  auto& first = make("Feedbacks").addComponent<XPFeedbacksManager>();
  Ref<GameObject> second = &make("Feedbacks2");
  second->addComponent<XPFeedbacksManager>();
  // Gives the second manager's object the time to be destroyed; the first keeps the shared
  // instance.
  frame();
  EXPECT_EQ(XPFeedbacksManager::instance.get(), &first);
  EXPECT_FALSE(second);
}

TEST_F(UiMotion, FadeInEndsWithTheBackgroundDimTheButtonSeeThroughAndTheTextFull) {
  Panel p = panel();
  p.fade->DoFadeIn(1);
  // No frame has passed: the call itself sets the text to transparent, so it cannot flash at full
  // strength before the fade begins.
  EXPECT_FLOAT_EQ(p.text->color.a, 0.0f);
  seconds(1.5f);
  // The 1 passed in is reached by the text alone; the background stops at 0.2 and the button at
  // 0.7.
  EXPECT_FLOAT_EQ(p.background->color.a, 0.2f);
  EXPECT_FLOAT_EQ(p.button->color.a, 0.7f);
  EXPECT_FLOAT_EQ(p.text->color.a, 1.0f);
}

TEST_F(UiMotion, AFadeOutDisablesTheGraphicsAndAFadeInShowsThemAgain) {
  Panel p = panel();
  p.fade->DoFadeOut(0);
  seconds(1.5f);
  EXPECT_FALSE(p.text->enabled());
  EXPECT_FALSE(p.background->enabled());
  p.fade->DoFadeIn(1);
  // Graphics are switched back on within the call, whereas the fade-out disables them only when it
  // is over.
  EXPECT_TRUE(p.text->enabled());
  seconds(1.5f);
  EXPECT_FLOAT_EQ(p.text->color.a, 1.0f);
}

TEST_F(UiMotion, AFadeInStartedDuringAFadeOutIsNotUndoneByIt) {
  Panel p = panel();
  p.fade->DoFadeOut(0);
  seconds(0.5f);
  // Half a second in, the fade-out has yet to reach its end, where it would disable the graphics.
  // The 2 s that follow run well past that point, so a leftover ending would show up as a disabled
  // text.
  p.fade->DoFadeIn(1);
  seconds(2.0f);
  EXPECT_TRUE(p.text->enabled());
  EXPECT_FLOAT_EQ(p.text->color.a, 1.0f);
  EXPECT_FALSE(p.fade->isFading());
}

TEST_F(UiMotion, ObjectsAreRevealedOneAfterAnotherAfterTheirDelays) {
  GameObject& first = make("First");
  GameObject& second = make("Second");
  GameObject& third = make("Third");
  for (GameObject* o : {&first, &second, &third}) o->setActive(false);
  auto& reveal = make("Reveal").addComponent<XPSHowHideWithDelay>();
  // A delay is the wait after its own object, before the next one. First shows at once, Second 0.5
  // s later and Third another 1.0 s later, at 1.5 s; the last delay holds nothing back.
  reveal.delays = {{&first, 0.5f}, {&second, 1.0f}, {&third, 0}};
  frame();
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  seconds(0.45f);
  EXPECT_FALSE(second.activeSelf());
  seconds(0.1f);
  EXPECT_TRUE(second.activeSelf());
  EXPECT_FALSE(third.activeSelf());
  seconds(1.0f);
  EXPECT_TRUE(third.activeSelf());
}

TEST_F(UiMotion, ARandomTextPicksAnEntryEachTimeItShows) {
  GameObject& object = make("Tip");
  auto& label = object.addComponent<Text>();
  // Inactive while the component is set up, so that the first pick, made on enabling, already has
  // a label and a list.
  object.setActive(false);
  auto& random = object.addComponent<XPRandomText>();
  random.theTextLabel = &label;
  random.texts = {"a", "b", "c", "d"};
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    object.setActive(true);
    EXPECT_TRUE(label.text() == "a" || label.text() == "b" || label.text() == "c" || label.text() == "d");
    seen.insert(label.text());
    object.setActive(false);
  }
  // Repeats are allowed, so only two different texts are asked for. With even draws, 20 equal
  // picks out of four have odds of 1 in 4^19.
  EXPECT_GE(seen.size(), 2u);
}

TEST_F(UiMotion, AnAnimatedTextPlaysFromItsFirstStepWheneverItShows) {
  GameObject& object = make("Title");
  auto& text = object.addComponent<AnimatedText>(AnimatedText::pop());
  object.addComponent<PlayTextAnimOnEnable>();
  // One second is enough for the animation to finish, so playing again at step 0 must come from
  // the re-enabling.
  frames(60);
  EXPECT_FALSE(text.isPlaying());
  object.setActive(false);
  object.setActive(true);
  EXPECT_TRUE(text.isPlaying());
  EXPECT_EQ(text.currentStep(), 0);
}

TEST_F(UiMotion, FeedbacksPlayTheirSoundAndRestartTheirTweens) {
  GameObject& object = make("BuyFeedback");
  // Sound and tween have to be in place before the object is enabled, since that is when the
  // component gathers its tweens and gets its audio source.
  object.setActive(false);
  auto& tween = object.addComponent<TweenAnimation>();
  tween.kind = TweenAnimationKind::PunchScale;
  tween.endValue = {0.2f, 0.2f, 0};
  tween.autoPlay = false;
  auto& feedbacks = object.addComponent<QuorvelStudio::AAAFeedbacks>();
  // 4410 samples at 44100 per second last 0.1 s; no frame passes before the check, so the clip
  // cannot have ended.
  feedbacks.sound = std::make_shared<AudioClip>("Buy", 44100, 1, std::vector<float>(4410, 0.1f));
  object.setActive(true);
  ASSERT_TRUE(feedbacks.source);
  EXPECT_EQ(feedbacks.tweens.size(), 1u);
  feedbacks.PlayAll();
  EXPECT_TRUE(feedbacks.source->isPlaying());
  EXPECT_TRUE(tween.isPlaying());
}

}  // namespace
}  // namespace hp
