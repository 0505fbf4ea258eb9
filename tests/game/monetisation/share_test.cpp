/*
 * Checks sharing for a reward, the leaderboard button and the components that remove their object
 * on one platform. Sharing runs from the plugin's popup through YesButtonPressed() to the URL
 * opener, and only an opened page stores the "Facebook" flag and pays. A recording opener stands
 * in for the browser, so tests can read the exact address and choose whether opening succeeds. The
 * popup manager is reached through a static Instance, which has to be cleared around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/services/local_game_services.h"
#include "engine/services/web_address.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/monetisation/xp_game_center.h"
#include "game/monetisation/xp_popup_manager.h"
#include "tests/game/monetisation/monetisation_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

/// Opens nothing; says whether it could.
class RecordingOpener : public UrlOpener {
 public:
  explicit RecordingOpener(bool opens) : opens_(opens) {}
  bool open(const std::string& url) override {
    // Recorded before answering, so a test can tell a refused page from one that was never asked
    // for.
    asked.push_back(url);
    return opens_;
  }
  std::vector<std::string> asked;

 private:
  bool opens_;
};

class ShareTest : public MonetisationTest {
 protected:
  void SetUp() override {
    MonetisationTest::SetUp();
    // Has to come before the manager is made: a manager that finds another in Instance removes
    // itself, as the test with the second manager shows.
    XPPopupManager::Instance.reset();
    opener = std::make_shared<RecordingOpener>(true);
    Application::setUrlOpener(opener);
    // Lasts to the end of SetUp, so the popup, its texts and the addresses are set before it
    // closes.
    ConstructionScope scope(*world);
    GameObject& managerObject = make("PopupManager");
    popups = &managerObject.addComponent<XPPopupManager>();
    GameObject& popup = make("SharePopup");
    popups->popUp = &popup.addComponent<CanvasGroup>();
    popups->headerText = &make("ShareHeader", &popup.transform()).addComponent<Text>();
    popups->messageText = &make("ShareMessage", &popup.transform()).addComponent<Text>();
    // The links carry their own ? and &. Joined unencoded, "&from=ios" would become a parameter of
    // the share page and drop out of the link.
    popups->fbUrl = "https://share.example.com/sharer/sharer.php?u=";
    popups->IOSFBLink = "https://store.example.com/app?id=7&from=ios";
    popups->AndroidFBLink = "https://play.example.com/app?id=7&from=android";
    popup.setActive(false);
    plugin = &make("ShareButton").addComponent<XPFBPlugin>();
  }
  void TearDown() override {
    MonetisationTest::TearDown();
    XPPopupManager::Instance.reset();
  }
  bool popupShown() { return world->findObject("SharePopup") != nullptr; }

  std::shared_ptr<RecordingOpener> opener;
  XPPopupManager* popups = nullptr;
  XPFBPlugin* plugin = nullptr;
};

TEST_F(ShareTest, YesSharesOnceAndStoresTheFlagAndTheRewardTogether) {
  plugin->ShowPopUp();
  ASSERT_TRUE(popupShown());
  EXPECT_EQ(popups->headerText->text(), "get 500 reward");
  EXPECT_EQ(popups->messageText->text(), "sharing on social media really helps us. thank you for being so kind.");

  LogCapture log;
  popups->YesButtonPressed("FB");
  EXPECT_FALSE(popupShown());
  // Stops the test here if nothing was asked, since the next check reads element 0.
  ASSERT_EQ(opener->asked.size(), 1u);
  EXPECT_EQ(opener->asked[0], "https://share.example.com/sharer/sharer.php?u=" +
                                  percentEncode("https://store.example.com/app?id=7&from=ios"))
      << "the link is one value of the share page's query";
  EXPECT_EQ(balance(), 500);
  EXPECT_EQ(Prefs::getInt("Facebook", 0), 1);
  EXPECT_EQ(dialogText(), "Thanks for sharing! / Your reward has been added");
  EXPECT_EQ(log.count(LogLevel::Log, "Prize paid 500 coins for Share"), 1);

  // The share button goes with a frame, not inside the press.
  frame();
  EXPECT_EQ(world->findObject("ShareButton"), nullptr) << "the share button is gone for good";
  // With the flag stored the popup no longer opens, and a direct Yes neither asks the opener nor
  // pays again.
  popups->ShowPopUp("again", "again");
  popups->YesButtonPressed("FB");
  EXPECT_FALSE(popupShown());
  EXPECT_EQ(opener->asked.size(), 1u);
  EXPECT_EQ(balance(), 500);
}

TEST_F(ShareTest, APageThatCannotBeOpenedStoresAndPaysNothingAndSaysSo) {
  // Replaces the opener from SetUp with one that refuses. The address is still asked for once, but
  // the flag stays unset, so the player can try again.
  opener = std::make_shared<RecordingOpener>(false);
  Application::setUrlOpener(opener);
  popups->ShowPopUp("h", "m");
  popups->YesButtonPressed("FB");
  EXPECT_EQ(opener->asked.size(), 1u);
  EXPECT_EQ(balance(), 0);
  EXPECT_FALSE(Prefs::hasKey("Facebook"));
  EXPECT_EQ(dialogText(), std::string("HEY! / ") + XPPopupManager::kFailedMessage);
  frame();
  EXPECT_NE(world->findObject("ShareButton"), nullptr) << "sharing is still on offer";
}

TEST_F(ShareTest, WithoutASharePageOrForAnotherNetworkNothingHappensButThePopupCloses) {
  // Three rounds follow: no share page, another network's name, and No. The checks at the end
  // cover them together, so a single opened page, flag, payment or dialog in any round fails the
  // test.
  popups->fbUrl.clear();
  popups->ShowPopUp("h", "m");
  popups->YesButtonPressed("FB");
  popups->ShowPopUp("h", "m");
  popups->YesButtonPressed("Twitter");
  popups->ShowPopUp("h", "m");
  popups->NoButtonPressed("FB");
  EXPECT_FALSE(popupShown());
  EXPECT_TRUE(opener->asked.empty());
  EXPECT_FALSE(Prefs::hasKey("Facebook"));
  EXPECT_EQ(balance(), 0);
  EXPECT_FALSE(dialogs().hasOpenDialog());
}

TEST_F(ShareTest, AndroidSharesItsOwnLinkAndEveryOtherPlatformTheIosOne) {
  const std::pair<RuntimePlatform, const char*> cases[] = {{RuntimePlatform::Android, "android"},
                                                           {RuntimePlatform::IOS, "ios"},
                                                           {RuntimePlatform::Linux, "ios"},
                                                           {RuntimePlatform::MacOS, "ios"}};
  // The manager was made once in SetUp, so the differing results show that shareAddress() looks at
  // the platform on each call. The search text is encoded too, because the link sits encoded
  // inside the address.
  for (const auto& [platform, link] : cases) {
    world->setPlatform(platform);
    EXPECT_NE(popups->shareAddress().find(percentEncode(std::string("from=") + link)), std::string::npos)
        << toString(platform);
  }
}

TEST_F(ShareTest, TheBuiltInAddressesAreTheBuildsSettingsAndASecondManagerGoes) {
  // Compares only the last 21 characters, the length of the expected tail, and leaves the host to
  // the build. An address shorter than that would wrap the unsigned subtraction and make substr
  // throw.
  EXPECT_EQ(XPPopupManager::defaultShareUrl().substr(XPPopupManager::defaultShareUrl().size() - 21),
            "/sharer/sharer.php?u=");
  EXPECT_EQ(webAddressProblem(XPPopupManager::defaultShareUrl() + percentEncode(XPPopupManager::defaultStoreLink())),
            std::nullopt);
  // The newcomer has to give way: the first manager holds the wired popup, and replacing it would
  // leave Instance without one.
  make("Second").addComponent<XPPopupManager>();
  frame();
  EXPECT_EQ(XPPopupManager::Instance.get(), popups);
  EXPECT_EQ(world->findObject("Second"), nullptr);
}

TEST_F(ShareTest, TheLeaderboardButtonShowsWhileTheServicesRunAndOpeningStartsThem) {
  auto services = std::make_shared<LocalGameServices>(dialogs(), ":memory:");
  world->get<ServicesSystem>().setGameServices(services);
  GameObject& button = make("LeaderboardButton");
  auto& center = button.addComponent<XPGameCenter>();
  // On by default, which would open the leaderboard on the first frame; the screen made at the end
  // of this test uses that default.
  center.openOnStart = false;
  // The watcher sits on an object of its own, so it keeps running while the button it switches is
  // inactive.
  make("LeaderboardWatch").addComponent<XPGameCenterButton>().leaderboardButton = &button;
  frame();
  EXPECT_FALSE(button.activeSelf());
  // The first call only starts the services and shows no dialog; the leaderboard needs the second
  // call, once they run.
  center.Open();
  EXPECT_TRUE(services->isInitialised()) << "opening before the services run starts them";
  EXPECT_FALSE(dialogs().hasOpenDialog());
  frame();
  EXPECT_TRUE(button.activeSelf());
  center.Open();
  ASSERT_TRUE(dialogs().hasOpenDialog());
  EXPECT_EQ(dialogs().current()->kind, DialogKind::Leaderboard);

  // A screen made to show the leaderboard opens it on its first frame.
  dialogs().clear();
  make("LeaderboardScreen").addComponent<XPGameCenter>();
  frame();
  EXPECT_TRUE(dialogs().hasOpenDialog());
}

TEST_F(ShareTest, PlatformRemoversTakeTheirObjectOnlyOnTheirPlatform) {
  for (const RuntimePlatform platform :
       {RuntimePlatform::Linux, RuntimePlatform::Android, RuntimePlatform::IOS, RuntimePlatform::MacOS}) {
    SCOPED_TRACE(toString(platform));
    // Set before the objects are made, so each remover meets this round's platform from its first
    // frame. On Linux all three must survive.
    world->setPlatform(platform);
    make("NotOnAndroid").addComponent<XPRemoveIfAndroid>();
    make("NotOnIos").addComponent<XPRemoveIfIos>();
    make("NotOnMac").addComponent<XPRemoveIfOSX>();
    frames(2);
    EXPECT_EQ(world->findObject("NotOnAndroid") == nullptr, platform == RuntimePlatform::Android);
    EXPECT_EQ(world->findObject("NotOnIos") == nullptr, platform == RuntimePlatform::IOS);
    EXPECT_EQ(world->findObject("NotOnMac") == nullptr, platform == RuntimePlatform::MacOS);
    for (const char* name : {"NotOnAndroid", "NotOnIos", "NotOnMac"}) {
      // Survivors are destroyed and given a frame to go, or the next round would find them under
      // the same names and take them for its own.
      if (GameObject* left = world->findObject(name)) destroy(*left);
    }
    frame();
  }
}

}  // namespace
}  // namespace hp::test
