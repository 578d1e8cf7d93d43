#pragma once

#include <string>

#include "lobby/frame/closable_popup.h"

namespace skewer {

class UIOptionToggle;
namespace ui {
class Button;
class Label;
}  // namespace ui

// The settings: the player's switches, the language, the account and the links that lead out of the game.
class OptionPopup final : public ClosablePopup {
 public:
  OptionPopup() : ClosablePopup("SettingPopup", 2) {}

  void Setup();
  void SetupGameSettings();
  void SetupSoundSettings();
  void SetupLoginInfo();

  void OnClickVibraionToggle(bool isOn);
  void OnClickGraphicToggle(bool isOn);
  // The track that is playing keeps its volume.
  void OnClickBGMToggle(bool isOn);
  void OnClickEffectSoundToggle(bool isOn);

  void OnClickLanguageButton();
  void OnClickPurchaseRestoreButton();
  // Links a guest's account to the platform's game service.
  void OnClickFederationButton();
  void OnClickHomeButton();
  void OnClickStoreButton();
  void OnClickInstaButton();
  void OnClickCloseBtn() { Close(); }

  void OnChangeCustomToFederationSuccess();
  void OnChangeCustomToFederationFailed(const std::string& err);

  Ref<UIOptionToggle> m_vibrationToggle;
  Ref<UIOptionToggle> m_graphicToggle;
  Ref<UIOptionToggle> m_bgmToggle;
  Ref<UIOptionToggle> m_effectSoundToggle;
  Ref<ui::Button> m_purchaseRestoreBtn;
  Ref<ui::Button> m_languageBtn;
  Ref<ui::Button> m_linkBtn;
  Ref<ui::Button> m_CloseBtn;
  Ref<ui::Button> m_homeBtn;
  Ref<ui::Button> m_marketBtn;
  Ref<ui::Button> m_instaBtn;
  Ref<ui::Label> m_guestID;
  // The maker's site, store page and photo page. One that is not set has no button.
  std::string homeURL;
  std::string marketURL;
  std::string instaURL;

 protected:
  void OnCreate() override;

 private:
  void EndLinking();
};

}  // namespace skewer
