/*
 * Keeps one set of UI objects matching the front dialog of the DialogQueue. sync, run from awake
 * and from lateUpdate, compares the front dialog's id with shownId_ and, when they differ, removes
 * the old objects and builds new ones. A click goes back to the queue as a button index, and a
 * later sync picks up the change, so the click handlers do not touch the view's objects
 * themselves.
 */
#include "engine/services/dialog_view.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/modal_dialog.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace hp {

namespace {

constexpr float kPadding = 28;
constexpr float kTitleHeight = 40;
constexpr float kMessageHeight = 72;
// Used both for the panel's height and for the spacing of the detail lines, so the text fills
// exactly the room reserved for it.
constexpr float kLineHeight = 26;
constexpr float kButtonHeight = 56;
constexpr float kButtonGap = 16;

/// A child of `parent` whose top edge sits `top` units below the parent's top, centred across.
RectTransform& placeTopCentre(GameObject& object, float top, Vec2 size) {
  auto& rect = object.addComponent<RectTransform>();
  rect.setAnchoredBox({0.5f, 0.0f}, {0, top}, size);
  rect.pivot = {0.5f, 0.0f};
  return rect;
}

Text& addText(GameObject& object, const std::string& content, float size, TextAlignment alignment) {
  auto& text = object.addComponent<Text>(content);
  text.fontSize = size;
  text.alignment = alignment;
  text.color = Color::white();
  text.raycastTarget = false;  // clicks go to what lies beneath: the panel, then the backdrop
  return text;
}

}  // namespace

void DialogView::awake() {
  dialogs_ = &gameObject().world().get<DialogQueue>();
  sync();
}

void DialogView::lateUpdate() { sync(); }

void DialogView::onDestroy() { root_.reset(); }

void DialogView::sync() {
  const ModalDialog* current = dialogs_ ? dialogs_->current() : nullptr;
  // Zero stands for no dialog, so this comparison relies on real dialogs having ids other than 0.
  const std::uint64_t wanted = current ? current->id : 0;
  // Nothing to do while the right dialog is up. The root_ test covers objects destroyed from
  // elsewhere while their dialog is still open: the id matches, but they have to be built again.
  if (wanted == shownId_ && (wanted == 0 || root_)) return;
  removeShown();
  if (current) build(*current);
  shownId_ = wanted;
}

void DialogView::removeShown() {
  if (GameObject* old = root_.get()) {
    // Hidden now, gone at the end of the frame: never drawn or clicked beside its successor.
    old->setActive(false);
    destroy(*old);
  }
  root_.reset();
}

void DialogView::build(const ModalDialog& dialog) {
  World& world = gameObject().world();
  Scene& scene = gameObject().scene();
  DialogQueue* queue = dialogs_;
  const std::uint64_t id = dialog.id;
  // Answers only the dialog these objects show, even if a second click lands before they go.
  auto answerWith = [queue, id](int index) {
    if (const ModalDialog* front = queue->current(); front && front->id == id) queue->answer(index);
  };

  ConstructionScope construction(world);
  GameObject& backdrop = scene.createObject("ModalDialogBackdrop", &transform());
  backdrop.addComponent<RectTransform>().stretchToParent();
  backdrop.addComponent<Image>().color = Color(0, 0, 0, 0.6f);
  auto& backdropButton = backdrop.addComponent<Button>();
  backdropButton.colors = StateColors{Color::white(), Color::white(), Color::white(), Color::white()};
  backdropButton.onClick.subscribe([answerWith, dismiss = dialog.dismissButton] { answerWith(dismiss); });

  // Must add up the same blocks as the layout below. With a message and two lines that is 28 + 40
  // + 72 + 52 + 28 + 56 + 28 = 304; without the message it is 232.
  float height = kPadding + kTitleHeight;
  if (!dialog.message.empty()) height += kMessageHeight;
  height += kLineHeight * static_cast<float>(dialog.lines.size());
  height += kPadding + kButtonHeight + kPadding;

  GameObject& panel = scene.createObject("ModalDialogPanel", &backdrop.transform());
  panel.addComponent<RectTransform>().setAnchoredBox({0.5f, 0.5f}, {0, 0}, {kPanelWidth, height});
  // The panel has an image but no button of its own, so a click beside its buttons ends at the
  // backdrop's button and dismisses the dialog.
  auto& panelImage = panel.addComponent<Image>();
  panelImage.color = Color::fromRgb(0x24303f);
  panelImage.cornerRadius = 12;

  const float innerWidth = kPanelWidth - 2 * kPadding;
  // Running offset from the panel's top edge. Each block that is present moves it down by its own
  // height, so an absent message or list leaves no gap.
  float top = kPadding;
  GameObject& title = scene.createObject("ModalDialogTitle", &panel.transform());
  placeTopCentre(title, top, {innerWidth, kTitleHeight});
  addText(title, dialog.title, 30, TextAlignment::MiddleCenter).bold = true;
  top += kTitleHeight;

  if (!dialog.message.empty()) {
    GameObject& message = scene.createObject("ModalDialogMessage", &panel.transform());
    placeTopCentre(message, top, {innerWidth, kMessageHeight});
    addText(message, dialog.message, 22, TextAlignment::MiddleCenter);
    top += kMessageHeight;
  }

  if (!dialog.lines.empty()) {
    std::string joined;
    for (const std::string& line : dialog.lines) joined += (joined.empty() ? "" : "\n") + line;
    GameObject& lines = scene.createObject("ModalDialogLines", &panel.transform());
    const float linesHeight = kLineHeight * static_cast<float>(dialog.lines.size());
    placeTopCentre(lines, top, {innerWidth, linesHeight});
    Text& text = addText(lines, joined, 20, TextAlignment::UpperLeft);
    // The height was counted as one row per entry, so a long entry must not wrap onto a second
    // row.
    text.wrap = false;
    // Spacing is relative to the font size of 20: 26 / 20 = 1.3.
    text.lineSpacing = kLineHeight / 20;
    top += linesHeight;
  }

  top += kPadding;
  const int count = static_cast<int>(dialog.buttons.size());
  // The buttons share the inner width after the gaps between them. Two buttons get (544 - 16) / 2
  // = 264 each and start at x = 28 and x = 308; a single one takes the full 544.
  const float buttonWidth = (innerWidth - kButtonGap * static_cast<float>(count - 1)) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    GameObject& button = scene.createObject("ModalDialogButton" + std::to_string(i), &panel.transform());
    auto& rect = button.addComponent<RectTransform>();
    rect.setAnchoredBox({0.0f, 0.0f}, {kPadding + static_cast<float>(i) * (buttonWidth + kButtonGap), top},
                        {buttonWidth, kButtonHeight});
    rect.pivot = {0.0f, 0.0f};
    auto& image = button.addComponent<Image>();
    // The dismissing button is greyed only when there is another to choose; a lone button keeps
    // the main colour.
    image.color = i == dialog.dismissButton && count > 1 ? Color::fromRgb(0x4a5568) : Color::fromRgb(0x2f80ed);
    image.cornerRadius = 8;
    button.addComponent<Button>().onClick.subscribe([answerWith, i] { answerWith(i); });
    GameObject& label = scene.createObject("ModalDialogButtonLabel", &button.transform());
    label.addComponent<RectTransform>().stretchToParent();
    addText(label, dialog.buttons[static_cast<std::size_t>(i)], 22, TextAlignment::MiddleCenter).bold = true;
  }
  // Everything built above hangs under the backdrop, so this one handle is enough for removeShown
  // to hide and destroy the whole dialog.
  root_ = &backdrop;
}

DialogView& installDialogView(World& world) {
  // A repeated call returns the view already in the world, so two views never show the same dialog
  // twice.
  if (DialogView* existing = world.findObjectOfType<DialogView>(true)) return *existing;
  GameObject& object = world.persistentScene().createObject("ModalDialogCanvas");
  auto& canvas = object.addComponent<Canvas>();
  canvas.sortOrder = DialogView::kSortOrder;
  return object.addComponent<DialogView>();
}

}  // namespace hp
