/*
 * Each accessor goes through Found, which looks up all popups on the first request and after that
 * only dereferences. A caller may therefore ask for a popup before this component has started.
 * Finding and hiding are separate steps: only Init hides, and OnStart calls it if nobody did so
 * earlier.
 */
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace skewer {

// Declared only, so that whoever uses a popup includes that popup's own header.
class EmojiPopup;
class NickNameChangePopup;
class OpenToolTip;
class OptionPopup;
class UIAttendanceCheckPopup;
class UIBoxOpenPopup;
class UIEventMailCouponPopup;
class UIIconPopup;
class UILanguagePopup;
class UILobbyMainPopUpBook;
class UILobbyNotificationPopup;
class UIMapInfoPopup;
class UIRewardADPopup;
class UISkillInfoPopup;
class UpgradePopup;
class UserInfoPopup;

// Hands out the popups that open over the lobby. It hides them all when the lobby starts; from then on each shows and
// hides itself.
class UILobbySubPopUp final : public Component {
 public:
  // May be called ahead of OnStart, whose own call then does nothing.
  void Init();

  // Several accessors bear the name of the class they return. Inside this class the name then
  // means the method, so the type has to be written with skewer:: in front.
  skewer::UserInfoPopup& UserInfoPopup() { return Found(m_UserInfoPopup); }
  UIEventMailCouponPopup& EventMailCouponPopup() { return Found(m_EventMailCouponPopup); }
  skewer::OptionPopup& OptionPopup() { return Found(m_OptionPopup); }
  skewer::EmojiPopup& EmojiPopup() { return Found(m_EmojiPopup); }
  skewer::NickNameChangePopup& NickNameChangePopup() { return Found(m_NickNameChangePopup); }
  skewer::UpgradePopup& UpgradePopup() { return Found(m_UpgradePopup); }
  UIBoxOpenPopup& BoxOpenPopup() { return Found(m_BoxOpenPopup); }
  skewer::OpenToolTip& OpenToolTip() { return Found(m_OpenToolTip); }
  UILanguagePopup& LanguagePopup() { return Found(m_languagePopup); }
  UIIconPopup& IconPopup() { return Found(m_iconPopup); }
  UISkillInfoPopup& SkillInfoPopup() { return Found(m_skillInfoPopup); }
  skewer::UILobbyMainPopUpBook& UILobbyMainPopUpBook() { return Found(m_UILobbyMainPopUpBook); }
  skewer::UILobbyNotificationPopup& UILobbyNotificationPopup() { return Found(m_UILobbyNotificationPopup); }
  skewer::UIRewardADPopup& UIRewardADPopup() { return Found(m_UIRewardADPopup); }
  UIAttendanceCheckPopup& AttendanceCheckPopup() { return Found(m_AttendanceCheckPopup); }
  UIMapInfoPopup& MapInfoPopup() { return Found(m_MapInfoPopup); }

  void OnClickOptionButton();
  void OpenIconPopup();
  void OpenSkillInfoPopup();

 protected:
  void OnStart() override { Init(); }

 private:
  void FindPopups();
  // Defined in the .cpp, where the popup types are complete, and used only there.
  template <typename Popup>
  void Keep(Ref<Popup>& popup);
  // Takes the member itself by reference, so that the search fills it before it is dereferenced. A
  // copy made by the caller would still be empty.
  template <typename Popup>
  Popup& Found(const Ref<Popup>& popup) {
    FindPopups();
    return *popup;
  }

  // Empty until FindPopups has run, in the order of its Keep calls.
  std::vector<Ref<Node>> m_popupNodes;
  // Says that the popups have been hidden, not merely found.
  bool m_initialized = false;

  Ref<skewer::UserInfoPopup> m_UserInfoPopup;
  Ref<UIEventMailCouponPopup> m_EventMailCouponPopup;
  Ref<skewer::OptionPopup> m_OptionPopup;
  Ref<skewer::EmojiPopup> m_EmojiPopup;
  Ref<skewer::NickNameChangePopup> m_NickNameChangePopup;
  Ref<skewer::UpgradePopup> m_UpgradePopup;
  Ref<UIBoxOpenPopup> m_BoxOpenPopup;
  Ref<skewer::OpenToolTip> m_OpenToolTip;
  Ref<UILanguagePopup> m_languagePopup;
  Ref<UIIconPopup> m_iconPopup;
  Ref<UISkillInfoPopup> m_skillInfoPopup;
  Ref<skewer::UILobbyMainPopUpBook> m_UILobbyMainPopUpBook;
  Ref<skewer::UILobbyNotificationPopup> m_UILobbyNotificationPopup;
  Ref<skewer::UIRewardADPopup> m_UIRewardADPopup;
  Ref<UIAttendanceCheckPopup> m_AttendanceCheckPopup;
  Ref<UIMapInfoPopup> m_MapInfoPopup;
};

}  // namespace skewer
