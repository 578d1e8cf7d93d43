/*
 * Declares the profile popup, whose references are filled in from outside and whose content comes
 * from the player's data. ShowPopUp opens and fills it, while SetupInfo refills it without opening
 * it.
 */
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "lobby/frame/closable_popup.h"

namespace skewer {

class OpenToolTip;
class UIUserInfoAgility;
class UIUserInfoGoldRush;
class UIUserInfoMagicPower;
class UIUserInfoMatchMedal;
class UIUserInfoName;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The player's profile. It can be filled while it is closed.
class UserInfoPopup final : public ClosablePopup {
 public:
  UserInfoPopup() : ClosablePopup("UserInfoPopup", 1) {}

  void ShowPopUp();
  void SetupInfo();
  // The header only.
  void SetupProfile();
  // Shows the profile's emojis, matched to m_Emojis by position.
  void SetupEmojis();

  void OnClickCloseBtn() { Close(); }
  void OnClickEmojiBtn();
  void OnClickNickNameBtn();
  void ShowToopTip(Vec2 position, std::string text);

  Ref<UIUserInfoName> m_UIUserInfoName;
  Ref<ui::Label> m_UIRankText;
  Ref<ui::Label> m_UIWinInfoText;
  Ref<ui::Label> m_UILoseInfoText;
  Ref<ui::Label> m_UIOddsInfoText;
  // One for each emoji slot.
  std::vector<Ref<ui::Image>> m_Emojis;
  Ref<ui::Button> m_UIEmojiBtn;
  Ref<UIUserInfoMatchMedal> m_UIMatchMedal;
  Ref<UIUserInfoGoldRush> m_UIGoldRush;
  Ref<UIUserInfoMagicPower> m_UIMagicPower;
  Ref<UIUserInfoAgility> m_UIAgility;
  // Must be set before ShowToopTip is called. When it is set, OnDisable closes it along with the
  // popup.
  Ref<OpenToolTip> m_OpenToolTip;
  Ref<ui::Button> m_CloseBtn;

 protected:
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace skewer
