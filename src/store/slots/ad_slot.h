#pragma once

#include <cstdint>

#include "store/box/random_box.h"
#include "store/slots/store_item_box.h"

namespace skewer {

enum EFRONTAD_TYPE : int { FAD_GRUME_BOX, FAD_BILL, FAD_NONE };

// Bills or a box for watching a video. It then rests for its row's cooldown, which runs on while the game is closed.
class UIStoreItemBox_FrontAds final : public UIStoreItemBox, private RandomBoxHolder {
 public:
  using UIStoreItemBox::Setup;
  void Setup(const StoreItemData& storeItemData) override;
  void OnClickPurchase();
  void ReceiveCallBackFunc(bool rewarded);
  // Grants the reward and starts the cooldown.
  void PurchaseItem() override;
  void PurchaseADBox();
  void SetupBoxAndProbabilityDatas();

  // A mark that this kind of slot does not show. A layout may leave it out.
  Ref<Node> m_starTR;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  // In the store record, where all slots of a kind share it.
  std::int64_t& ReadyTimeOfKind() const;
  // What the player holds says that the slot's rest is over.
  bool IsRested() const;
  void ShowReadiness();

  EFRONTAD_TYPE m_FrontADType = FAD_NONE;
  bool m_bCanReceiveReward = false;
  // When it is ready again.
  std::int64_t remainTimeStamp = 0;
};

}  // namespace skewer
