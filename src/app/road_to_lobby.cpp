#include "app/road_to_lobby.h"

#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "platform/ui/input_field.h"

namespace skewer {
namespace {

// Long enough for a request to be answered and a popup to have opened on it.
constexpr int kSettleFrames = 12;

bool BackKeyClosesSomething() {
  return std::ranges::any_of(Game().InputManager().m_BackCallBackList,
                             [](const auto& entry) { return entry->depth >= 0; });
}

void PassTutorial(Driver& driver) {
  constexpr char kField[] = "NicknamePage/Panel/InputField";
  for (int attempt = 1; driver.IsVisible("TutorialCanvas"); ++attempt) {
    driver.Until([&] {
      if (driver.CanTap("TutorialNext")) driver.Tap("TutorialNext");
      return driver.CanTap("NicknamePage/Panel/OkButton");
    });
    driver.RunFrames();
    // A refused name, or whatever else was typed, is still in the field.
    driver.Tap(kField);
    driver.Press(Key::End);
    while (!Scenes::FindNode(kField)->Get<ui::InputField>().Text().empty()) driver.Press(Key::Backspace);
    driver.Type(attempt == 1 ? "Chef" : "Chef" + std::to_string(attempt));
    driver.Tap("NicknamePage/Panel/OkButton");
    driver.Until([&] { return !driver.IsVisible("TutorialCanvas") || driver.IsVisible("Refusal"); },
                 "the nickname's answer");
  }
}

}  // namespace

void PassTitle(Driver& driver) {
  driver.Until([&] { return driver.CanTap("TouchButton") || driver.CanTap("GuestLoginButton"); }, "the title screen");
  if (driver.CanTap("GuestLoginButton")) {
    driver.Tap("GuestLoginButton");
    driver.Tap("TitleOkButton");
    driver.Until([&] { return driver.CanTap("TouchButton"); }, "the sign-in");
  }
  driver.Tap("TouchButton");
  driver.Until([] { return Game().UILobbyPanel() && !Scenes::IsLoaded("LoadingScene"); }, "the lobby");
  driver.RunFrames(kSettleFrames);
}

void PassWelcome(Driver& driver) {
  PassTutorial(driver);
  driver.Until(
      [&] {
        driver.RunFrames(kSettleFrames);
        // A notice of the server's, such as what became of a match left unfinished, has only its button.
        if (driver.CanTap("ServerOkButton")) {
          driver.Tap("ServerOkButton");
          return false;
        }
        if (!BackKeyClosesSomething()) return driver.CanTap("PlayMenu");
        driver.Back();
        return false;
      },
      "the Play screen");
}

}  // namespace skewer
