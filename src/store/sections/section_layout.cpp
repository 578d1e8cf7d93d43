/*
 * Builds the store's sections as panels in one row and puts the component that fills each of them
 * on its panel. BuildStoreSection makes the common frame with title, header space and content, and
 * the three section builders add their slots to it. Widths are worked out from the number of
 * cards, so a change in the number of slots needs the same change in the matching RowWidth call.
 * The components find their slots by type or by node path, which makes both the place and the
 * names of the nodes matter.
 */
#include "store/sections/section_layout.h"

#include "store/sections/daily_recommand.h"
#include "store/sections/store_sections.h"
#include "store/slots/ad_slot.h"
#include "store/slots/box_slots.h"
#include "store/slots/goods_slots.h"
#include "store/slots/slot_layout.h"

namespace skewer {
namespace {

using store_cards::kSpacing;
using store_cards::Offer;

// Serves as the inner edge of a panel and also as the gap between two groups of cards in one
// section.
constexpr float kBorder = 20;
constexpr float kHeaderHeight = 54;
constexpr float kTitleWidth = 400;
constexpr ui::StackOptions kCardRow{.spacing = kSpacing};

constexpr float RowWidth(int cards, float cardWidth = store_cards::kOfferWidth) {
  // Each card brings a gap with it and the last gap is taken off again, so three cards count three
  // widths and two gaps.
  return cards * (cardWidth + kSpacing) - kSpacing;
}

std::string Numbered(std::string_view name, int number) { return std::string(name) + std::to_string(number); }

void BuildReset(ui::Builder header, UIStoreDailyRecommand& daily) {
  const auto row = header.Row("Reset", {.spacing = theme::kSmallGap, .align = ui::kRight});
  widgets::Text(row, "Caption", "ui_store_new_deals_in", theme::kCaption.Right().OneLine(), ui::Width(240));
  // The component writes the countdown to this label every frame and subscribes to the button in
  // its OnCreate, so both references must be set before it runs.
  daily.resetTimeText = row.Label("TimeLeft", "", theme::kBody.Left().OneLine(), ui::Width(132));

  const auto button = widgets::Button(row, "ResetButton", "ui_store_refresh", theme::kConfirm, ui::Sized(230, 50));
  // The right inset of 88 keeps the label clear of the gem and the price, which share that end of
  // the button.
  button["Label"].Put(ui::Fill({14, 4, 88, 11})).Get<ui::Label>().style = theme::kLabel.Sized(22).OneLine();
  button.Image("Gem", "coinA", ui::At(ui::kRight, Vec2(30), {-52, 3}));
  // The price is written once, while building. A later change of resetCost would alter the charge
  // but not this text.
  button.Label("Cost", std::to_string(static_cast<int>(daily.resetCost)), theme::kLabel.Sized(22).OneLine(),
               ui::At(ui::kRight, {40, 34}, {-11, 3}));
  daily.resetButton = button;
}

}  // namespace

StoreSectionParts BuildStoreSection(ui::Builder sections, std::string name, std::string_view titleKey,
                                    float contentWidth) {
  // The margin belongs to the section, so that it stays in view when the store glides there.
  const auto section = sections.Child(std::move(name), ui::Width(theme::kMargin + contentWidth + 2 * kBorder));
  // The panel leaves the margin free on its left, and the content keeps 20 units to each side, so
  // the content comes out exactly contentWidth wide.
  const auto panel = section.Image("Panel", "panel_cream", ui::Fill({theme::kMargin, 0, 0, 0}));
  const auto top = panel.Child("Header", ui::Band(ui::kTop, kHeaderHeight, {kBorder, 10, kBorder, 0}));
  widgets::Text(top, "Title", titleKey, theme::kHeading.Left().OneLine(),
                ui::Band(ui::kLeft, kTitleWidth, {6, 0, 0, 0}));
  // The order is that of StoreSectionParts: panel, header, content. The header part starts 400
  // units in, after the title, and the content 66 units below the panel's top.
  return {panel, top.Child("Aside", ui::Fill({kTitleWidth, 0, 0, 0})),
          panel.Child("Content", ui::Fill({kBorder, kHeaderHeight + 12, kBorder, 24}))};
}

void BuildDailySection(ui::Builder sections) {
  const float adsWidth = RowWidth(2);
  const float itemsWidth = RowWidth(3, store_cards::kDailyWidth);
  const auto section = BuildStoreSection(sections, "DailyRecommand", "ui_store_daily", adsWidth + kBorder + itemsWidth);
  BuildReset(section.header, section.panel.Add<UIStoreDailyRecommand>());

  // UIStoreDailyRecommand looks for "Content/FrontAD" and "Content/RecomandItem" below the panel,
  // so these names must keep their spelling.
  const auto ads = section.content.Row("FrontAD", kCardRow, ui::Band(ui::kLeft, adsWidth));
  for (int i = 1; i <= 2; ++i) Offer<UIStoreItemBox_FrontAds>(ads, Numbered("AdSlot", i), "icon_play", theme::kSpecial);

  // Two rows share the height after one gap is taken off. With three columns that makes room for
  // the six items built below.
  const Vec2 cell(store_cards::kDailyWidth, (section.content.GetNode().Size().y - kSpacing) / 2);
  const auto items = section.content.Grid("RecomandItem", {.cell = cell, .spacing = Vec2(kSpacing), .columns = 3},
                                          ui::Band(ui::kRight, itemsWidth));
  for (int i = 1; i <= 6; ++i) store_cards::DailyItem(items, Numbered("DailyItem", i));
}

void BuildBoxSection(ui::Builder sections) {
  const auto section = BuildStoreSection(sections, "SpecialBox", "ui_store_boxes", RowWidth(4));
  section.panel.Add<UIStoreSpecialBox>();
  const auto row = section.content.Row("Boxes", kCardRow);
  Offer<UIStoreItemBox_Grume>(row, "GrumeBox", "coinA");
  for (int i = 1; i <= 3; ++i) Offer<StoreRandomBox>(row, Numbered("RandomBox", i), "coinC", theme::kInfo);
}

void BuildGoldAndBillSection(ui::Builder sections) {
  // Two groups of three cards, held to opposite edges, leave the extra 20 units free between them.
  const auto section = BuildStoreSection(sections, "GoldAndBill", "ui_store_goods", 2 * RowWidth(3) + kBorder);
  section.panel.Add<UIStoreGoldAndBill>();
  const auto gold = section.content.Row("Gold", kCardRow, ui::Band(ui::kLeft, RowWidth(3)));
  const auto bills = section.content.Row("Bills", kCardRow, ui::Band(ui::kRight, RowWidth(3)));
  for (int i = 1; i <= 3; ++i) {
    Offer<UIStoreItemBox_Gold>(gold, Numbered("GoldPack", i), "coinC", theme::kInfo);
    Offer<UIStoreItemBox_Bill>(bills, Numbered("BillPack", i), "");
  }
}

}  // namespace skewer
