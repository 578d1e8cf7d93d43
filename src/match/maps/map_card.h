#pragma once

#include "platform/scene.h"

namespace skewer {

class Animator;
struct MatchMapData;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// Holds the id of the map that was joined last.
inline constexpr char kLastMapPreference[] = "PreveMapId";

// One match map: what it costs and pays, the points towards its medal, and the buttons to unlock it, to claim its prize
// and to join a match on it.
class UIMatchMapCard final : public Component {
 public:
  void Init();
  // Null changes nothing.
  void SetMatchMap(const skewer::MatchMapData* map);
  const skewer::MatchMapData* MatchMapData() const { return m_MatchMapData; }

  void SetLock() { ShowLock(true); }
  void SetUnLock() { ShowLock(false); }
  void OnOffSelectImage(bool isOn) { m_SelectImage->SetActive(isOn); }

  void OnClickJoinBtn();
  void OnClickUnLockButton();
  void ShowUnlocked(const skewer::MatchMapData& unlocked);
  void OnClickThrophyReward();
  // The progress in memory, which a save on its way has changed already, fills the gauge.
  bool HasFullGauge() const;

  Ref<ui::Label> m_TitleText;
  Ref<ui::Label> m_MedalRewardText;
  // The map's scenery, behind the sign or the lock.
  Ref<ui::Image> m_view;
  Ref<Node> m_SelectImage;
  // Built disabled; enabling it plays the unlocking.
  Ref<Animator> m_Animator;

  Ref<Node> m_UnLockPanel;
  Ref<ui::Image> m_SignImage;
  Ref<ui::Label> m_InfoText;
  Ref<ui::Image> m_MedalImage;
  Ref<ui::Button> m_ThophyRewardBtn;
  Ref<Node> m_RedDotImage;
  Ref<Node> m_LightImage;
  Ref<ui::Label> m_MedalCountText;
  Ref<ui::Image> m_MatchMapGrumeGaugeImage;
  Ref<ui::Label> m_MatchMapGrumeGaugeText;
  Ref<ui::Label> m_GoldRewardText;
  Ref<ui::Label> m_WinGrumeValueText;
  Ref<ui::Label> m_LoseGrumeValueText;
  Ref<ui::Button> m_JoinBtn;
  Ref<ui::Label> m_JoinGoldText;

  Ref<Node> m_LockPanel;
  Ref<ui::Image> m_lockedMedal;
  Ref<ui::Label> m_lockedPrizeText;
  Ref<ui::Button> m_UnLockBtn;
  Ref<ui::Label> m_NeedGrumePointText;

  // A medal whose prize is waiting rocks between these angles, and rests after each run of swings.
  float m_fRotationZMin = 0.5f;
  float m_fRotationZMax = 0.8f;
  float m_fRotationTimeLength = 1;
  int m_iRotaionCycle = 10;
  float m_fRotationCoolTimeLength = 1;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  void ShowTexts();
  void ShowLock(bool locked);
  void ShowProgress();

  const skewer::MatchMapData* m_MatchMapData = nullptr;
  bool m_bIsLock = true;
  bool m_bCanReceiveReward = false;
  bool m_bInialized = false;

  int m_iCurRotaionCycle = 10;
  float m_fCurRotationTime = 0;
  bool m_bReduce = false;
  bool m_bIngCoolTime = false;
  float m_fCurRotationCoolTime = 0;
};

}  // namespace skewer
