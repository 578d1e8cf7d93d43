#pragma once

#include "platform/ui.h"

namespace skewer {

struct RewardAdData;

// One step of a rewarded-ad ladder: waiting, claimable or received.
class UIRewardAdSlot final : public Component {
 public:
  // Shows the step as waiting.
  void SetUp(const RewardAdData* step);
  void CanReceiveReward() { Show(State::Claimable); }
  void ReceievedReward() { Show(State::Received); }
  void CantReceiveReward() { ReceievedReward(); }

  void OnClickButton();
  // These take the step that the ad was started for: by the time it ends, its slot may show another or be gone.
  static void ReceiveCallBackFunc(const RewardAdData& step, bool earned);
  static void CalcuRandomBoxItem(const RewardAdData& step);

  Ref<Node> m_CanReceiveTR;
  Ref<ui::Image> m_IconImage;
  Ref<Node> m_GlowTR;
  Ref<ui::Label> m_AmountText;
  Ref<Node> m_ReceivedTR;
  Ref<ui::Button> m_ReceiveBtn;
  Ref<ui::Label> m_BtnText;
  // Of the glow, in degrees per second.
  float m_fRotationSpeed = 15;

 protected:
  void OnCreate() override { m_ReceiveBtn->onClick.Subscribe(this, &UIRewardAdSlot::OnClickButton); }
  void OnFrame() override;

 private:
  enum class State { Waiting, Claimable, Received };

  void Show(State state);
  void ShowPrize();

  const RewardAdData* m_CurTable = nullptr;
  bool m_bCanReceiveReward = false;
};

}  // namespace skewer
