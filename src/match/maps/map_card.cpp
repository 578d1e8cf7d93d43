/*
 * Fills a map card from a row of the map table and the player's saved progress, and answers its
 * buttons. SetMatchMap is the way in: it wires the buttons once, keeps the map, writes the texts
 * and pictures, picks the locked or the open face and draws the gauge. Unlocking and claiming
 * change the progress in memory at once, while the card is redrawn when the save has reported
 * back. OnFrame rocks the medal while a prize waits.
 */
#include "match/maps/map_card.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils_class.h"
#include "lobby/frame/lobby_panel.h"
#include "match/matchmaking/lobby_network.h"
#include "platform/animator.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "player/action.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "ui/common/goods/goods_counters.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {
namespace {

// An entry for a map's id means that the player has opened that map.
UserMatchMapData& OpenMaps() { return Game().UserManager().m_UserMatchMapData; }

void TellTooExpensive() { LobbyPopups().UILobbyNotificationPopup().ShowMessage("notification_purchase_fail_goods"); }

}  // namespace

void UIMatchMapCard::Init() {
  if (std::exchange(m_bInialized, true)) return;
  m_JoinBtn->onClick.Subscribe(this, &UIMatchMapCard::OnClickJoinBtn);
  m_UnLockBtn->onClick.Subscribe(this, &UIMatchMapCard::OnClickUnLockButton);
  m_ThophyRewardBtn->onClick.Subscribe(this, &UIMatchMapCard::OnClickThrophyReward);
  // Reads the field when the language changes, not now, so the card redraws the map it holds by
  // then.
  LanguageManager::Instance()->onLanguageChanged.Subscribe(this, [this] { SetMatchMap(m_MatchMapData); });
}

void UIMatchMapCard::SetMatchMap(const skewer::MatchMapData* map) {
  if (!map) return;
  Init();
  // Has to come before the calls below, which read the map from this field without a null check.
  m_MatchMapData = map;
  ShowTexts();

  m_SignImage->sprite = LobbySprite(map->sign_open_sprite_name);
  // The unlocking animates this scale between 0 and 1.3, and one that was cut short could leave
  // the sign at a wrong size.
  m_SignImage->GetNode().SetScale(1);
  m_view->sprite = ResourcesManager::Instance()->GetSprite(RS_BACKGROUND, map->icon_name);
  if (const ItemDataBase* medal = Game().DataManager().GetMedalData(map->trophy_target_id)) {
    m_MedalImage->sprite = m_lockedMedal->sprite = IconSprite(medal->icon_name);
  }
  OpenMaps().Find(map->id) ? SetUnLock() : SetLock();
  ShowProgress();
}

void UIMatchMapCard::ShowTexts() {
  const skewer::MatchMapData& map = *m_MatchMapData;
  m_TitleText->text = Localize(map.textcode_name);
  m_InfoText->text = Localize(map.textcode_explain);
  m_JoinGoldText->text = UtilsClass::DoubleToString(map.entrance_fee);
  m_GoldRewardText->text = m_lockedPrizeText->text = UtilsClass::DoubleToString(map.victory_reward_gold);
  m_MedalRewardText->text = Localize("name_medal_prize") + " " + UtilsClass::DoubleToString(map.reward_gold);
  m_NeedGrumePointText->text = fmt::format("{}", map.trophy_need_grume_point);
  m_WinGrumeValueText->text = fmt::format("+{}", map.victory_reward_grume_point);
  m_LoseGrumeValueText->text = fmt::format("{}", map.defeat_reward_grume_point);

  const OwnedItem medals = belongings::Find(map.trophy_target_id);
  m_MedalCountText->text = medals ? "x" + UtilsClass::DoubleToString(medals->count) : "x 0";
}

void UIMatchMapCard::ShowLock(bool locked) {
  m_bIsLock = locked;
  m_LockPanel->SetActive(locked);
  m_UnLockPanel->SetActive(!locked);
}

bool UIMatchMapCard::HasFullGauge() const {
  const UserMatchMapDetailData* entry = OpenMaps().Find(m_MatchMapData->id);
  return entry && m_MatchMapData->trophy_need_grume_point <= entry->Point;
}

void UIMatchMapCard::ShowProgress() {
  const double needed = m_MatchMapData->trophy_need_grume_point;
  const UserMatchMapDetailData* entry = OpenMaps().Find(m_MatchMapData->id);
  const int points = entry ? entry->Point : 0;
  m_bCanReceiveReward = HasFullGauge();

  // With 120 needed, 30 points fill 0.25 and 150 stop at 1. A map that needs 0 gets an empty bar
  // instead of a division by zero.
  m_MatchMapGrumeGaugeImage->fillAmount = needed > 0 ? static_cast<float>(std::min(points / needed, 1.0)) : 0;
  m_MatchMapGrumeGaugeText->text = fmt::format("{}/{}", points, static_cast<int>(needed));
  m_RedDotImage->SetActive(m_bCanReceiveReward);
  m_LightImage->SetActive(m_bCanReceiveReward);
  // OnFrame stops turning the medal once the flag is off, which would leave it tilted.
  if (!m_bCanReceiveReward) m_MedalImage->GetNode().SetRotation(0);
}

void UIMatchMapCard::OnClickJoinBtn() {
  if (!m_MatchMapData) return;
  // The fee is checked here but not taken.
  if (!wallet::CanAfford(GT_GOLD, m_MatchMapData->entrance_fee)) return TellTooExpensive();
  // Set before the search starts, because LobbyNetwork dereferences it to find or create a room.
  Game().CurMatchMapData = m_MatchMapData;
  Preferences::SetInt(kLastMapPreference, m_MatchMapData->id);
  Lobby().LobbyNetwork().OnClick_StartMatch();
}

void UIMatchMapCard::OnClickUnLockButton() {
  const skewer::MatchMapData* map = m_MatchMapData;
  // Open already, while the card waits for the save to show it.
  if (!map || OpenMaps().Find(map->id)) return;
  PlayerAction action;
  if (!wallet::Charge(action, {{GT_GRUME_POINT, map->trophy_need_grume_point}})) {
    return TellTooExpensive();
  }
  // Entered before the save is back, so that another click meanwhile stops at the check above and
  // does not pay twice.
  OpenMaps().MatchMapList.push_back({.MapID = map->id});
  Game().UserManager().SaveUserMatchMapData();
  action.OnSaved({this, [this, map] { ShowUnlocked(*map); }});
}

// Takes the map as an argument because the card may have been given another one during the save.
// SetMatchMap puts it back and shows the open face, whose sign the animation scales.
void UIMatchMapCard::ShowUnlocked(const skewer::MatchMapData& unlocked) {
  const skewer::MatchMapData* map = &unlocked;
  SetMatchMap(map);
  m_Animator->SetEnabled(true);
  PlayEffect("Item_Upgrade");
  RefreshGoodsCounters();
  LobbyPopups()
      .UILobbyNotificationPopup()
      .ShowNoticePopup(Localize(map->textcode_name) + "\n" + Localize("ui_noti_map_open"))
      .ShowNoticeOkFunc()
      .ShowCloseFunc();
}

void UIMatchMapCard::OnClickThrophyReward() {
  // The card shows the gauge as the last save left it, and one that is on its way may have emptied it already.
  if (!m_bCanReceiveReward || !HasFullGauge()) return;
  PlayerAction action;
  wallet::Add(GT_GOLD, m_MatchMapData->reward_gold);
  if (UserMatchMapDetailData* entry = OpenMaps().Find(m_MatchMapData->id)) {
    // Takes off one full gauge and keeps the rest: 130 points with 100 needed leave 30.
    entry->Point = std::max(entry->Point - static_cast<int>(m_MatchMapData->trophy_need_grume_point), 0);
    Game().UserManager().SaveUserMatchMapData();
  }
  // The gain is shown after a successful save, but the gauge is redrawn either way.
  action.OnDurable({this, [this](bool saved) {
                      if (saved) ShowGoodsGain(GT_GOLD);
                      ShowProgress();
                    }});
}

void UIMatchMapCard::OnFrame() {
  if (m_bIsLock || !m_bCanReceiveReward) return;
  if (m_bIngCoolTime) {
    m_fCurRotationCoolTime += Time::Delta();
    if (m_fCurRotationCoolTime < m_fRotationCoolTimeLength) return;
    m_bIngCoolTime = false;
  }

  Node& medal = m_MedalImage->GetNode();
  m_fCurRotationTime += Time::Delta();
  if (m_fCurRotationTime >= m_fRotationTimeLength) {
    m_fCurRotationTime = 0;
    m_bReduce = !m_bReduce;
    // After a rest the counter starts at 0, so with a limit of 5 the sixth swing ends the run.
    if (++m_iCurRotaionCycle > m_iRotaionCycle) {
      m_iCurRotaionCycle = 0;
      m_fCurRotationCoolTime = 0;
      m_bIngCoolTime = true;
      return medal.SetRotation(0);
    }
  }
  const float swing = m_fCurRotationTime / m_fRotationTimeLength;
  // One swing goes from the maximum to the minimum and the next one back, so the angle does not
  // jump. Between 12 and -12, a quarter of the way gives 6, or -6 on the way back.
  medal.SetRotation(std::lerp(m_fRotationZMax, m_fRotationZMin, m_bReduce ? 1 - swing : swing));
}

void UIMatchMapCard::OnDisable() {
  if (m_Animator) m_Animator->SetEnabled(false);
}

}  // namespace skewer
