#pragma once

#include "platform/ui.h"

namespace skewer {

class UILanguageText;
struct MissionData;
struct UserDetailMissionData;

// One daily mission with its progress, which it follows while it is shown, and the button that pays its reward.
class UIDailyMissionCard final : public Component {
 public:
  void Setup(const MissionData* mission);

  void OnClickReceiveButton();
  // Hooks for dropping a mission and for asking for another.
  void OnClickXButton() {}
  void OnClickNewButton() {}

  Ref<Node> m_contentTR;
  Ref<UILanguageText> m_nameText;
  Ref<UILanguageText> m_descText;
  Ref<ui::Image> m_missionImage;
  // The reward.
  Ref<ui::Image> m_iconImage;
  Ref<ui::Label> m_countText;
  Ref<ui::Image> m_gaugeImage;
  Ref<ui::Label> m_gaugeCountText;
  // Both are shown while the reward can be taken.
  Ref<ui::Image> m_lightImage;
  Ref<ui::Image> m_receiveImage;
  Ref<ui::Button> m_receiveButton;
  // A layout may leave these two out.
  Ref<ui::Button> m_xButton;
  Ref<ui::Button> m_newButton;
  // Shown once the reward is taken.
  Ref<Node> m_emptyTR;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  // Looked up each time, because a new day brings a new list.
  UserDetailMissionData* Progress() const;
  bool IsReceivable(const UserDetailMissionData& progress) const;
  void ShowGauge(const UserDetailMissionData& progress);

  const MissionData* m_missionData = nullptr;
};

}  // namespace skewer
