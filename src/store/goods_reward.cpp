/*
 * Pays out goods and shows the gain. PayGoodsReward adds a known amount itself, while
 * PayClaimedGoods lets the UserManager settle receipts and only reports what that paid. Both hang
 * their answer on a manager instead of a screen, so it does not depend on the screen that asked.
 */
#include "store/goods_reward.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/ui/image.h"
#include "player/action.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "services/backend/back_end_manager.h"
#include "ui/common/goods/goods_counters.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {

bool PayGoodsReward(int goodsId, wallet::Money amount) {
  const GoodsItemData* goods = Game().DataManager().GetGoodsData(goodsId);
  if (amount <= 0 || !goods) return false;
  // Part of the caller's action, whose commit the gain waits for.
  PlayerAction action;
  wallet::Add(goods->goods_type, amount);
  // Only the type is captured, so the callback does not need the table row later.
  action.OnSaved({&Game().UserManager(), [type = goods->goods_type] { ShowGoodsGain(type); }});
  return true;
}

void PayClaimedGoods(std::string_view noticeKey, std::function<void(bool paid)> done) {
  UserManager& player = Game().UserManager();
  const auto show = [key = std::string(noticeKey), done](const UserManager::Paid& paid) {
    for (const auto& [goodsId, count] : paid) ShowGoodsGain(Game().DataManager().GetGoodsData(goodsId)->goods_type);
    // An empty key keeps the notice away, for a caller such as the coupon tab that announces the
    // result itself.
    if (!paid.empty() && !key.empty()) ShowRewardNotice(key);
    if (done) done(!paid.empty());
  };
  player.SettleReceipts({&Game().BackEndManager(), show});
}

void ShowRewardNotice(std::string_view textKey) {
  if (Game().UILobbyPanel()) LobbyPopups().UILobbyNotificationPopup().ShowMessage(textKey);
}

bool ShowGoodsIcon(ui::Image& icon, int goodsId) {
  const GoodsItemData* goods = Game().DataManager().GetGoodsData(goodsId);
  // Clearing the sprite matters for a reused image, which would otherwise keep the icon of its
  // former goods.
  icon.sprite = goods ? IconSprite(goods->icon_name) : nullptr;
  return goods != nullptr;
}

}  // namespace skewer
