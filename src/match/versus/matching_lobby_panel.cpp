/*
 * Counts down to the start of a match on the master's clock. The master sends each new whole
 * second to the other client, which shows it and sets its own clock by it, so that it can carry on
 * as master. When the time is up, RPC_StartInGame starts the game on both sides and unloads this
 * screen.
 */
#include "match/versus/matching_lobby_panel.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/loading/loading_scene_ctrl.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils_class.h"
#include "gameplay/in_game_manager.h"
#include "match/network/versa_network_manager.h"
#include "match/network/view_ids.h"
#include "match/result/game_records.h"
#include "match/versus/match_lobby_player_card.h"
#include "platform/multiplayer.h"
#include "platform/ui.h"
#include "ui/common/goods/fly_goods_panel.h"
#include "ui/common/number_count_ctrl.h"
#include "ui/common/punch.h"

namespace skewer {
namespace {

// By then the fees have flown into the pot.
constexpr float kPotRollDelay = 1.5f;
constexpr int kTickingSeconds = 3;

}  // namespace

void UIMatchingLobbyPanel::OnStart() {
  m_VersaView = GetNode().Add<NetworkView>(view_id::kVersus);
  m_VersaView->OnFromMaster("RPC_SetMatchingTime", this, &UIMatchingLobbyPanel::RPC_SetMatchingTime);
  m_VersaView->OnFromMaster("RPC_StartInGame", this, &UIMatchingLobbyPanel::RPC_StartInGame);
  Multiplayer().onMasterClientSwitched.Subscribe(this, &UIMatchingLobbyPanel::OnMasterClientSwitched);

  m_CardList = GetNode().FindAllBelow<UIMatchLobbyPlayerCard>();
  const std::string& coin = Game().DataManager().GetGoodsGoldData()->icon_name;
  for (const auto& card : m_CardList) {
    m_UIFlyGoodsPanel->SetGoodsFly(card->m_GoodsFlyTR.Get(), m_CashierImage->GetNode(), coin);
  }
  Setup();
  // Setup has made the first call already, while the counter was still empty.
  After(kPotRollDelay, [this] { ShowCounter(); });
}

void UIMatchingLobbyPanel::Setup() {
  m_fCurMatchTime = 0;
  // The other client leaves this false until a second arrives from the master or it becomes master
  // itself.
  m_bMatchStart = Multiplayer().IsMasterClient();
  // Relies on the cards being found in the order in which the layout builds them, the player's
  // first.
  m_CardList.at(0)->SetUp(Versa().m_MyPlayerInGameData.get());
  m_CardList.at(1)->SetUp(Versa().m_EnermyPlayerInGameData.get());
  ShowCounter();
  // A match whose connection was lost behind the loading screen will never be played.
  if (Multiplayer().InRoom())
    results::PayEntranceFee(*Game().CurMatchMapData, Versa().MatchRelayRun(), Versa().MatchRelayToken());
}

void UIMatchingLobbyPanel::ShowCounter() {
  m_UINumberCountCtrl->SetCountAmount(UtilsClass::DoubleToString(Game().CurMatchMapData->victory_reward_gold));
}

void UIMatchingLobbyPanel::OnFrame() {
  if (!m_bMatchStart || !Multiplayer().IsMasterClient()) return;
  m_fCurMatchTime += Time::Delta();
  // The cast cuts towards zero, so all between 1 and -1 gives 0. With a length of 15 the screen
  // shows 14 just after the start, and the game is called once 16 seconds have passed.
  const int left = static_cast<int>(m_fMatchTimeLength - m_fCurMatchTime);
  if (left < 0) {
    m_VersaView->Call("RPC_StartInGame", CallTarget::All);
  } else if (left != m_PrevTime) {
    ShowSeconds(left);
    m_VersaView->Call("RPC_SetMatchingTime", CallTarget::Others, left);
  }
}

void UIMatchingLobbyPanel::ShowSeconds(int seconds) {
  m_PrevTime = seconds;
  m_CountTimeText->text = std::to_string(seconds);
  Punch::Play(m_CountTimeText->GetNode());
  if (seconds <= kTickingSeconds) PlayEffect("Count_Tick");
}

void UIMatchingLobbyPanel::OnMasterClientSwitched(const RoomMember& master) {
  // A new master counts even if no second has reached it yet, but not once the game has started.
  if (master.id == Multiplayer().LocalMemberId()) m_bMatchStart = !m_bGameStarted;
}

void UIMatchingLobbyPanel::RPC_SetMatchingTime(int seconds) {
  // Values outside the countdown would put the clock before its start or past its end.
  if (seconds < 0 || static_cast<float>(seconds) > m_fMatchTimeLength) return;
  m_bMatchStart = !m_bGameStarted;
  // Only the master's clock runs in OnFrame. With 7 of 15 seconds left this sets 8 elapsed, from
  // where a new master goes on.
  m_fCurMatchTime = m_fMatchTimeLength - static_cast<float>(seconds);
  ShowSeconds(seconds);
}

void UIMatchingLobbyPanel::RPC_StartInGame() {
  // OnFrame may send the call in more than one frame; only the first to arrive starts the game.
  if (std::exchange(m_bGameStarted, true)) return;
  m_bMatchStart = false;
  InGameManager::Instance()->StartInGame();
  PlayEffect("Count_Start");
  LoadingSceneCtrl::UnLoadScene(kVersusSceneName);
}

}  // namespace skewer
