/*
 * Exercises the component that wraps a tween and offers it as show and hide controls. It is
 * configured through its fields, may start on its own with autoPlay, and is then driven by
 * restart, playForward and playBackwards. Its tween ends with the component or with the object
 * being faded, whichever goes first.
 */
#include "engine/tween/tween_animation.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class TweenAnimationTest : public test::WorldTest {
 protected:
  // The fields are filled in before any frame runs. The slide goes from y = -100 to 0 in 0.5 s, so
  // 30 frames are one full pass.
  TweenAnimation& panel(bool autoPlay) {
    GameObject& object = make("Panel");
    object.transform().setLocalPosition({0, -100, 0});
    auto& anim = object.addComponent<TweenAnimation>();
    anim.kind = TweenAnimationKind::LocalMove;
    anim.endValue = {0, 0, 0};
    anim.duration = 0.5f;
    anim.ease = Ease::Linear;
    anim.autoPlay = autoPlay;
    return anim;
  }
};

TEST_F(TweenAnimationTest, ShowRestartsFromTheBeginningAndHidePlaysBackwards) {
  TweenAnimation& anim = panel(true);
  int completions = 0;
  anim.completed.subscribe([&] { ++completions; });
  frames(40);
  EXPECT_NEAR(anim.transform().localPosition().y, 0.0f, 1e-3f);
  EXPECT_EQ(completions, 1);

  anim.playBackwards();  // hide
  // Half of the backward pass: from 0 down to -50.
  frames(15);
  EXPECT_NEAR(anim.transform().localPosition().y, -50.0f, 0.5f);
  frames(30);
  EXPECT_NEAR(anim.transform().localPosition().y, -100.0f, 1e-3f);

  anim.restart();  // show
  // restart puts the panel back at its start within the call, before a frame is drawn.
  EXPECT_NEAR(anim.transform().localPosition().y, -100.0f, 1e-3f);
  frames(40);
  EXPECT_NEAR(anim.transform().localPosition().y, 0.0f, 1e-3f);
  // Two shows completed; the hide in between added nothing to the count.
  EXPECT_EQ(completions, 2);

  anim.restart();  // from its beginning even when it is already shown
  EXPECT_NEAR(anim.transform().localPosition().y, -100.0f, 1e-3f);
}

TEST_F(TweenAnimationTest, WithoutAutoPlayItWaitsForPlayForward) {
  TweenAnimation& anim = panel(false);
  frames(40);
  EXPECT_NEAR(anim.transform().localPosition().y, -100.0f, 1e-3f);
  anim.playForward();
  frames(40);
  EXPECT_NEAR(anim.transform().localPosition().y, 0.0f, 1e-3f);
}

TEST_F(TweenAnimationTest, RestartBeforeItsFirstFrameStillPlays) {
  TweenAnimation& anim = panel(false);
  anim.restart();
  frames(40);
  EXPECT_NEAR(anim.transform().localPosition().y, 0.0f, 1e-3f);
}

TEST_F(TweenAnimationTest, FadeWorksThroughAColourSetterAndDiesWithItsOwner) {
  struct Graphic : Component {
    Color color{1, 1, 1, 1};
  };
  GameObject& image = make("Image");
  Graphic& graphic = image.addComponent<Graphic>();
  GameObject& holder = make("Holder");
  auto& anim = holder.addComponent<TweenAnimation>();
  anim.kind = TweenAnimationKind::Fade;
  anim.endAlpha = 0.2f;
  anim.duration = 1.0f;
  // The graphic sits on another object than the animation, so it is passed along with its getter
  // and setter. Destroying the image alone, with the holder still alive, must then end the fade.
  anim.setFadeTarget(
      graphic, [&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; });
  frames(61);
  EXPECT_NEAR(graphic.color.a, 0.2f, 1e-4f);
  EXPECT_FLOAT_EQ(graphic.color.r, 1.0f);

  anim.restart();
  EXPECT_FLOAT_EQ(graphic.color.a, 1.0f);
  destroy(image);
  frames(30);  // the fade stops; nothing writes to the destroyed graphic
  EXPECT_FALSE(anim.tween().isActive());
}

TEST_F(TweenAnimationTest, FadeWithNoColourSaysSoAndDoesNothing) {
  test::LogCapture log;
  GameObject& holder = make("Badge");
  auto& anim = holder.addComponent<TweenAnimation>();
  anim.kind = TweenAnimationKind::Fade;
  frames(2);
  anim.restart();
  // Two frames and a restart together give one warning, which names the object.
  EXPECT_EQ(log.count(LogLevel::Warning, "Badge has a fade animation with no colour"), 1);
  EXPECT_FALSE(anim.tween().isActive());
}

TEST_F(TweenAnimationTest, DestroyingTheComponentKillsItsTween) {
  TweenAnimation& anim = panel(true);
  frames(5);
  // The handle is copied first, because anim must not be touched once the component is destroyed.
  const TweenHandle handle = anim.tween();
  destroy(anim);
  frames(1);
  EXPECT_FALSE(handle.isActive());
}

}  // namespace
}  // namespace hp
