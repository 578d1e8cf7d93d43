#include "store/goods_reward.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/ui/image.h"
#include "player/wallet.h"
#include "ui/common/goods/goods_counters.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {

bool PayGoodsReward(int goodsId, double amount) {
  if (amount <= 0 || !wallet::AddById(goodsId, amount)) return false;
  ShowGoodsGain(Game().DataManager().GetGoodsData(goodsId)->goods_type);
  return true;
}

void ShowRewardNotice(std::string_view textKey) {
  if (Game().UILobbyPanel()) LobbyPopups().UILobbyNotificationPopup().ShowMessage(textKey);
}

bool ShowGoodsIcon(ui::Image& icon, int goodsId) {
  const GoodsItemData* goods = Game().DataManager().GetGoodsData(goodsId);
  icon.sprite = goods ? IconSprite(goods->icon_name) : nullptr;
  return goods != nullptr;
}

}  // namespace skewer
