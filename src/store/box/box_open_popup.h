#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace skewer {

class ParticleSystem;
class Skeleton;
class UICustomSlotReward;
struct StoreItemData;
struct UserItemData;
namespace ui {
class Button;
class Label;
}  // namespace ui

// Shows what a box held, all of which has been granted already. The box waits for a tap, shakes, bursts and throws out
// its cards face down, and they turn one by one. The back key does nothing until the last has turned.
class UIBoxOpenPopup final : public Component {
 public:
  // The store row's icon names the box's skin. An amount of 0 gets no card.
  void Setup(int addGold, int addGrumePoint, const StoreItemData& storeItemData,
             const std::vector<UserItemData>& itemDataList);
  void IntiPopup();
  void OnClickOpenRewardButton();
  void OnComplateAni(const std::string& animation);
  Routine ShowReward();
  void PlayParticleAnim();
  void OnClickOkButton();

  Ref<Skeleton> m_OpenStanbyBoxRigel;
  Ref<Skeleton> m_OpeningBoxRigel;
  // Sparkles at each card as it turns.
  Ref<ParticleSystem> m_particleBlue;
  Ref<ParticleSystem> m_confetti;
  // The box's name and the invitation to tap it.
  Ref<Node> m_captionTR;
  Ref<ui::Label> m_boxNameText;

 protected:
  void OnDisable() override;

 private:
  void CloseBox(const std::string& skin);
  void FillCards(int gold, int grumePoint, const std::vector<UserItemData>& items);
  // At 1 the closed box stands large in the middle, and at 0 where it opens, clear of the cards.
  void LiftBox(float share);
  Routine Burst();
  Routine Turn(int index);

  // The cards for gold and for grume points, then those for items.
  std::vector<Ref<UICustomSlotReward>> m_ItemSlot;
  // Those of this opening, in the order they turn.
  std::vector<Ref<UICustomSlotReward>> m_filledSlots;
  Ref<ui::Button> m_openRewardButton;
  Ref<ui::Button> m_OkButton;
  Ref<Node> m_StartPosTR;
  // Child i marks where card i stands, and holds its "Back" and the "Rays" behind a precious one.
  Ref<Node> m_CardPosListTR;
  bool m_bInitalized = false;
};

}  // namespace skewer
