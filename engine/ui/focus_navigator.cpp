#include "engine/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event_system.h"

namespace hp {

namespace {

Vec2 centreOf(const Selectable& selectable) { return computeUiLayout(selectable.gameObject()).rect.center(); }

/// UI space has +y down.
Vec2 directionOf(NavCommand command) {
  switch (command) {
    case NavCommand::Up: return {0, -1};
    case NavCommand::Down: return {0, 1};
    case NavCommand::Left: return {-1, 0};
    case NavCommand::Right: return {1, 0};
    default: return {0, 0};
  }
}

bool horizontalSlider(const Slider& slider) {
  return slider.direction == SliderDirection::LeftToRight || slider.direction == SliderDirection::RightToLeft;
}

}  // namespace

FocusNavigator::FocusNavigator(World& world) : world_(world) {
  // Created after the navigation actions, so their reading of this frame comes first.
  world_.get<NavigationActions>();
}

GameObject* FocusNavigator::focused() const { return focused_.get(); }

Rect FocusNavigator::focusRect() const {
  const GameObject* object = focused();
  return object ? computeUiLayout(*object).rect : Rect{};
}

void FocusNavigator::focus(GameObject* object) {
  focused_ = object;
  navigating_ = object != nullptr;
}

int FocusNavigator::addBlocker(std::function<bool()> blocked) {
  blockers_.emplace_back(nextBlocker_, std::move(blocked));
  return nextBlocker_++;
}

void FocusNavigator::removeBlocker(int id) {
  std::erase_if(blockers_, [id](const auto& entry) { return entry.first == id; });
}

bool FocusNavigator::blocked() const {
  return std::any_of(blockers_.begin(), blockers_.end(),
                     [](const auto& entry) { return entry.second && entry.second(); });
}

bool FocusNavigator::reachable(const Selectable& selectable) const {
  if (!selectable.navigable || !selectable.isInteractableNow()) return false;
  // A slider the pointer cannot drag is a gauge, not a control.
  if (const auto* slider = dynamic_cast<const Slider*>(&selectable); slider && !slider->draggable) return false;
  const UiLayout layout = computeUiLayout(selectable.gameObject());
  if (!layout.inCanvas || layout.rect.width <= 0 || layout.rect.height <= 0) return false;
  const Vec2 centre = layout.rect.center();
  const ScreenState& screen = world_.screen();
  if (centre.x < 0 || centre.y < 0 || centre.x > float(screen.width) || centre.y > float(screen.height)) return false;
  // What a tap on its middle would press: nothing drawn over it takes the tap first.
  const UiEventSystem* events = world_.find<UiEventSystem>();
  Graphic* hit = events ? events->hitTest(centre) : nullptr;
  return hit && UiEventSystem::receiverOf(*hit) == &selectable.gameObject();
}

std::vector<Selectable*> FocusNavigator::candidates() const {
  std::vector<Selectable*> found;
  for (Selectable* selectable : world_.findObjectsOfType<Selectable>()) {
    if (reachable(*selectable)) found.push_back(selectable);
  }
  std::stable_sort(found.begin(), found.end(), [](const Selectable* a, const Selectable* b) {
    const Vec2 ca = centreOf(*a), cb = centreOf(*b);
    // Rows within a few pixels of each other read as one row.
    if (std::fabs(ca.y - cb.y) > 4.0f) return ca.y < cb.y;
    return ca.x < cb.x;
  });
  return found;
}

Selectable* FocusNavigator::neighbour(const Selectable& from, NavCommand direction,
                                      const std::vector<Selectable*>& among) const {
  const Vec2 d = directionOf(direction);
  const Vec2 origin = centreOf(from);
  Selectable* best = nullptr;
  float bestScore = 0;
  Selectable* farthest = nullptr;  // the wrap-round target: furthest the other way
  float farthestScore = 0;
  for (Selectable* other : among) {
    if (other == &from) continue;
    const Vec2 offset = centreOf(*other) - origin;
    const float along = offset.x * d.x + offset.y * d.y;
    const float across = std::fabs(offset.x * d.y - offset.y * d.x);
    if (along > 1.0f) {
      // Straight ahead beats nearer but far to the side.
      const float score = along + 2.0f * across;
      if (!best || score < bestScore) best = other, bestScore = score;
    } else {
      const float score = -along * 1000.0f - across;
      if (across <= std::max(4.0f, -along) && (!farthest || score > farthestScore)) {
        farthest = other, farthestScore = score;
      }
    }
  }
  return best ? best : farthest;
}

void FocusNavigator::firstFocus(const std::vector<Selectable*>& among) {
  if (among.empty()) return;
  Selectable* first = among.front();
  for (Selectable* s : among) {
    if (s->focusFirst) {
      first = s;
      break;
    }
  }
  focused_ = &first->gameObject();
}

void FocusNavigator::press(Selectable& selectable) {
  auto* events = world_.find<UiEventSystem>();
  if (!events) return;
  // A whole tap, so every listener of the element hears what a pointer would make it hear.
  events->click(selectable.gameObject());
}

bool FocusNavigator::nudgeSlider(Selectable& selectable, NavCommand direction) {
  auto* slider = dynamic_cast<Slider*>(&selectable);
  if (!slider) return false;
  const bool horizontal = horizontalSlider(*slider);
  int sign = 0;
  if (horizontal && direction == NavCommand::Right) sign = 1;
  if (horizontal && direction == NavCommand::Left) sign = -1;
  if (!horizontal && direction == NavCommand::Up) sign = 1;
  if (!horizontal && direction == NavCommand::Down) sign = -1;
  if (sign == 0) return false;
  if (slider->direction == SliderDirection::RightToLeft || slider->direction == SliderDirection::TopToBottom) {
    sign = -sign;
  }
  const float range = slider->maxValue() - slider->minValue();
  const float step = slider->keyStep > 0 ? slider->keyStep : slider->wholeNumbers() ? 1.0f : range / 10.0f;
  slider->setValue(slider->value() + float(sign) * step);
  return true;
}

void FocusNavigator::onPhase(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  acted_ = false;
  const InputSystem& input = world_.get<InputSystem>();
  // The pointer took over: the ring goes, and the next key starts from the panel's first element.
  const Vec2 pointer = input.mousePosition();
  if (pointer != lastPointer_ || input.getMouseButtonDown(0)) {
    lastPointer_ = pointer;
    if (navigating_) {
      navigating_ = false;
      focused_.reset();
    }
  }
  if (suspended_ || blocked()) return;

  const NavigationActions& nav = world_.get<NavigationActions>();
  const auto fired = [&](NavCommand c) { return nav.fired(c); };
  const bool any = fired(NavCommand::Up) || fired(NavCommand::Down) || fired(NavCommand::Left) ||
                   fired(NavCommand::Right) || fired(NavCommand::Submit) || fired(NavCommand::Cancel);
  if (!any && !navigating_) return;
  acted_ = any;

  const std::vector<Selectable*> among = candidates();
  Selectable* current = nullptr;
  if (GameObject* object = focused_.get()) {
    for (Selectable* s : among) {
      if (&s->gameObject() == object) current = s;
    }
  }

  if (fired(NavCommand::Cancel)) {
    for (Selectable* s : among) {
      if (s->cancelsPanel) {
        navigating_ = true;
        press(*s);
        return;
      }
    }
    acted_ = false;  // nothing here took it: a screen's own keys may
    backUnhandled.raise();
    return;
  }

  if (!current) {
    // Nothing focused yet (or the panel under the focus went away): the first element of what is
    // up now takes it. A direction that only brings the focus does nothing else; press presses
    // that first element, the panel's default.
    focused_.reset();
    if (any || navigating_) firstFocus(among);
    if (any) navigating_ = focused_.get() != nullptr;
    acted_ = acted_ && focused_.get() != nullptr;
    if (fired(NavCommand::Submit) && focused_) {
      for (Selectable* s : among) {
        if (&s->gameObject() == focused_.get()) press(*s);
      }
    }
    return;
  }
  navigating_ = true;

  if (fired(NavCommand::Submit)) {
    press(*current);
    return;
  }
  for (NavCommand direction : {NavCommand::Up, NavCommand::Down, NavCommand::Left, NavCommand::Right}) {
    if (!fired(direction)) continue;
    if (nudgeSlider(*current, direction)) return;
    if (Selectable* next = neighbour(*current, direction, among)) focused_ = &next->gameObject();
    return;
  }
}

}  // namespace hp
