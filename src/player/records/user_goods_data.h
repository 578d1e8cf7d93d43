#pragma once

#include "data/game_types.h"
#include "player/records/back_end_data.h"

namespace skewer {

// The three currencies. Screens pay and earn through "player/wallet.h".
class UserGoodsData final : public BackEndData {
 public:
  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;

  double& Amount(EGOODS_TPYE type) { return type == GT_GOLD ? gold : type == GT_BILL ? bill : grumePoint; }

  double grumePoint = 0;
  double gold = 0;
  double bill = 0;

  SKEWER_RECORD(UserGoodsData, (BackEndData), grumePoint, gold, bill);
};

}  // namespace skewer
