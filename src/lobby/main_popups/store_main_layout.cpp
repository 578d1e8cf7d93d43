/*
 * Builds the store popup: a back button, a row of tabs, and the sections side by side in a scroll
 * view. The component receives the scroll view and its content, while the back button and the tab
 * list are looked up in the tree. Tabs and sections are matched by position, so both must keep the
 * same order.
 */
#include "lobby/main_popups/store_main_layout.h"

#include "lobby/main_popups/store_main_popup.h"
#include "store/packages/package_layout.h"
#include "store/sections/section_layout.h"
#include "store/sections/store_sections.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr float kTabHeight = 58;

// In the order of the sections.
void BuildTabs(ui::Builder popup) {
  // The left inset of 108 is on the side of the back button, which is 68 wide.
  const auto tabs = popup.Row("StoreTabs", {.spacing = theme::kSmallGap},
                              ui::Band(ui::kTop, kTabHeight, {108, 0, theme::kMargin, 0}));
  tabs.Add<UIStoreMenuList>();
  widgets::PriceButton(tabs, "PackageTab", "menu_offer", "ui_store_package", theme::kPlain, ui::Fill());
  widgets::PriceButton(tabs, "DailyTab", "menu_daily", "ui_store_daily", theme::kPlain, ui::Fill());
  widgets::PriceButton(tabs, "BoxTab", "box_wood", "ui_store_boxes", theme::kPlain, ui::Fill());
  widgets::PriceButton(tabs, "GoodsTab", "coinB", "ui_store_goods", theme::kPlain, ui::Fill());
}

}  // namespace

ui::Builder BuildStoreMainPopup(ui::Builder parent) {
  const auto popup = parent.Child("StorePopup");
  auto& store = popup.Add<UILobbyMainPopUpStore>();
  // Shortens a glide between sections from the member's default of 3.
  store.m_LerpMoveLength = 0.6f;

  // The component finds this button by its name, as m_backButton is not set here.
  widgets::IconButton(popup, "BackButton", "icon_back", theme::kInfo,
                      ui::At(ui::kTopLeft, {68, kTabHeight}, {theme::kMargin, 0}));
  BuildTabs(popup);

  const auto sections = widgets::ScrollRow(popup, "Sections", {.padding = {0, 0, theme::kMargin, 0}},
                                           ui::Fill({0, kTabHeight + 4, 0, 8}));
  // The package section must come first, since SetupPackage looks for its offer in child 0. The
  // goods come fourth, at the index kGoldAndBillSection.
  BuildPackageSection(sections);
  BuildDailySection(sections);
  BuildBoxSection(sections);
  BuildGoldAndBillSection(sections);
  store.m_contentTR = sections;
  // ScrollRow returned the content, so the scroll view around it is fetched by name.
  store.m_scrollViewTR = popup["Sections"];
  return popup;
}

}  // namespace skewer
