/*
 * Builds the canvas for one shown ad and keeps it in step with the AdScreenState passed in. The
 * constructor creates backdrop, poster, labels and buttons, adds a progress bar and skip button
 * for rewarded ads only, then calls refresh once so the first frame is already right. Presses
 * leave through the Actions callbacks. Nothing here advances time or closes the screen on a press,
 * so the owner must call refresh as the state changes and destroy the AdScreen to take it down.
 */
#include "engine/services/ad_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/local_ad_network.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace hp {

namespace {

constexpr unsigned kBackdrop = 0x06090f;
constexpr unsigned kBadge = 0xffc83d;
constexpr unsigned kInk = 0x10161f;
constexpr unsigned kMuted = 0x9fb0c4;
constexpr unsigned kButton = 0x2f7de1;
constexpr unsigned kButtonAlt = 0x3d4b5e;

/// An element anchored at `anchor` of its parent, its `pivot` placed `position` units from there.
GameObject& element(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                    Vec2 size) {
  GameObject& object = scene.createObject(name, &parent);
  auto& rect = object.addComponent<RectTransform>();
  // With both anchors on one point the element does not stretch with its parent, so sizeDelta
  // below is its plain size.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

Text& write(GameObject& object, const std::string& content, float size, TextAlignment alignment, unsigned rgb,
            bool bold) {
  auto& text = object.addComponent<Text>(content);
  text.fontSize = size;
  text.alignment = alignment;
  text.color = Color::fromRgb(rgb);
  text.bold = bold;
  // Text lets presses through, so a caption never takes the click meant for the button image under
  // it.
  text.raycastTarget = false;
  return text;
}

GameObject& pushButton(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                       Vec2 size, const std::string& caption, unsigned rgb, const std::function<void()>& onClick) {
  GameObject& object = element(scene, name, parent, anchor, pivot, position, size);
  auto& image = object.addComponent<Image>();
  image.color = Color::fromRgb(rgb);
  image.cornerRadius = 10;
  // The callback is captured by value because the click comes long after this function has
  // returned. An empty callback makes the press do nothing.
  object.addComponent<Button>().onClick.subscribe([onClick] {
    if (onClick) onClick();
  });
  GameObject& label = scene.createObject(name + "Label", &object.transform());
  label.addComponent<RectTransform>().stretchToParent();
  write(label, caption, 24, TextAlignment::MiddleCenter, 0xffffff, true);
  return object;
}

std::string countdownText(const AdScreenState& state) {
  // Rounds up, so the number reaches 0 only when the time is used up: 5 seconds long with 0.1
  // elapsed leaves 4.9 and shows 5. The tiny subtraction keeps a rounding error such as
  // 3.0000000001 from showing 4, and max holds the text at 0 once elapsed passes length.
  const int left = std::max(0, int(std::ceil(state.length - state.elapsed - 1e-9)));
  const bool rewarded = state.format == AdScreenState::Format::Rewarded;
  return (rewarded ? "Reward in " : "Close in ") + std::to_string(left);
}

}  // namespace

AdScreen::AdScreen(World& world, const AdScreenState& state, const HouseAd& ad, Actions actions) {
  Scene& scene = world.persistentScene();
  const bool rewarded = state.format == AdScreenState::Format::Rewarded;
  ConstructionScope construction(world);

  GameObject& root = scene.createObject("AdScreen");
  auto& canvas = root.addComponent<Canvas>();
  canvas.sortOrder = kSortOrder;
  Transform& top = root.transform();

  // Takes every pointer press, so nothing of the game underneath can be hit.
  GameObject& backdrop = scene.createObject("AdBackdrop", &top);
  backdrop.addComponent<RectTransform>().stretchToParent();
  backdrop.addComponent<Image>().color = Color::fromRgb(kBackdrop);

  GameObject& poster = element(scene, "AdPoster", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {832, 468});
  auto& posterImage = poster.addComponent<Image>();
  posterImage.sprite = ad.poster;
  // Without a poster picture the box is filled with the ad's tint; with one, white leaves the
  // picture's own colours unchanged.
  posterImage.color = ad.poster.empty() ? ad.tint : Color::white();
  posterImage.cornerRadius = 14;
  auto& posterButton = poster.addComponent<Button>();
  // The same white for all states, so the poster does not change shade under the pointer as an
  // ordinary button would.
  posterButton.colors = StateColors{Color::white(), Color::white(), Color::white(), Color::white()};
  posterButton.onClick.subscribe([click = actions.click] {
    if (click) click();
  });

  GameObject& badge = element(scene, "AdBadge", top, {0, 0}, {0, 0}, {28, 22}, {250, 42});
  auto& badgeImage = badge.addComponent<Image>();
  badgeImage.color = Color::fromRgb(kBadge);
  badgeImage.cornerRadius = 8;
  badgeImage.raycastTarget = false;
  GameObject& badgeLabel = scene.createObject("AdBadgeLabel", &badge.transform());
  badgeLabel.addComponent<RectTransform>().stretchToParent();
  write(badgeLabel, rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT", 22, TextAlignment::MiddleCenter, kInk, true);
  write(element(scene, "AdPlacementName", top, {0, 0}, {0, 0}, {30, 70}, {520, 28}), state.placement, 18,
        TextAlignment::MiddleLeft, kMuted, false);

  // Shares the top right corner with the close button below; refresh shows one of the two,
  // depending on canClose.
  countdown_ = &write(element(scene, "AdCountdown", top, {1, 0}, {1, 0}, {-28, 22}, {260, 42}), countdownText(state),
                      24, TextAlignment::MiddleRight, 0xffffff, true);
  close_ =
      &pushButton(scene, "AdCloseButton", top, {1, 0}, {1, 0}, {-28, 18}, {170, 52}, "CLOSE", kButton, actions.close);

  write(element(scene, "AdHeadline", top, {0.5f, 1}, {0.5f, 1}, {0, -62}, {900, 44}), ad.headline, 34,
        TextAlignment::MiddleCenter, 0xffffff, true);
  write(element(scene, "AdTagline", top, {0.5f, 1}, {0.5f, 1}, {0, -30}, {900, 30}), ad.tagline, 22,
        TextAlignment::MiddleCenter, kMuted, false);

  if (rewarded) {
    // Across the bottom whatever the screen's shape, 28 units in from either side.
    GameObject& track = element(scene, "AdProgressTrack", top, {0, 1}, {0.5f, 1}, {0, -10}, {-56, 10});
    // element put both anchors on the left edge. Moving only the maximum to the right edge makes
    // the width the parent's plus sizeDelta.x, so a canvas 1280 units wide gives 1280 - 56 = 1224.
    track.getComponent<RectTransform>()->anchorMax = {1, 1};
    auto& trackImage = track.addComponent<Image>();
    trackImage.color = Color(1, 1, 1, 0.18f);
    trackImage.cornerRadius = 5;
    trackImage.raycastTarget = false;
    GameObject& bar = scene.createObject("AdProgressBar", &track.transform());
    bar.addComponent<RectTransform>().stretchToParent();
    auto& barImage = bar.addComponent<Image>();
    barImage.color = Color::fromRgb(kBadge);
    barImage.cornerRadius = 5;
    barImage.filled = true;
    barImage.fillAmount = 0;
    barImage.raycastTarget = false;
    // Set for rewarded ads only, like skip_. For an interstitial both stay null, which refresh
    // checks before using them.
    progress_ = &barImage;
    skip_ = &pushButton(scene, "AdSkipButton", top, {1, 1}, {1, 1}, {-28, -30}, {150, 48}, "SKIP", kButtonAlt,
                        actions.skip);
  }
  root_ = &root;
  refresh(state);
}

AdScreen::~AdScreen() {
  // The handle can be empty if the objects went before this screen did, and then there is nothing
  // left to remove.
  if (GameObject* root = root_.get()) {
    // Hidden now, gone at the end of the frame.
    root->setActive(false);
    destroy(*root);
  }
}

void AdScreen::refresh(const AdScreenState& state) {
  if (Text* countdown = countdown_.get()) {
    countdown->setText(countdownText(state));
    countdown->gameObject().setActive(!state.canClose);
  }
  if (GameObject* close = close_.get()) close->setActive(state.canClose);
  if (GameObject* skip = skip_.get()) skip->setActive(state.canSkip);
  if (Image* progress = progress_.get()) {
    // Share of the length shown, so 3 of 15 seconds fills 0.2. A length of zero counts as
    // complete, which also avoids dividing by it, and the clamp keeps an overrun at a full bar.
    progress->fillAmount = state.length > 0 ? float(std::clamp(state.elapsed / state.length, 0.0, 1.0)) : 1.0f;
  }
  // The event system tints buttons in a phase that does not run while the world is suspended.
  for (GameObject* button : {close_.get(), skip_.get()}) {
    if (!button) continue;
    if (auto* pressable = button->getComponent<Button>()) pressable->applyStateTint();
  }
}

}  // namespace hp
