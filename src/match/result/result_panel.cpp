/*
 * Settles a finished game and shows the player what it brought. Settle writes level and rank
 * points, records and gold as one action; SetUp then fills the screen from the members that Settle
 * left behind. In a match the canvas calls Settle early, while the match panel is still up, and
 * SetUp follows when that closes. SettledGold remembers what was recorded and paid across
 * continues, so CreditGold can be called from many places and pays only the difference. If the
 * action is undone, ShowUndone puts those figures back and redraws.
 */
#include "match/result/result_panel.h"

#include "data/data_manager.h"
#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/loading/loading_scene_ctrl.h"
#include "framework/sound/sound_manager.h"
#include "framework/text_format.h"
#include "framework/utils_class.h"
#include "gameplay/field/stage.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/pacing/level_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "match/result/caught_foods.h"
#include "match/result/game_records.h"
#include "match/result/result_canvas.h"
#include "match/result/result_widgets.h"
#include "match/scoring/in_game_match_manager.h"
#include "platform/particles.h"
#include "platform/skeleton.h"
#include "platform/ui.h"
#include "player/action.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "services/ads/ads_manager.h"
#include "services/backend/back_end_manager.h"
#include "services/backend/back_end_ranking.h"

namespace skewer {
namespace {

constexpr char kBackEntry[] = "PersonalResultPanel";
// Given for level and for rank alike, whatever the outcome.
constexpr int kPointsPerGame = 5;

// What the earlier results of a continued game have settled. It lives with the game, as each result is a new scene.
struct SettledGold final : Component {
  int gameCount = 0;
  // Whole gold of this game that the records already include.
  std::int64_t recorded = 0;
  // Gold of this game that is already in the wallet, doubling included.
  wallet::Money paid;
};

SettledGold& SettledSoFar() {
  const InGameManager& game = *InGameManager::Instance();
  SettledGold* settled = game.GetNode().Peek<SettledGold>();
  if (!settled) settled = &game.GetNode().Add<SettledGold>();
  // The exchange stores the current count and compares the old one. A continued game keeps its
  // count and so its figures; a new game starts again from zero.
  if (std::exchange(settled->gameCount, game.CurrentGameCount()) != game.CurrentGameCount()) {
    settled->recorded = 0;
    settled->paid = {};
  }
  return *settled;
}

UserInfoData& Profile() { return Game().UserManager().m_UserInfoData; }

}  // namespace

void UIReslutPanel::OnStart() {
  // SetUp may run before the start, and the panel must then stay visible.
  if (!m_isSetUp) GetNode().SetActive(false);
}

void UIReslutPanel::InitPanel() {
  if (std::exchange(m_bInitalized, true)) return;
  m_CombackToLobbyBtn->onClick.Subscribe(this, &UIReslutPanel::OnClickComBackToLobby);
  m_ContinueBtn->onClick.Subscribe(this, &UIReslutPanel::OnClickInGameContinue);
  m_WatchRewardAdBtn->onClick.Subscribe(this, &UIReslutPanel::OnClickReceiveDouble);
  m_DropRigel->onComplete.Subscribe(this, [this](const std::string&) { OnComplateAni(); });
}

void UIReslutPanel::OnComplateAni() { m_DropRigel->SetAnimation(0, "idle", true); }

void UIReslutPanel::SetUp() {
  if (std::exchange(m_isSetUp, true)) return;
  GameManager& game = Game();
  InitPanel();
  GetNode().SetActive(true);
  game.InputManager().AddCallBack(kBackEntry, {this, [this] { OnClickComBackToLobby(); }}, 2);
  game.SoundManager().PlayBGMSound("Tavvel_BGM_GameOver", false);
  game.PREV_GAME_MODE = game.GAME_MODE;
  game.m_bReturnSelectMap = InMatch();

  // Does its work here for a single game; in a match it has already run and returns at once. It
  // must come before the calls below, which read its results.
  Settle();
  ShowProgress();
  m_BonusNumber->GetNode().SetActive(InMatch());
  // A match cannot be continued, so its prize is recorded in one go.
  m_ContinueBtn->GetNode().SetActive(!InMatch() && InGameManager::Instance()->CanContiue());
  const ScoreAndComboManager& keeper = InGameManager::Instance()->LocalStage().ScoreCenter();
  ShowNumbers(m_shownScore, keeper.m_iCurrentBestCombo);
  m_caughtFoods->Show(keeper.Catches());
  ShowRewards();
  // Set last: from here on ShowUndone has a filled screen to correct.
  m_isShown = true;
}

void UIReslutPanel::Settle() {
  if (std::exchange(m_isSettled, true)) return;
  // The records of the game and its gold are one action, so the gold on the screen is the player's at once.
  PlayerAction action;
  // Copied into the callback before anything changes, because SettleSoloGame and CreditGold
  // overwrite both figures.
  const SettledGold& settled = SettledSoFar();
  action.OnUndone({this, [this, recorded = settled.recorded, paid = settled.paid] { ShowUndone(recorded, paid); }});
  m_addLevelPoint = m_addRankPoint = kPointsPerGame;
  // Taken before the points are added, so that ShowProgress can tell a promotion by comparing.
  m_level = Profile().level;
  m_rank = Profile().rank;
  UpdateUserInfoData();

  const ScoreAndComboManager& keeper = InGameManager::Instance()->LocalStage().ScoreCenter();
  // The two WithBonus calls below use the factors that this reads.
  ReadAccessoryBonus();
  m_MaxCombo = results::WithBonus(keeper.m_iCurrentBestCombo, m_fBonusCombo);
  m_MaxScore = results::WithBonus(keeper.m_iCurrentScore, m_fBonusScore);

  // A single game shows the plain score of the stage. A match replaces it with the match score,
  // bonuses included.
  m_shownScore = keeper.m_iCurrentScore;
  if (InMatch()) {
    m_shownScore = SettleMatch(keeper);
  } else {
    SettleSoloGame(keeper);
  }
  m_bScoreNewRecord = results::RaiseBestScore(m_MaxScore);
  // Adds to the flag instead of replacing it, because RecordSoloGame may already have reported a
  // new combo.
  m_bComboNewRecord |= results::RaiseBestCombo(m_MaxCombo);
  Game().UserManager().SaveMatchData();
  // Still inside the action, so the gold is kept or undone together with the records.
  CreditGold();
}

// Nothing of this result was kept: the screen shows the records as they are, and offers no double of gold that the
// player does not have.
void UIReslutPanel::ShowUndone(std::int64_t recorded, const wallet::Money& paid) {
  SettledGold& settled = SettledSoFar();
  settled.recorded = recorded;
  settled.paid = paid;
  // Equal to what was paid, so later calls of CreditGold, on leaving or in the background, add
  // nothing.
  m_AddGold = paid;
  m_addLevelPoint = m_addRankPoint = 0;
  // Also keeps the redraw below from playing the confetti a second time.
  m_bScoreNewRecord = m_bComboNewRecord = false;
  m_rewardItems.clear();
  m_rewardAmounts.clear();
  m_undone = true;
  // Told at once when the commit was local, before anything was shown.
  if (!m_isShown) return;
  ShowProgress();
  const ScoreAndComboManager& keeper = InGameManager::Instance()->LocalStage().ScoreCenter();
  ShowNumbers(m_shownScore, keeper.m_iCurrentBestCombo);
  ShowRewards();
}

void UIReslutPanel::ShowRewards() {
  m_UIResultReward->SetUp(m_rewardItems, m_rewardAmounts);
  if (m_undone) m_UIResultReward->SetEmptyNote("result_reward_undone");
  m_WatchRewardAdBtn->SetInteractable(m_AddGold > 0);
  // After an undone continue m_AddGold may still hold the gold of the earlier result, so the check
  // above is not enough to withdraw the offer.
  if (m_undone) m_WatchRewardAdBtn->GetNode().SetActive(false);
}

void UIReslutPanel::UpdateUserInfoData() {
  // Settle has just set both amounts to 5, so neither check stops it there.
  if (m_addLevelPoint == 0) return;
  results::AddLevelPoints(m_addLevelPoint);
  if (m_addRankPoint == 0) return;
  results::AddRankPoints(m_addRankPoint);
  Game().UserManager().SaveUserInfo();
}

void UIReslutPanel::ReadAccessoryBonus() {
  const UserItemData& accessory = *Profile().EquipAccItem;
  // Without a row for this item and level the bonuses keep their initial values. EquipAccItem
  // itself must not be null.
  if (const AccLevelPerData* row = Game().DataManager().GetAccLevelData(accessory.id, accessory.level)) {
    m_fBonusCombo = static_cast<float>(row->bonus_combo);
    m_fBonusScore = static_cast<float>(row->bonus_score);
  }
}

void UIReslutPanel::SettleSoloGame(const ScoreAndComboManager& keeper) {
  m_AddGold = results::GoldForScore(keeper.m_iCurrentScore);
  // No gold adds no entry, so the reward list stays empty.
  if (m_AddGold > 0) AddReward(Game().DataManager().GetGoodsGoldData(), m_AddGold.ToDouble());

  const std::int64_t earned = m_AddGold.Whole();
  // The score runs on through a continue, so the gold covers the whole game. If 30 was recorded
  // and the total is now 50, only 20 is added.
  const std::int64_t earnedBefore = std::exchange(SettledSoFar().recorded, earned);
  m_BestStageLevel = InGameManager::Instance()->LevelManager().m_CurrentLevel;
  m_bComboNewRecord = results::RecordSoloGame(earned - earnedBefore, m_MaxCombo, m_BestStageLevel);
}

int UIReslutPanel::SettleMatch(const ScoreAndComboManager& keeper) {
  const InGameMatchManager& match = InGameManager::Instance()->InGameMatchManager();
  // What the match added to the stage's score: 1200 against 1000 shows 200, and a lower match
  // score shows 0.
  m_BonusNumber->SetNumber(FormatScore(std::max(match.m_iMyScore - keeper.m_iCurrentScore, 0)));

  const results::MatchPrize prize =
      results::RecordMatch(Game().GAME_MODE, *Game().CurMatchMapData, static_cast<results::Outcome>(match.WinIdx),
                           match.m_iMyScore, m_MaxCombo);
  m_AddGold = prize.gold;
  AddReward(Game().DataManager().GetGoodsGrumeData(), prize.shownGrumePoints);
  AddReward(Game().DataManager().GetGoodsGoldData(), m_AddGold.ToDouble());
  return match.m_iMyScore;
}

// The short form, as the map cards show their prizes; less than one reads 0 rather than nothing.
void UIReslutPanel::AddReward(const ItemDataBase* goods, double amount) {
  // The two lists run in parallel, so an item and its amount are always added together.
  m_rewardItems.push_back(goods);
  m_rewardAmounts.push_back(std::abs(amount) < 1 ? "0" : UtilsClass::DoubleToString(amount));
}

void UIReslutPanel::ShowProgress() {
  const DataManager& tables = Game().DataManager();
  const UserInfoData& profile = Profile();
  const auto show = [](UIResultLevel& gauge, int step, int points, int fullPoints, int added) {
    gauge.SetLevel(fmt::format("Lv. {}", step));
    // Converted before dividing, since 15 / 20 in whole numbers would give 0 instead of 0.75. The
    // table's maximum must not be zero.
    gauge.SetGaugeAmount(static_cast<float>(points) / static_cast<float>(fullPoints));
    gauge.SetAddAmount(static_cast<float>(added));
  };

  if (const FoodItemData* food = tables.GetFoodData(profile.iconID)) {
    m_ResultLevel->SetIcon(food->icon_name);
    m_DropRigel->SetSkins(food->rigel_skin_names);
  }
  if (const LevelTable* level = tables.GetLevelData(profile.level)) {
    show(*m_ResultLevel, profile.level, profile.levelPoint, level->level_point_max, m_addLevelPoint);
  }
  if (const RankTable* rank = tables.GetRankData(profile.rank)) {
    m_ResultRank->SetIcon(rank->icon_name);
    show(*m_ResultRank, profile.rank, profile.rankPoint, rank->rank_point_max, m_addRankPoint);
  }
  // After an undone action the profile is back at the old level, so no promotion shows.
  m_ResultLevel->ShowPromotion(profile.level > m_level);
  m_ResultRank->ShowPromotion(profile.rank > m_rank);
}

void UIReslutPanel::ShowNumbers(int score, int combo) {
  const auto show = [](UIResultNumber& number, int value, float bonus, bool newRecord) {
    number.SetUp();
    number.SetNumber(FormatScore(value));
    number.SetBonus(fmt::format("{}", bonus));
    number.ShowNewRecord(newRecord);
  };
  show(*m_ScoreNumber, score, m_fBonusScore, m_bScoreNewRecord);
  show(*m_ComboNumber, combo, m_fBonusCombo, m_bComboNewRecord);
  // A match's score includes bonuses that the record leaves out, so the two cannot be compared.
  m_bestScoreText->GetNode().SetActive(!InMatch());
  // Read after Settle has raised it, so a new record appears here as the best score.
  const double best = Game().UserManager().m_UserMatchData.maxScore;
  m_bestScoreText->text = Localize("result_best", FormatScore(static_cast<std::int64_t>(best)));

  if (!m_bScoreNewRecord && !m_bComboNewRecord) return;
  m_confetti->Play();
  PlayEffect("UI_Popup_Perfect");
}

void UIReslutPanel::OfferVideo(void (UIReslutPanel::*onAnswer)(bool)) {
  PlayClick();
  AdsManager& ads = Game().Ads();
  // Subscribes only if a video was really shown, and offers none once the player is leaving.
  if (!m_leaving && ads.ShowRewardedAD()) ads.OnReceiveReward.Subscribe(this, onAnswer);
}

void UIReslutPanel::OnClickInGameContinue() { OfferVideo(&UIReslutPanel::InGameContinue_RewardADCallBack); }

void UIReslutPanel::InGameContinue_RewardADCallBack(bool rewarded) {
  // The order matters: m_leaving is set only for a rewarded video, so a cancelled one leaves the
  // buttons working.
  if (!rewarded || std::exchange(m_leaving, true)) return;
  Game().InputManager().RemoveCallBack(kBackEntry);
  LoadingSceneCtrl::UnLoadScene(kResultSceneName);
  // The next result comes in a new scene with a new panel; SettledGold on the game's node carries
  // the figures over.
  InGameManager::Instance()->InGameContinue();
}

void UIReslutPanel::OnClickReceiveDouble() { OfferVideo(&UIReslutPanel::ReceiveDouble_RewardADCallBack); }

void UIReslutPanel::ReceiveDouble_RewardADCallBack(bool rewarded) {
  if (!rewarded || m_undone) return;
  // Doubles the total, and CreditGold pays the rest: with 50 already paid, 100 adds another 50.
  m_AddGold = m_AddGold * 2;
  CreditGold();
  // The doubled gold reads as a plain whole number.
  m_UIResultReward->SetItemAmountRefrash(Game().DataManager().GetGoodsGoldData(), std::to_string(m_AddGold.Whole()));
  m_WatchRewardAdBtn->GetNode().SetActive(false);
  // After doubling, 100 counts as paid, so a continued game worth 80 in all would bring nothing
  // more.
  m_ContinueBtn->GetNode().SetActive(false);
  PlayEffect("Coin_Collect");
}

void UIReslutPanel::OnClickComBackToLobby() {
  // Button and back key both come here, and the flag lets only the first of them load the lobby.
  if (std::exchange(m_leaving, true)) return;
  Game().InputManager().RemoveCallBack(kBackEntry);
  if (Game().m_bIsUseBackendData) Game().BackEndManager().BackEndRank->PushMatchRecord();
  // Pays whatever is still open before the scene goes; usually Settle has paid it all.
  CreditGold();
  LoadingSceneCtrl::LoadScene(kLobbySceneName);
}

void UIReslutPanel::CreditGold() {
  wallet::Money& paid = SettledSoFar().paid;
  // The exchange marks the new total as paid and returns the old one, so the wallet gets the
  // difference: 50 after 30 adds 20. A repeated call finds both equal and does nothing.
  if (m_AddGold > paid) wallet::Add(GT_GOLD, m_AddGold - std::exchange(paid, m_AddGold));
}

void UIReslutPanel::OnBackground(bool inBackground) {
  // The system may end an application in the background without notice, so nothing is left unpaid.
  if (inBackground) CreditGold();
}

}  // namespace skewer
