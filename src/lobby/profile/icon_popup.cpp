/*
 * Fills the icon popup with the displayed foods and scrolls to the one in use.
 */
#include "lobby/profile/icon_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "lobby/cards/icon_card.h"
#include "lobby/frame/list_entries.h"
#include "platform/ui.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

constexpr float kRevealMargin = 12;

}  // namespace

void UIIconPopup::OnCreate() { m_CloseButton->onClick.Subscribe(this, &UIIconPopup::OnClickCloseButton); }

void UIIconPopup::ShowPopup() {
  Open();
  Setup();
}

void UIIconPopup::Setup() {
  const auto foods = FindRows(Game().DataManager().serializeableFoodItemDatas.datas, &FoodItemData::is_display, true);
  // One card for each food, so the same index serves both lists from here on.
  const auto cards = ListEntries<UIItemIconCard>(*m_IconListContentTR, m_UIIconCardPref, foods.size());
  for (std::size_t i = 0; i < foods.size(); ++i) cards[i]->SetupCardSlot(foods[i]);
  // The cards need their places before one can be scrolled to, so the layout is rebuilt first.
  ui::RebuildLayout(*m_IconListContentTR);
  for (std::size_t i = 0; i < foods.size(); ++i) {
    // If the current icon is not among the displayed foods, the list is not scrolled.
    if (foods[i]->id == Game().UserManager().m_UserInfoData.iconID) {
      m_IconListTR->Get<ui::ScrollView>().Reveal(cards[i]->GetNode(), kRevealMargin);
    }
  }
}

}  // namespace skewer
