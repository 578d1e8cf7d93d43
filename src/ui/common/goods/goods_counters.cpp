/*
 * Copies the wallet's amounts into the lobby's currency labels and starts the icon flight that
 * marks a gain. The two free functions look the counters up in the scenes at the time of the call,
 * so callers hold no reference, and both return quietly when there are none.
 */
#include "ui/common/goods/goods_counters.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/utils_class.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/main_popups/store_main_popup.h"
#include "platform/ui.h"
#include "player/wallet.h"
#include "ui/common/goods/fly_goods_panel.h"

namespace skewer {

// The paths must match the node names that BuildGoodsCounters gives, such as Gold, then
// GoldButton, then PlusButton.
void UIGoods::Init() {
  goldPlusBtn = GetNode().Child("Gold/GoldButton/PlusButton").Get<ui::Button>();
  billPlusBtn = GetNode().Child("Bill/BillButton/PlusButton").Get<ui::Button>();
  goldPlusBtn->onClick.Subscribe(this, &UIGoods::OnClickPlusButton);
  billPlusBtn->onClick.Subscribe(this, &UIGoods::OnClickPlusButton);
}

void UIGoods::SetupGoods() {
  grumePointText->text = UtilsClass::DoubleToString(wallet::Held(GT_GRUME_POINT).ToDouble());
  goldText->text = UtilsClass::DoubleToString(wallet::Held(GT_GOLD).ToDouble());
  billText->text = UtilsClass::DoubleToString(wallet::Held(GT_BILL).ToDouble());
}

void UIGoods::OnClickPlusButton() {
  Lobby().UILobbyBottom().OnClickMainBtn(LobbyMainButton::Store);
  Lobby().UILobbyMainPopUp().StorePopup->MoveContent(UILobbyMainPopUpStore::kGoldAndBillSection);
}

// A type other than gold or bill falls through to the grume point image.
Node& UIGoods::IconOf(EGOODS_TPYE type) const {
  return (type == GT_GOLD ? goldImage : type == GT_BILL ? billImage : grumePointImage)->GetNode();
}

void RefreshGoodsCounters() {
  if (const auto counters = Scenes::Find<UIGoods>(Search::All)) counters->SetupGoods();
}

void ShowGoodsGain(EGOODS_TPYE type) {
  const auto counters = Scenes::Find<UIGoods>(Search::All);
  if (!counters) return;
  // The label jumps to the new amount at once; it does not wait for the icons to land.
  counters->SetupGoods();
  Scenes::Find<UIFlyGoodsPanel>(Search::All)
      ->SetGoodsFly(nullptr, counters->IconOf(type), Game().DataManager().GetGoodsData(type)->icon_name);
}

}  // namespace skewer
