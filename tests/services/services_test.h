#pragma once

#include <filesystem>

#include "base/files.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "services/backend/back_end_manager.h"
#include "services/watched_backend.h"
#include "support/game_test.h"

namespace skewer {

class ServicesTest : public GameTest, public Referable {
 protected:
  void TearDown() override {
    Quit();
    ExpectNothingSecretLogged({dataFolder.Path()});
  }

  // No log of these data folders may hold what a device keeps to sign in with, nor any of `secrets`. Those files are
  // for the user's eyes only.
  static void ExpectNothingSecretLogged(const std::vector<std::string>& devices,
                                        std::vector<std::string> secrets = {}) {
    namespace fs = std::filesystem;
    std::string logs;
    for (const std::string& device : devices) {
      for (const auto& file : fs::recursive_directory_iterator(device)) {
        if (!file.is_regular_file() || file.path().parent_path().parent_path().filename() != "servers") continue;
        secrets.push_back(ReadFile(file.path()).value_or(""));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
      }
      logs += ReadFile(device + "/skewer.log").value_or("");
    }
    for (const std::string& secret : secrets) {
      if (!secret.empty()) EXPECT_THAT(logs, testing::Not(testing::HasSubstr(secret)));
    }
  }

  static UserManager& Player() { return Game().UserManager(); }
  static BackEndManager& Services() { return Game().BackEndManager(); }

  // Starts the game, which reaches its title screen in the next frame.
  WatchedBackend& StartWatched() {
    Start();
    Scenes::Load("TitleScene");
    return WatchedBackend::Install();
  }

  void Press(std::string_view button) {
    // A popup that the test itself has opened is laid out in its first frame.
    Drive().RunFrames();
    Drive().Until([&] { return Drive().CanTap(button); }, button);
    Drive().Tap(button);
  }

  void SignInAsGuest() {
    Press("GuestLoginButton");
    Press("TitleOkButton");
    Drive().Until("TouchButton");
  }

  void EnterLobby() {
    Press("TouchButton");
    Drive().Until("LobbyScene");
    Drive().Wait(0.5f);
  }

  void ExpectMessage(std::string_view key) {
    Drive().Until([&] { return Drive().Shows(Localize(key)); }, key, 5);
  }

  // Long enough for any chain of requests to be answered.
  void Settle() { Drive().RunFrames(12); }

  // A continuation that notes its name in `ran`.
  Completion<> Note(std::string name) {
    return {this, [this, name] { ran.push_back(name); }};
  }
  std::vector<std::string> TakeNotes() {
    Settle();
    return std::exchange(ran, {});
  }

  std::vector<std::string> ran;
};

}  // namespace skewer
