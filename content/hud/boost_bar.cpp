#include "content/hud/boost_bar.h"

#include <algorithm>
#include <string>

#include "content/hud/binding_hint.h"
#include "content/hud/hud_behaviours.h"
#include "content/hud/ui_pieces.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ride/gear_boosts.h"

namespace hp::content {

using namespace ui;

namespace {

constexpr float kCardWidth = 236, kCardHeight = 78, kGap = 12;

void setText(Text* text, const std::string& value) {
  if (text && text->text() != value) text->setText(value);
}

/// The card's pieces grow, and move apart, with the player's text size, so larger text still
/// fits them.
GameObject& growing(GameObject& object, Vec2 position, Vec2 size, float maxScale) {
  auto& scaled = object.addComponent<ScaleWithText>();
  scaled.baseSize = size;
  scaled.basePosition = position;
  scaled.scalePositionX = scaled.scalePositionY = true;
  scaled.maxScale = maxScale;
  return object;
}

}  // namespace

void BoostCard::update() {
  GearBoosts* all = boosts.get();
  if (!all || index >= all->boosts.size()) return;
  const GearBoost& boost = all->boosts[index];
  float gaugeFill = 1;
  float alpha = 0.9f;
  std::string count = "x" + std::to_string(boost.usesLeft);
  switch (boost.state) {
    case BoostState::Ready: break;
    case BoostState::Active:
      gaugeFill = boost.duration > 0 ? boost.timeLeft / boost.duration : 0;
      count = "+" + std::to_string(int(boost.bonusPercent + 0.5f)) + "%";
      alpha = 1;
      break;
    case BoostState::Cooling:
      gaugeFill = boost.cooldown > 0 ? 1 - boost.timeLeft / boost.cooldown : 1;
      alpha = 0.55f;
      break;
    case BoostState::Spent:
      gaugeFill = 0;
      alpha = 0.35f;
      break;
  }
  setText(uses.get(), count);
  if (Image* g = gauge.get()) g->fillAmount = std::clamp(gaugeFill, 0.0f, 1.0f);
  if (Image* b = background.get()) {
    const Color base = boost.state == BoostState::Active ? Color::fromRgb(colour) : Color::fromRgb(colors::kPanel);
    b->color = Color(base.r, base.g, base.b, alpha);
  }
  if (Button* pressable = button.get()) pressable->setInteractable(boost.state == BoostState::Ready);
}

GameObject* buildBoostBar(Scene& scene, Transform& root, GearBoosts& boosts, bool touch,
                          const std::vector<unsigned>& colours) {
  if (boosts.boosts.empty()) return nullptr;
  const float height = float(boosts.boosts.size()) * (kCardHeight + kGap) - kGap;
  // At the right edge, clear of the pause button above and the right thumb's buttons below: by
  // its middle on the desktop, and on touch by its top just under the pause button, so the bar
  // grows with larger text towards the thumb's buttons, which sit low, and not over the pause.
  const Vec2 anchor = touch ? Vec2{1, 0} : Vec2{1, 0.5f};
  GameObject& bar = box(scene, "BoostBar", root, anchor, anchor, {-20, touch ? 88.0f : -40.0f}, {kCardWidth, height});
  // On touch the bar has the room between the pause button and the trick buttons only: its cards
  // grow less than the text (which still fits them up to 150 %).
  const float maxScale = touch ? 1.2f : 2.0f;
  auto& barScale = bar.addComponent<ScaleWithText>();
  barScale.baseSize = {kCardWidth, height};
  barScale.maxScale = maxScale;
  Ref<GearBoosts> owner = &boosts;
  for (std::size_t i = 0; i < boosts.boosts.size(); ++i) {
    const GearBoost& boost = boosts.boosts[i];
    const std::string name = "Boost_" + boost.itemName;
    const Vec2 cardAt{0, float(i) * (kCardHeight + kGap)};
    Button& card = button(scene, name, bar.transform(), {0, 0}, {0, 0}, cardAt, {kCardWidth, kCardHeight}, "",
                          colors::kPanel, [owner, i] {
                            if (GearBoosts* b = owner.get()) b->Use(i);
                          });
    growing(card.gameObject(), cardAt, {kCardWidth, kCardHeight}, maxScale);
    // Over a ride its action (1, 2, 3 unless rebound) and a tap use it; the focus must not take the
    // pad's buttons.
    card.navigable = false;
    // The card's own label is not used: the title and the uses are laid out below.
    if (GameObject* plain = scene.find(name + "Label", true)) plain->setActive(false);
    auto& view = card.gameObject().addComponent<BoostCard>();
    view.boosts = &boosts;
    view.index = i;
    view.button = &card;
    view.background = card.gameObject().getComponent<Image>();
    const Vec2 keySize{touch ? 0.0f : 44.0f, 44};
    GameObject& keySpot = growing(box(scene, name + "Key", card.transform(), {0, 0.5f}, {0, 0.5f}, {10, 0}, keySize),
                                  {10, 0}, keySize, maxScale);
    const float textLeft = touch ? 14 : 64;
    if (!touch && boost.action) {
      paint(keySpot, 0xffffff, 0.18f, 8).raycastTarget = false;
      // What the player has it on, in the hands in use: "1", or a pad's "LB".
      Text& key = label(fill(scene, name + "KeyText", keySpot.transform()), actionHint(*boost.action), 24,
                        TextAlignment::MiddleCenter, colors::kText, true);
      bindHint(key, [action = *boost.action] { return actionHint(action); });
    }
    const auto piece = [&](const std::string& part, Vec2 anchor, Vec2 position, Vec2 size) -> GameObject& {
      return growing(box(scene, name + part, card.transform(), anchor, anchor, position, size), position, size,
                     maxScale);
    };
    // Title and uses share the line without sharing room, so larger text grows each into its
    // own part; one line each, as wide as its words where those are wider.
    constexpr float kUsesWidth = 34;
    const float titleWidth = kCardWidth - textLeft - 12 - kUsesWidth - 4;
    view.title = &label(piece("Title", {0, 0}, {textLeft, 8}, {titleWidth, 30}), boost.displayName, 19,
                        TextAlignment::MiddleLeft, colors::kText, true);
    view.title->wrap = false;
    view.uses = &label(piece("Uses", {1, 0}, {-12, 8}, {kUsesWidth, 30}), "", 19, TextAlignment::MiddleRight,
                       colors::kText, true);
    view.uses->wrap = false;
    GameObject& track = piece("Track", {0, 1}, {textLeft, -14}, {kCardWidth - textLeft - 14, 12});
    paint(track, 0xffffff, 0.15f, 6).raycastTarget = false;
    GameObject& gaugeObject = fill(scene, name + "Gauge", track.transform());
    const unsigned colour = i < colours.size() ? colours[i] : colors::kAccent;
    Image& gauge = paint(gaugeObject, colour, 1, 6);
    gauge.raycastTarget = false;
    gauge.filled = true;
    view.gauge = &gauge;
    view.colour = colour;
  }
  return &bar;
}

}  // namespace hp::content
