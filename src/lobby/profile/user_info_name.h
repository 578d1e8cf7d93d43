#pragma once

#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The profile popup's header: the icon and the nickname, each with its way to change it, and the rank and level.
class UIUserInfoName final : public Component {
 public:
  // A part whose table has no row for the player stays as it is.
  void Setup();
  void OnClickIconButton();
  void OnClickNameChangeButton() { OpenNickNameChangePopup(); }
  void OpenNickNameChangePopup();

  Ref<ui::Button> m_iconButton;
  Ref<ui::Image> m_iconImage;
  Ref<ui::Label> m_nicknameText;
  Ref<ui::Button> m_nickNameChangeButton;
  Ref<ui::Image> m_rankIconImage;
  Ref<ui::Image> m_rankGaugeImage;
  Ref<ui::Label> m_rankGaugeText;
  Ref<ui::Label> m_levelText;
  Ref<ui::Image> m_levelGaugeImage;
  Ref<ui::Label> m_levelGaugeText;

 protected:
  void OnCreate() override;
};

}  // namespace skewer
