/*
 * Runs the store's daily section: ad slots, recommended items and a paid refresh of those items.
 * OnCreate collects the slots, so it has to run before Setup fills them. SetupRecommandItems
 * renews the list when it is empty or its time has passed, and the refresh reuses that path by
 * making the list look expired. The price and the new list belong to one player action, whose
 * outcome decides what is drawn last.
 */
#include "store/sections/daily_recommand.h"

#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/time_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/ui.h"
#include "player/action.h"
#include "player/user_manager.h"
#include "store/offers.h"
#include "store/slots/ad_slot.h"
#include "store/slots/daily_item_slot.h"
#include "ui/common/goods/goods_counters.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {

void UIStoreDailyRecommand::OnCreate() {
  if (!m_frontADTR) m_frontADTR = GetNode().Child("Content/FrontAD");
  if (!m_recommandItemTR) m_recommandItemTR = GetNode().Child("Content/RecomandItem");
  m_uiStoreFrontADs = m_frontADTR->FindAllBelow<UIStoreItemBox_FrontAds>(Search::All);
  m_uiStoreRecommandItems = m_recommandItemTR->FindAllBelow<UIStoreItemBox_Item>(Search::All);
  resetButton->onClick.Subscribe(this, &UIStoreDailyRecommand::OnClickResetRecommand);
}

void UIStoreDailyRecommand::OnFrame() { resetTimeText->text = DailyCountdown(); }

void UIStoreDailyRecommand::Setup() {
  SetupFrontAd();
  SetupRecommandItems();
}

void UIStoreDailyRecommand::SetupFrontAd() { FillSlots(m_uiStoreFrontADs, OffersOf(SIT_FRONT_ADS)); }

void UIStoreDailyRecommand::SetupRecommandItems() {
  UserStoreData& record = Game().UserManager().m_UserStoreData;
  // The list is still valid in the very second of its time stamp and expires one second later.
  if (record.itemList.empty() || record.storeResetTimeStamp < Game().TimeManager().GetTimeStamp()) {
    record.CreateNewStoreItems();
    Game().UserManager().SaveUserStoreData();
  }
  FillDailySlots(m_uiStoreRecommandItems);
}

void UIStoreDailyRecommand::OnClickResetRecommand() {
  UILobbyNotificationPopup& popup = LobbyPopups().UILobbyNotificationPopup();
  // Checked before the question is asked, so that nobody confirms a purchase they cannot pay for.
  if (!wallet::CanAfford(GT_GRUME_POINT, resetCost)) return popup.ShowMessage("notification_purchase_fail_goods");
  popup.ShowNoticePopup(Localize("ui_noti_reset_recommand"))
      .ShowNoticeOkFunc({this, [this] { ResetRecommand(); }})
      .ShowNoticeCancleFunc();
}

void UIStoreDailyRecommand::ResetRecommand() {
  // The new list is drawn and saved with the price.
  PlayerAction action;
  // Charging can still fail here, since the balance may have changed while the popup was open. The
  // old list then stays untouched.
  if (!wallet::Charge(action, {{GT_GRUME_POINT, resetCost}})) return;
  // Zero lies before the current time, so SetupRecommandItems takes its renewal branch.
  Game().UserManager().m_UserStoreData.storeResetTimeStamp = 0;
  SetupRecommandItems();
  action.OnDurable({this, [this](bool saved) {
                      // Undone, the list is the one that was saved before.
                      if (!saved) SetupRecommandItems();
                      RefreshGoodsCounters();
                    }});
}

}  // namespace skewer
