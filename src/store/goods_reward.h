#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "player/wallet.h"

// What the screens that hand out rewards share. An answer may come after the player has left the lobby, so paying
// works anywhere, and only what is shown needs the lobby.
namespace skewer {

namespace ui {
class Image;
}

// Adds and saves the goods, as part of the open action, and flies them to their counter once the action is saved.
// False, with nothing paid, for an id that the goods table lacks or an amount that is not positive.
bool PayGoodsReward(int goodsId, wallet::Money amount);

// Grants the goods of every claim that waits for them (see `UserManager::SettleReceipts`), flies them to their
// counters and, when there were any, shows the notice of that key. `done` hears whether anything was paid.
void PayClaimedGoods(std::string_view noticeKey, std::function<void(bool paid)> done = {});

// The lobby's notice with the text of that key.
void ShowRewardNotice(std::string_view textKey = "ui_noti_receive_somtihing");

// An id that the goods table lacks leaves the image blank, and answers false.
bool ShowGoodsIcon(ui::Image& icon, int goodsId);

}  // namespace skewer
