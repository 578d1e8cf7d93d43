/*
 * Builds the store's package section and the lobby's package button, and hands their nodes to the
 * components that run them. The section has a poster with the buy button on the left, a row of
 * line cards on the right and a panel that marks the package as bought. The line cards are not
 * handed over: UIStoreRecommandPackage searches for them below its own node, so they must stay
 * under it.
 */
#include "store/packages/package_layout.h"

#include "lobby/cards/card_layout.h"
#include "store/packages/package_button.h"
#include "store/packages/package_item_card.h"
#include "store/packages/package_offer.h"
#include "store/sections/section_layout.h"
#include "store/slots/slot_layout.h"

namespace skewer {
namespace {

// The offer fills the cards it finds, so a package of six lines would show its first four.
constexpr int kLines = 4;
constexpr float kPosterWidth = 290;
constexpr float kLineWidth = 176;

void BuildLine(ui::Builder row, int number) {
  const auto node = row.Child("Line" + std::to_string(number), ui::Width(kLineWidth));
  auto& card = node.Add<UIPackageItemSlotCard>();
  card.m_frameImage = node.Image("Frame", "item_back_Large");
  card.m_iconImage = store_cards::Picture(node, ui::At(ui::kTop, Vec2(116), {0, -18}));
  card.m_ratingText = node.Label("Rating", "", theme::kLabel, ui::At(ui::kTopLeft, {32, 36}, {7, -6}));
  card.m_starTR = node.Image("Star", "star_on", ui::At(ui::kTopRight, Vec2(28), {-9, -10}));
  // The texts are stacked by hand: amount 116 to 160, name 160 to 214, description from 218. The
  // description ends 46 above the bottom, just clear of the kind, which takes 19 to 45.
  card.m_itemAmountText = node.Label("Amount", "", theme::kTitle.OneLine(), ui::Band(ui::kTop, 44, {10, 116, 10, 0}));
  card.m_itemNameText = node.Label("Name", "", theme::kBody.Sized(21), ui::Band(ui::kTop, 54, {10, 160, 10, 0}));
  card.m_itemDescText = node.Label("Description", "", theme::kBody.Sized(16).Top(), ui::Fill({12, 218, 12, 46}));
  card.m_itemTypeText = node.Label("Kind", "", theme::kTinyLabel.OneLine(), ui::Band(ui::kBottom, 26, {10, 0, 10, 19}));
}

void BuildPoster(ui::Builder content, UIStoreRecommandPackage& offer) {
  const auto poster = content.Image("Poster", "button_red", ui::Band(ui::kLeft, kPosterWidth));
  // The mask cuts the rays to the stage: they are 360 wide, the stage 290 less 5 on each side, so
  // 280.
  const auto stage = poster.Child("Stage", ui::Fill({5, 5, 5, 12})).With<Mask>();
  widgets::Sunburst(stage, "Rays", ui::At(ui::kCentre, Vec2(360), {0, 14}));
  offer.m_packageImage = stage.Image("Picture", "", ui::At(ui::kCentre, Vec2(176), {0, 8}));
  offer.m_packageNameText = poster.Label("Name", "", theme::kTitle.OneLine(), ui::Band(ui::kTop, 50, {14, 16, 14, 0}));
  // The text is left empty because the offer writes the price into the button's label.
  offer.m_purchaseButton =
      widgets::Button(poster, "BuyPackageButton", "", theme::kConfirm, ui::At(ui::kBottom, {230, 68}, {0, 20}));
}

}  // namespace

void BuildPackageSection(ui::Builder sections) {
  // Counts four spacings although four cards need three between them. The row below is narrower by
  // the fourth, which is left as the gap beside the poster.
  const float linesWidth = kLines * (kLineWidth + store_cards::kSpacing);
  const auto section = BuildStoreSection(sections, "RecommandPackage", "ui_store_package", kPosterWidth + linesWidth);
  auto& offer = section.panel.Add<UIStoreRecommandPackage>();
  BuildPoster(section.content, offer);
  const auto lines = section.content.Row("Lines", {.spacing = store_cards::kSpacing},
                                         ui::Band(ui::kRight, linesWidth - store_cards::kSpacing));
  for (int i = 1; i <= kLines; ++i) BuildLine(lines, i);

  // Placed on the panel rather than in the content, to cover poster and lines alike.
  const auto purchased = section.panel.Image("Purchased", "panel_cream", ui::Fill(), theme::kInk.WithAlpha(0.9f));
  card_parts::Tick(purchased, ui::At(ui::kCentre, Vec2(110), {0, 56}));
  offer.m_PurchasedPanelText = purchased.Label("Text", "", theme::kTitle, ui::At(ui::kCentre, {900, 100}, {0, -56}));
  // MarkPurchased switches this node on and off.
  offer.m_PurchasedTR = purchased.Hidden();
}

void BuildPackageButton(ui::Builder parent, const ui::Place& place) {
  const auto tile = widgets::MenuTile(parent, "PackageButton", "menu_offer", "", place);
  auto& button = tile.Add<UILobbyRecommandPackageButton>();
  // The tile's parts are found by name. m_pkgIdx keeps its 0, so a tap leads to the store's first
  // section.
  button.m_packageImage = tile["Icon"];
  button.m_packageNameText = tile["Label"];
}

}  // namespace skewer
