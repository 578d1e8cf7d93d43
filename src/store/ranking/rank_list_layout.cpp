/*
 * Builds the node tree of the ranking screen and connects it to the UIRankList on its root. The
 * left column holds the podium above the top cards, and the panel beside it holds the cards around
 * the player and the note. Cards and figures start with hidden content, which their own views show
 * once an entry is drawn. UIRankList hands entries out by child index, so the order in which the
 * slots are built is the order of the ranks.
 */
#include "store/ranking/rank_list_layout.h"

#include <fmt/core.h>

#include "store/ranking/rank_list.h"
#include "store/ranking/rank_views.h"
#include "ui/common/language_text.h"
#include "ui/common/scale_animations.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr float kTopCardHeight = 52;
// Three cards of 52 with 4 extra units each give 168. The well adds 8 to make 176, and its inset
// of 8 at top and bottom leaves 160, which is exactly three cards and two gaps of 2.
constexpr float kTopCardsHeight = UIRankList::kTopCount * (kTopCardHeight + 4);

// The slot stays in its list while its content is hidden, so that the others keep their places.
void BuildCard(ui::Builder slot) {
  // The view sits on the slot and not on the content, because HandOut looks for a RankEntryView on
  // each direct child of the list.
  auto& card = slot.Add<UIRankCard>();
  const auto face = slot.Image("Content", theme::kPlain.sprite).Hidden();
  card.m_contentTR = face;
  card.m_pinImage = face.Image("Pin", theme::kHighlight.sprite);
  const auto line = face.Child("Line", ui::Fill({10, 3, 18, 8}));
  const ui::TextStyle text = theme::kBody.Sized(22).OneLine().Verbatim();
  card.m_rankText = line.Label("Rank", "", text, ui::Band(ui::kLeft, 72));
  // The icon is a square 12 units smaller than the slot is high: 40 in a top card of 52, 33 in a
  // neighbour card of 45. Starting at 76, it ends at 116 at most, before the nickname at 126.
  card.m_iconImage = line.Image("Icon", "", ui::At(ui::kLeft, Vec2(slot.GetNode().Size().y - 12), {76, 0}));
  card.m_nickNameText = line.Label("NickName", "", text.Left(), ui::Fill({126, 0, 130, 0}));
  card.m_scoreText = line.Label("Score", "", text.Right(), ui::Band(ui::kRight, 124));
}

void BuildFigure(ui::Builder podium, int place) {
  // The winner stands in the middle, on the highest block.
  constexpr float kOffsets[] = {0, -196, 196};
  // Both arrays are indexed by place - 1, so place must be 1 to 3. Place 2 stands 196 to the left
  // on a block of 80. As blocks are 190 wide, 6 units stay free between neighbours, and all three
  // span 582 of the column's 600.
  constexpr float kBlockHeights[] = {100, 80, 66};
  const auto block = podium.Image(fmt::format("Place{}", place), "panel_wood",
                                  ui::At(ui::kBottom, {190, kBlockHeights[place - 1]}, {kOffsets[place - 1], 0}));
  auto& figure = block.Add<UIRankCharacter>();
  block.Image("Medal", fmt::format("place_{}", place), ui::At(ui::kCentre, Vec2(place == 1 ? 68 : 50), {0, 3}));

  const auto content = block.Child("Content", ui::At(ui::kTop, {190, 140}, {0, 134})).Hidden();
  figure.m_contentTR = content;
  const ui::Place standing = ui::At(ui::kBottom, Vec2(104));
  if (place == 1) widgets::Sunburst(content, "Rays", ui::At(ui::kBottom, Vec2(200), {0, -44}));
  // The pivot at the bottom keeps the feet in place while the scale loops.
  figure.m_CharacterImage = content.Image("Character", "", standing.Pivot(ui::kBottom)).With<UILoopScaleCtrl>();
  const auto tag = content.Image("Tag", "well_dark", ui::Band(ui::kTop, 36, {4, -4, 4, 0}));
  figure.m_UserIconImage = tag.Image("UserIcon", "", ui::At(ui::kLeft, Vec2(26), {8, 0}));
  figure.m_nicknameText = tag.Label("NickName", "", theme::kSmallLabel.OneLine().Verbatim(), ui::Fill({36, 0, 10, 0}));
}

}  // namespace

ui::Builder BuildRankList(ui::Builder parent, float roomForTabs) {
  const auto root = parent.Child("RankList");
  auto& list = root.Add<UIRankList>();
  const auto content = root.Child("Content");
  list.m_contentTR = content;

  const auto best = content.Child("Best", ui::Band(ui::kLeft, kPodiumWidth, {0, roomForTabs, 0, 0}));
  const auto podium = best.Child("Podium", ui::Fill({0, 0, 0, kTopCardsHeight + 2}));
  // The podium may hold nothing but figures, since HandOut expects a view on every child.
  for (int place = 1; place <= UIRankList::kTopCount; ++place) BuildFigure(podium, place);
  list.m_rankCharacterTR = podium;
  const auto topWell = best.Image("Well", "well_dark", ui::Band(ui::kBottom, kTopCardsHeight + 8));
  const auto top = topWell.Column("TopRanks", {.spacing = 2}, ui::Fill(8));
  for (int i = 1; i <= UIRankList::kTopCount; ++i) {
    const auto slot = top.Image(fmt::format("Top{}", i), "round_rect", ui::Height(kTopCardHeight), theme::kShade);
    BuildCard(slot);
  }
  list.m_topRankListTR = top;

  const auto panel = content.Image("Neighbourhood", "panel_paper", ui::Fill({kPodiumWidth + theme::kMargin, 0, 0, 0}));
  widgets::Text(panel, "Heading", "ui_rank_around_you", theme::kBody.OneLine(),
                ui::Band(ui::kTop, 34, {24, 12, 24, 0}));
  const auto around = panel.Column("EtcRanks", {.spacing = 1, .align = ui::kTop}, ui::Fill({18, 48, 18, 20}));
  // Four neighbours on each side and the player make 9 cards, which need 9 * 45 + 8 = 413 units of
  // height.
  for (int i = 1; i <= 2 * UIRankList::kGap + 1; ++i) BuildCard(around.Child(fmt::format("Near{}", i), ui::Height(45)));
  list.m_etcRankListTR = around;

  // The note hangs on the panel and not in the column, where it would be counted as a card.
  const auto note = widgets::EmptyNote(panel, "RankNote", "menu_ranking", "").Hidden();
  list.m_noteTR = note;
  list.m_noteText = note;
  return root;
}

}  // namespace skewer
