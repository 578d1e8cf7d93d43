/*
 * Checks what the title screen does before it offers a login: it asks the server for its status
 * and the latest version, and either goes on to the login buttons or stops at a notice. Most tests
 * prepare the server, its answers or the options, start the game anew and look at which buttons
 * are left. The last one tests the notice itself, with its waiting dots.
 */
#include "platform/ui/label.h"
#include "server/embedded_server.h"
#include "server/operator.h"
#include "server/storage/database.h"
#include "server_support/process.h"
#include "services/notification/ui_server_notification_canvas.h"
#include "services/services_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;

class StartUpTest : public ServicesTest {
 protected:
  void ExpectOnlyWayOutIsToQuit(std::string_view messageKey, std::string_view button = "ServerOkButton") {
    ExpectMessage(messageKey);
    Drive().Wait(0.3f);
    // ElementsAre with one matcher also demands that there is no other button, so the player has
    // no way past the notice.
    EXPECT_THAT(Drive().Buttons(), ElementsAre(testing::EndsWith(button)));
    Drive().Tap(button);
    EXPECT_TRUE(Drive().GetEngine().IsQuitRequested());
  }
};

TEST(VersionTest, ComparesFieldByField) {
  // The first field that differs decides: here 1 against 0 in the second, before 0 and 10 are
  // compared. Missing fields count as 0, so "1.2" equals "1.2.0". Fields are compared as numbers,
  // which puts 9 below 10 where text would not.
  EXPECT_TRUE(IsVersionAtLeast("1.1.0", "1.0.10"));
  EXPECT_TRUE(IsVersionAtLeast("1.2", "1.2.0"));
  EXPECT_TRUE(IsVersionAtLeast("2", "1.99.99"));
  EXPECT_FALSE(IsVersionAtLeast("1.0.10", "1.1.0"));
  EXPECT_FALSE(IsVersionAtLeast("1.0.9", "1.0.10"));
  // A required version that cannot be read is never met, even where its readable part is lower
  // than 1.0.0. The last one has a field of twenty nines, too large for 64 bits.
  for (const char* malformed : {"", "0..1", "0.1b", "-1", "0.99999999999999999999"}) {
    EXPECT_FALSE(IsVersionAtLeast("1.0.0", malformed)) << malformed;
  }
}

TEST_F(StartUpTest, MaintenanceBlocksTheGameAndOfflineDoesNot) {
  Start();
  server::Operator(DatabaseFile()).SetStatus(server::ServerStatus::Maintenance);
  // The status is written to the server's database first, and this new start then asks for it.
  StartAtTitle();
  ExpectOnlyWayOutIsToQuit("ui_notification_server_status_check_up");
  EXPECT_TRUE(Drive().IsVisible("ServerNotification"));

  server::Operator(DatabaseFile()).SetStatus(server::ServerStatus::Offline);
  StartAtTitle().Until("GuestLoginButton");
}

TEST_F(StartUpTest, AForcedUpdateOffersTheStorePageIfThereIsOne) {
  platform = PlatformKind::Android;
  Start();
  server::Operator(DatabaseFile()).SetLatestVersion(StorePlatform::Android, "99.0.0", true);
  StartAtTitle();
  // Without a store address there is nothing to open, so only the cancel button is shown.
  ExpectOnlyWayOutIsToQuit("ui_noti_server_version_not_match", "ServerCancelButton");

  StartAtTitle();
  // Set after the start, as the address belongs to the game that is now running.
  Game().market_app_url = "https://store.example/skewer";
  Press("ServerOkButton");
  // The second press shows that the notice stays after the store page was opened: a forced update
  // cannot be passed that way.
  Press("ServerOkButton");
  EXPECT_THAT(Drive().GetHost().openedLinks, ElementsAre(Game().market_app_url, Game().market_app_url));

  server::Operator(DatabaseFile()).SetLatestVersion(StorePlatform::Android, "99.0.0", false);
  StartAtTitle().Until("GuestLoginButton");
}

TEST_F(StartUpTest, AServerThatCannotBeTrustedOrReachedSaysSo) {
  const test::Certificate certificate;
  const TemporaryFolder folder;
  std::optional<server::EmbeddedServer> running;
  running.emplace(folder.Path(),
                  server::ServerSettings{.tlsCertificate = certificate.file, .tlsKey = certificate.keyFile});
  options.server = running->Url();
  StartAtTitle();
  ExpectOnlyWayOutIsToQuit("ui_notification_server_connect_fail");

  // The same server is accepted once the game is told of its certificate, so the failure above
  // came from the certificate and not from the connection.
  options.serverCa = certificate.file;
  StartAtTitle().Until("GuestLoginButton");

  Quit();
  running.reset();
  StartAtTitle();
  ExpectOnlyWayOutIsToQuit("ui_notification_server_connect_fail");
}

TEST_F(StartUpTest, FramesGoOnWhileTheServerKeepsSilent) {
  options.realTime = true;
  Start();
  // While this transaction is open the server cannot answer calls that need its database. The
  // scene is loaded inside it, so the first question is already waiting while the 20 frames run.
  server::Database(DatabaseFile()).Transaction([&] {
    Scenes::Load("TitleScene");
    Drive().RunFrames(20);
    // A frame that had waited would have seen the call time out.
    EXPECT_TRUE(Drive().IsVisible("Status"));
    EXPECT_FALSE(Drive().IsVisible("ServerNotification"));
  });
  Drive().Until("GuestLoginButton");
}

TEST_F(StartUpTest, OddAnswersFailTheCheckOrEndItSilently) {
  const auto status = [](Json value) { return BackendResult::Success(Json().Set("serverStatus", value)); };
  const auto forced = [](Json value) { return BackendResult::Success(Json().Set("version", value).Set("type", 2)); };
  const BackendResult failure = BackendResult::Failure(500, backend_error::kServerFault);
  const struct {
    const char* call;
    BackendResult answer;
    const char* ending;
  } cases[] = {
      {"GetServerStatus", failure, "ServerOkButton"},
      {"GetServerStatus", status("soon"), "ServerOkButton"},
      {"GetServerStatus", status(7), nullptr},
      {"GetServerStatus", BackendResult::Success(), nullptr},
      {"GetLatestVersion", failure, "ServerCancelButton"},
      {"GetLatestVersion", forced("0.x"), "ServerCancelButton"},
      {"GetLatestVersion", forced("0.99.99"), "AppleLoginButton"},
      {"GetLatestVersion", BackendResult::Success(Json::Object(), 404), nullptr},
      {"GetServerTime", failure, "AppleLoginButton"},
  };
  platform = PlatformKind::IPhone;
  for (const auto& [name, answer, ending] : cases) {
    SCOPED_TRACE(name + answer.Body().Dump());
    StartWatched().intercept = [&](const BackendCall& call) -> std::optional<BackendResult> {
      if (call.name == name) return answer;
      // Rows about other calls get the game's own version as the latest, so the version check
      // passes and cannot hide the result.
      return call.As<calls::GetLatestVersion>() ? std::optional(forced(Application::Version())) : std::nullopt;
    };
    Settle();
    EXPECT_TRUE(ending ? Drive().IsVisible(ending) : Drive().Buttons().empty());
  }
}

TEST_F(StartUpTest, WithoutTheBackendNothingIsAskedOfIt) {
  options.local = true;
  const WatchedBackend& backend = StartWatched();
  EnterLobby();
  // Not even a sign-in or a status request may be counted on the way to the lobby.
  EXPECT_THAT(backend.counts, testing::IsEmpty());
}

TEST_F(StartUpTest, TheWaitingDotsCycleAndStopForAnotherMessage) {
  options.local = true;
  StartAtTitle();
  auto& popup = Game().UIServerNotificationCanvas();
  popup.ShowPopup("Wait").SetWatingNoti();
  std::vector<std::string> seen;
  Drive().Wait(0.25f);
  // The samples fall at about 0.25, 0.77, 1.29 and so on up to 3.89 seconds. With a step every
  // half second that gives 0 to 5 dots, then none again at 3.37 and one at 3.89.
  for (int tick = 0; tick < 8; ++tick, Drive().Wait(0.52f)) seen.push_back(popup.m_NotificationText->text);
  EXPECT_THAT(seen, ElementsAre("Wait", "Wait.", "Wait..", "Wait...", "Wait....", "Wait.....", "Wait", "Wait."));

  popup.ShowPopup("Lost").ShowOkFunc();
  // Longer than a full round of the dots, so a cycle that was still running would have changed the
  // text.
  Drive().Wait(4);
  EXPECT_EQ(popup.m_NotificationText->text, "Lost");
  Drive().Tap("ServerOkButton");
  EXPECT_FALSE(popup.IsShown());
}

}  // namespace
}  // namespace skewer
