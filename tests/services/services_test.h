#pragma once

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
