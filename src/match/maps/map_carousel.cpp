/*
 * Runs a row of map cards that can be dragged, turned with the wheel or tapped. SetUp wires the
 * cards, fills them from the map table and picks a target. From then on OnFrame measures how far
 * the cards are from the middle, enlarges the nearest and, unless a drag is going on, moves the
 * row towards the target or else the nearest card. A new drag drops the target, so that the row
 * settles where it is let go.
 */
#include "match/maps/map_carousel.h"

#include "data/data_manager.h"
#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/inventory/inven_popup.h"
#include "match/maps/map_card.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "player/user_manager.h"
#include "ui/common/language_text.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {
namespace {

constexpr char kBackEntry[] = "MatchMapCarousel";
constexpr int kFirstMapId = 300000;
constexpr float kChosenScale = 1.35f;
// Both rates are shares of the remaining way per second: a frame of 0.02 s covers 0.1 of it for
// the row and 0.36 for the size.
constexpr float kGlideRate = 5;
constexpr float kGrowRate = 18;

bool HasSkillEquipped() {
  const auto& slots = Game().UserManager().m_UserInfoData.EquipSkillItemArr;
  return std::ranges::any_of(slots, [](const OwnedItem& skill) { return skill && skill->id > 0; });
}

}  // namespace

void UIGameModeSubSelectPanel::InitPanel() {
  if (std::exchange(m_bInitalized, true)) return;
  // Cards that are in the row already come first in the list; FillCards adds more if the table has
  // more maps.
  for (const auto& card : panel->FindAllBelow<UIMatchMapCard>(Search::All)) AddCard(*card);
  m_backButton->onClick.Subscribe(this, &UIGameModeSubSelectPanel::OnClickBackButton);
  m_scrollView->onBeginDrag.Subscribe(this, &UIGameModeSubSelectPanel::OnBeginDrag);
  m_scrollView->onEndDrag.Subscribe(this, &UIGameModeSubSelectPanel::OnEndDrag);
  // Counts on from a target that is still being approached, so quick notches add up: two of them
  // from card 1 aim at card 3.
  m_scrollView->onWheel.Subscribe(
      this, [this](float notches) { GlideTo((bTargetMove ? targetIdx : minButtonNum) + (notches > 0 ? -1 : 1)); });
}

void UIGameModeSubSelectPanel::AddCard(UIMatchMapCard& card) {
  // The size before the card is added is its index, which the click handler keeps, so the list
  // must not be reordered.
  const int idx = static_cast<int>(m_MatMapCardList.size());
  m_MatMapCardList.push_back(card);
  card.GetNode().SetName("MapCard" + std::to_string(idx + 1));
  card.GetNode().Add<ui::Button>().onClick.Subscribe(this, [this, idx] { GlideTo(idx); });
}

void UIGameModeSubSelectPanel::ShowPanel() {
  GetNode().SetActive(true);
  SetUp();
}

void UIGameModeSubSelectPanel::HidePanel() {
  ClearTarget();
  GetNode().SetActive(false);
}

void UIGameModeSubSelectPanel::OnDisable() {
  // A drag that is cut short here may not report its end, and the row would not glide when it is
  // shown again.
  EndDrag();
  if (const auto game = GameManager::Instance()) game->InputManager().RemoveCallBack(kBackEntry);
}

void UIGameModeSubSelectPanel::SetUp() {
  InitPanel();
  Game().InputManager().AddCallBack(kBackEntry, {this, [this] { OnClickBackButton(); }}, 1);
  if (!m_bOnceSetUp) FillCards();
  const bool withSkills = Game().GAME_MODE == GM_MATCH_SKILL;
  m_modeText->SetupText(withSkills ? "name_lobby_skill" : "name_lobby_agility");
  if (withSkills && !HasSkillEquipped()) RemindOfSkills();
  MovePrevMatchMap();
}

void UIGameModeSubSelectPanel::FillCards() {
  const auto& maps = Game().DataManager().serializableMatchMapDataDatas.datas;
  while (m_MatMapCardList.size() < maps.size()) AddCard(Instantiate(CardPrefabs, *panel).Get<UIMatchMapCard>());
  // The cards keep these pointers, so the table must stay where it is in memory.
  for (std::size_t i = 0; i < maps.size(); ++i) m_MatMapCardList[i]->SetMatchMap(&maps[i]);
  ui::RebuildLayout(*panel);
}

void UIGameModeSubSelectPanel::RemindOfSkills() {
  LobbyPopups()
      .UILobbyNotificationPopup()
      .ShowNoticePopup(Localize("ui_noti_mounting_skill"))
      .ShowNoticeOkFunc({this, [this] { SendEquipPopup(); }}, Localize("name_mounting03"))
      .ShowCloseFunc();
}

void UIGameModeSubSelectPanel::SendEquipPopup() {
  Inventory().ChooseSkillTab();
  Lobby().UILobbyBottom().OnClickMainBtn(true, LobbyMainButton::Refrigerator);
}

void UIGameModeSubSelectPanel::OnClickBackButton() { Lobby().UILobbyBottom().OnClickMainBtn(LobbyMainButton::Play); }

void UIGameModeSubSelectPanel::MovePrevMatchMap() {
  const MatchMapData* current = Game().CurMatchMapData;
  // A map chosen in this session goes before the saved id. With neither, the first id is the
  // default, and that one sets no target.
  const int mapId = current ? current->id : Preferences::GetInt(kLastMapPreference, kFirstMapId);
  if (mapId == kFirstMapId) return ClearTarget();
  for (int i = 0; i < std::ssize(m_MatMapCardList); ++i) {
    const MatchMapData* map = m_MatMapCardList[i]->MatchMapData();
    if (map && map->id == mapId) return GlideTo(i);
  }
}

void UIGameModeSubSelectPanel::GlideTo(int idx) {
  // An index beyond either end is ignored, so a wheel turned past the last card leaves the target
  // as it was.
  if (idx < 0 || idx >= std::ssize(m_MatMapCardList)) return;
  bTargetMove = true;
  targetIdx = idx;
}

void UIGameModeSubSelectPanel::ClearTarget() {
  bTargetMove = false;
  targetIdx = 0;
}

void UIGameModeSubSelectPanel::OnBeginDrag() {
  ClearTarget();
  StartDrag();
}

void UIGameModeSubSelectPanel::CheckDistance() {
  distReposition.clear();
  for (const auto& card : m_MatMapCardList) {
    distReposition.push_back(center->WorldPosition().x - card->GetNode().WorldPosition().x);
  }
}

void UIGameModeSubSelectPanel::OnFrame() {
  if (m_MatMapCardList.empty()) return;
  CheckDistance();
  const auto nearest = std::ranges::min_element(distReposition, {}, [](float offset) { return std::abs(offset); });
  minButtonNum = static_cast<int>(nearest - distReposition.begin());

  // Capped at 1, because a frame of 0.1 s would give 1.8 and overshoot the size.
  const float growth = std::min(Time::Delta() * kGrowRate, 1.0f);
  for (int i = 0; i < std::ssize(m_MatMapCardList); ++i) {
    Node& card = m_MatMapCardList[i]->GetNode();
    card.SetScale(std::lerp(card.Scale().x, i == minButtonNum ? kChosenScale : 1.0f, growth));
    m_MatMapCardList[i]->OnOffSelectImage(i == minButtonNum);
  }
  if (!dragging) LerpToBttn(RestingPlace(bTargetMove ? targetIdx : minButtonNum));
}

// With the row at -200, the middle at 500 and the card at 420, the row has to move by 80, to -120.
// The result stays the same during a glide, since the card moves along with the row.
float UIGameModeSubSelectPanel::RestingPlace(int idx) const {
  const float toCentre = center->WorldPosition().x - m_MatMapCardList[idx]->GetNode().WorldPosition().x;
  return panel->Position().x + toCentre;
}

void UIGameModeSubSelectPanel::LerpToBttn(float position) {
  const Vec2 from = panel->Position();
  panel->SetPosition({std::lerp(from.x, position, std::min(Time::Delta() * kGlideRate, 1.0f)), from.y});
}

void UIGameModeSubSelectPanel::MoveContent(int idx) {
  if (idx < 0 || idx >= std::ssize(m_MatMapCardList)) return;
  panel->SetPosition({RestingPlace(idx), panel->Position().y});
}

}  // namespace skewer
