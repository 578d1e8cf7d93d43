#include <filesystem>

#include "platform/graphics/bitmap.h"
#include "platform/share.h"
#include "player/mission_manager.h"
#include "services/ads/ads_manager.h"
#include "services/services_test.h"
#include "services/sharing/share_port_manager.h"
#include "services/sharing/url_link_manager.h"

namespace skewer {
namespace {

using testing::ElementsAre;

// A primary service whose ads do only what the test raises.
class PuppetAds final : public RewardedAdService {
 public:
  struct Ad final : RewardedAd {
    void Load() override {}
    bool IsLoaded() const override { return loaded; }
    void Show() override {}

    bool loaded = false;
  };

  std::unique_ptr<RewardedAd> CreateAd(const std::string&) override {
    auto ad = std::make_unique<Ad>();
    // This reference turns false once the ad is destroyed, which is how a test sees that a broken
    // ad was dropped.
    newest = ad.get();
    ++requests;
    return ad;
  }

  Ref<Ad> newest;
  int requests = 0;
};

class AdsTest : public ServicesTest {
 protected:
  void SetUp() override {
    StartAtTitle();
    SignInAsGuest();
    EnterLobby();
  }

  void Show() {
    ASSERT_TRUE(Game().Ads().ShowRewardedAD());
    Game().Ads().OnReceiveReward.Subscribe(this, [this](bool earned) { Note(earned ? "earned" : "nothing")(); });
  }

  void Watch() {
    Show();
    // While one ad is showing, a second is refused.
    EXPECT_FALSE(Game().Ads().ShowRewardedAD());
    Drive().Until([this] { return !Drive().IsVisible("HouseClip"); }, "the clip's end", 10);
  }

  static float MissionCount() { return Player().m_UserMissionData.Find(kWatchAdMissionId)->count; }

  static PuppetAds& FitPuppets() {
    AdsManager& ads = Game().Ads();
    // The puppets join the manager's own node and take the primary's place. The request then makes
    // them create an ad, so `newest` is set before a test raises anything on it.
    auto& puppets = ads.GetNode().Add<PuppetAds>();
    ads.m_primary = puppets;
    ads.RequestRewardedAd();
    return puppets;
  }
};

TEST_F(AdsTest, TheHouseClipPaysWhenWatchedAndNotWhenSkippedEvenInAPause) {
  // Set before the first show, so the clip, its skip button and the back key all have to work
  // while the game stands still.
  Game().SetPause(true);
  Watch();
  Settle();
  Show();
  Press("SkipAdButton");
  Show();
  Drive().Back();
  // The notes are taken after six more seconds, so a late reward for a skipped clip would show up
  // among them.
  Drive().Wait(6);
  EXPECT_THAT(TakeNotes(), ElementsAre("earned", "nothing", "nothing"));
  EXPECT_EQ(MissionCount(), 1);
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyWhileTheFallbackStandsIn) {
  PuppetAds& primary = FitPuppets();
  // The first retry comes after 2 seconds and the next after 4. For the first, nothing new is
  // requested by 1.9 seconds and exactly one ad by 2.1.
  for (const float seconds : {2, 4}) {
    const int requests = primary.requests;
    // Raised on the ad that the last request made, so the second round fails the first round's
    // retry.
    primary.newest->onFailedToLoad.Raise();
    Drive().Wait(seconds - 0.1f);
    EXPECT_EQ(primary.requests, requests);
    Drive().Wait(0.2f);
    EXPECT_EQ(primary.requests, requests + 1);
  }
  // The primary's newest ad is not loaded, so the house clip plays in its stead and pays.
  Watch();
  EXPECT_THAT(TakeNotes(), ElementsAre("earned"));
  EXPECT_EQ(MissionCount(), 1);

  primary.newest->loaded = true;
  Show();
  // Keeps hold of the old ad, as `newest` moves on to its replacement once the failure is raised.
  const Ref<PuppetAds::Ad> broken = primary.newest;
  broken->onFailedToShow.Raise();
  EXPECT_THAT(TakeNotes(), ElementsAre("nothing"));
  EXPECT_TRUE(primary.newest && !broken);
}

// A phone whose player gives the storage permission or not.
class Phone final : public ShareService {
 public:
  bool Share(const std::string&, const std::string&, const std::string&) override { return true; }
  bool HasPermission(std::string_view) const override { return m_granted; }
  // Answers at once. A refusal is not final: a later request with `agrees` set grants the
  // permission.
  void RequestPermission(std::string_view) override { m_granted = agrees; }
  std::string PackageName() const override { return "game.skewer"; }
  // Broadcasts and started activities go into one list, which keeps the order between them.
  void Broadcast(const Intent& intent) override { told.push_back(intent.uri); }
  void StartActivity(const Intent& intent) override { told.push_back(intent.uri); }

  bool agrees = false;
  std::vector<std::string> told;

 private:
  bool m_granted = false;
};

using SharingTest = ServicesTest;

// The lobby's top bar and the result screen each have a share button, and a tap on either shares the picture.
TEST_F(SharingTest, TheLobbyAndTheResultScreenShareThroughTheirButtons) {
  StartInLobby();
  Play("tap ShareButton\nwait 0.5");
  EXPECT_EQ(Drive().GetHost().openedLinks.size(), 1u);
  EXPECT_TRUE(Game().SharePort().m_Lobby);
  Play("tap SoloMode\nuntil InGameScene_Match_Accuracy\nautoplay 200\nuntil LobbyButton\nwait 1");
  EXPECT_TRUE(Game().SharePort().m_Result);
  Play("tap ShareButton\nwait 1.5");
  ASSERT_EQ(Drive().GetHost().openedLinks.size(), 2u);
  EXPECT_THAT(Drive().GetHost().openedLinks[1], testing::MatchesRegex("file:///.*Skewer_[0-9]{14}\\.png"));
}

TEST_F(SharingTest, APictureIsSavedBeforeAnyoneIsToldOfIt) {
  // The space shows that the link is escaped: `my saves` must come out as `my%20saves`.
  options.dataDir += "/my saves";
  StartAtTitle();
  SharePortManager& share = Game().SharePort();
  share.CaptureScreen();
  Settle();
  ASSERT_THAT(Drive().GetHost().openedLinks,
              ElementsAre(testing::MatchesRegex("file:///.*/my%20saves/.*Skewer_[0-9]{14}\\.png")));
  const auto file = std::filesystem::directory_iterator(Application::CacheFolder())->path();
  EXPECT_EQ(Bitmap::Decode(*ReadFile(file))->width, 1280);

  auto& phone = share.GetNode().Add<Phone>();
  share.m_service = phone;
  share.m_galleryFolder = dataFolder.Path() + "/gallery/";
  // Refusal has to come first, as the permission once granted and the folder once made would both
  // last into the next round.
  for (const bool agrees : {false, true}) {
    phone.agrees = agrees;
    share.StartRoutine(share.SaveToGallery());
    Drive().Wait(0.5f);
    EXPECT_EQ(std::filesystem::exists(share.m_galleryFolder), agrees);
  }
  // Two intents came from both rounds together, the app's own package first and the saved picture
  // after it.
  EXPECT_THAT(phone.told, ElementsAre("package:game.skewer", testing::StartsWith("file://" + share.m_galleryFolder)));

  share.StartRoutine(share.SavePrivateCopy());
  Settle();
  EXPECT_FALSE(std::filesystem::is_empty(Application::DataFolder() + "/ScreenShot"));
}

TEST_F(SharingTest, TheStoreButtonOpensItsOwnPlatformsPageAndUnsetLinksHaveNoButton) {
  options.local = true;
  // The platform is set before the start, and each round expects the page of its own platform
  // alone.
  for (const auto& [kind, page] : {std::pair(PlatformKind::Android, "android"), {PlatformKind::IPhone, "iphone"}}) {
    platform = kind;
    Start();
    // Subscribed before the scene is loaded, so that the links are filled in as it arrives. The
    // comma keeps both assignments under the `if`.
    Scenes::OnLoaded().Subscribe(this, [](auto&, auto) {
      const auto links = Scenes::Find<UrlLinkManager>();
      if (links) links->m_strAndroidAppUrl = "android", links->m_strIOSAppUrl = "iphone";
    });
    Scenes::Load("TitleScene");
    Press("StoreLinkButton");
    EXPECT_THAT(Drive().GetHost().openedLinks, ElementsAre(page));
    // No address was set for this link, so its button must stay hidden.
    EXPECT_FALSE(Drive().IsVisible("HomeLinkButton"));
  }
}

}  // namespace
}  // namespace skewer
