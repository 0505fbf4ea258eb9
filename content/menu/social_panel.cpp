/*
 * Fills the body of the menu's social panel and builds the popup that asks before sharing. Objects
 * are made first and wired afterwards: the popup manager, the share row, the leaderboard and
 * privacy buttons, then the popup, whose texts and canvas group are handed to that manager.
 * Presses travel through lambdas that hold a Ref to a component and do nothing when it is empty.
 * Positions are fixed by hand, so changing one height means moving whatever lies below it.
 */
#include "content/menu/social_panel.h"

#include "content/menu/main_menu.h"
#include "content/menu/menu_ui.h"
#include "content/menu/modal_popup.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menukit/link_and_lock_widgets.h"
#include "game/monetisation/xp_game_center.h"
#include "game/monetisation/xp_popup_manager.h"

namespace hp::content::menu {

using namespace ui;

namespace {

// The 420-high card is filled top down: header 24 to 80, message 96 to 196, note 204 to 264. The
// buttons hang from the bottom edge, so their tops are at 420 - 30 - 72 = 318.
void buildSharePopup(Scene& scene, MainMenuParts& parts, XPPopupManager& popups) {
  PopupFrame frame = popupFrame(scene, *parts.canvas, "SharePopup", {640, 420});
  Transform& card = *frame.card;
  popups.popUp = &frame.popup->gameObject().addComponent<CanvasGroup>();
  popups.headerText = &label(box(scene, "ShareHeader", card, {0.5f, 0}, {0.5f, 0}, {0, 24}, {600, 56}), "", 38,
                             TextAlignment::MiddleCenter, colors::kAccent, true);
  popups.messageText = &label(box(scene, "ShareMessage", card, {0.5f, 0}, {0.5f, 0}, {0, 96}, {560, 100}), "", 26,
                              TextAlignment::MiddleCenter, colors::kText);
  // Phones keep no folder of the game's for the player to look into.
  GameObject& note = box(scene, "SharePictureNote", card, {0.5f, 0}, {0.5f, 0}, {0, 204}, {560, 60});
  label(note, "A picture of your last run is saved in the game's folder.", 20, TextAlignment::MiddleCenter,
        colors::kMuted);
  note.addComponent<XPRemoveIfAndroid>();
  note.addComponent<XPRemoveIfIos>();
  Ref<XPPopupManager> target = &popups;
  Button& yes =
      button(scene, kShareYesButton, card, {0.5f, 1}, {1, 1}, {-10, -30}, {240, 72}, "YES", palette::kBuy, [target] {
        if (target) target->YesButtonPressed(XPPopupManager::kFacebook);
      });
  Button& no =
      button(scene, kShareNoButton, card, {0.5f, 1}, {0, 1}, {10, -30}, {240, 72}, "NO", palette::kBack, [target] {
        if (target) target->NoButtonPressed(XPPopupManager::kFacebook);
      });
  frame.popup->confirm = &yes.gameObject();
  frame.popup->cancel = &no.gameObject();
}

void buildShareRow(Scene& scene, Transform& body) {
  GameObject& row = card(scene, "ShareRow", body, {0.5f, 0}, {0.5f, 0}, {0, 0}, {560, 92});
  label(box(scene, "ShareTitle", row.transform(), {0, 0}, {0, 0}, {20, 10}, {300, 40}), "SHARE THE GAME", 26,
        TextAlignment::MiddleLeft, colors::kText, true);
  label(box(scene, "ShareReward", row.transform(), {0, 0}, {0, 0}, {20, 48}, {300, 32}), "500 coins, once", 20,
        TextAlignment::MiddleLeft, colors::kAccent);
  // What shows in the button's place once it has gone for good.
  label(box(scene, "SharedNote", row.transform(), {1, 0.5f}, {1, 0.5f}, {-20, 0}, {220, 64}), "SHARED - THANKS!", 20,
        TextAlignment::MiddleCenter, colors::kMuted, true);
  // Takes the same anchors, offset and size as SharedNote, so the note is already in place when
  // the button goes. The button starts without a click handler because the plugin lives on the
  // button's own object and can only be added, and captured, once the button exists.
  Button& share = button(scene, kShareButton, row.transform(), {1, 0.5f}, {1, 0.5f}, {-20, 0}, {220, 64}, "SHARE",
                         palette::kNext, {});
  auto& plugin = share.gameObject().addComponent<XPFBPlugin>();
  Ref<XPFBPlugin> sharer = &plugin;
  share.onClick.subscribe([sharer] {
    if (sharer) sharer->ShowPopUp();
  });
}

}  // namespace

void buildSocialPanel(MainMenuParts& parts) {
  Scene& scene = *parts.scene;
  Transform& body = *parts.socialBody;
  // Held until the function returns, so the manager's fields, which buildSharePopup fills in last,
  // are set while the scope is still open.
  ConstructionScope scope(scene.world());
  auto& popups = scene.createObject("PopupManager").addComponent<XPPopupManager>();
  buildShareRow(scene, body);

  Button& leaderboard = button(scene, kLeaderboardButton, body, {0.5f, 0}, {0.5f, 0}, {0, 112}, {360, 68},
                               "LEADERBOARD", palette::kNext, {});
  auto& center = leaderboard.gameObject().addComponent<XPGameCenter>();
  center.openOnStart = false;
  Ref<XPGameCenter> opens = &center;
  leaderboard.onClick.subscribe([opens] {
    if (opens) opens->Open();
  });
  // This component sits on the body and only points at the button, so it does not depend on the
  // object it refers to.
  body.gameObject().addComponent<XPGameCenterButton>().leaderboardButton = &leaderboard.gameObject();

  // The column keeps gaps of 20: the share row ends at 92, the leaderboard runs from 112 to 180,
  // and this starts at 200.
  Button& privacy = button(scene, kPrivacyButton, body, {0.5f, 0}, {0.5f, 0}, {0, 200}, {360, 60}, "PRIVACY POLICY",
                           palette::kBack, {});
  auto& link = privacy.gameObject().addComponent<AAALink>();
  Ref<AAALink> pressed = &link;
  privacy.onClick.subscribe([pressed] {
    if (pressed) pressed->Pressed();
  });

  buildSharePopup(scene, parts, popups);
}

}  // namespace hp::content::menu
