#pragma once

#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The profile badge in the top bar.
class UserInfoPanel final : public Component {
 public:
  void InitPanel();
  // Shows the profile as it is now.
  void SetUpUserInfo();
  void OnClickPanelBtn();
  // A hook for a tap on the rank icon, which has no action of its own.
  void OnClickRankBtn() {}

  Ref<ui::Label> m_levelText;
  Ref<ui::Image> m_levelGaugeImage;

 protected:
  void OnStart() override { InitPanel(); }

 private:
  Ref<ui::Button> m_PanelBtn;
  Ref<ui::Label> m_NickNameText;
  Ref<ui::Image> m_IconImage;
  Ref<ui::Image> m_RankIconImage;
  bool m_bInitalized = false;
};

// Fills the badge and the profile popup afresh. Outside the lobby it does nothing.
void RefreshProfileViews();

// Each leaves the image as it is when its table has no row for the player.
void ShowProfileIcon(ui::Image& image);
void ShowRankIcon(ui::Image& image);

}  // namespace skewer
