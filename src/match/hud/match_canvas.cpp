#include "match/hud/match_canvas.h"

#include "framework/game_manager.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/hud/dangerous_effect_ui.h"
#include "gameplay/hud/ui_in_game_manager.h"
#include "gameplay/in_game_manager.h"
#include "match/hud/match_multiple_panel.h"
#include "match/hud/player_panel.h"
#include "match/network/versa_network_manager.h"
#include "match/skills/skill_panel.h"
#include "platform/multiplayer.h"
#include "platform/ui/label.h"
#include "ui/common/punch.h"

namespace skewer {
namespace {

// The keeper of the clock sends it every second, and a client pings the relay as often.
constexpr float kSilenceShown = 2.5f;

// Whether anything says that the rival's play is not coming through: the relay has not heard it for a while, or this
// side has not heard the relay, or the master's clock, for as long.
bool IsRivalSilent(InGameManager& game) {
  if (Versa().WithBot()) return false;
  const MultiplayerClient& client = Multiplayer();
  if (client.SecondsSinceRelayHeard() > kSilenceShown) return true;
  for (const RoomMember& member : client.Members()) {
    if (member.id != client.LocalMemberId() && client.IsMemberQuiet(member.id)) return true;
  }
  return !client.IsMasterClient() && game.InGameTimeManager().SecondsSinceClockHeard() > kSilenceShown;
}

}  // namespace

UIInGameMatchCanvas& MatchHud() { return UIInGameManager::Instance()->UIInGameMatchCanvas(); }

UIInGamePlayerPanel& UIInGameMatchCanvas::PlayerInGamePanel() { return GetNode().FindOnce(m_UIInGamePlayerPanel); }
UIInGamePlayerPanel& UIInGameMatchCanvas::UIInGameEnermyPanel() { return GetNode().FindOnce(m_UIInGameEnermyPanel); }
UIInGameSkillPanel& UIInGameMatchCanvas::UIInGameSkillPanel() { return GetNode().FindOnce(m_UIInGameSkillPanel); }
UIInGameMatchMutiplePanel& UIInGameMatchCanvas::UIInGameMatchMutiplePanel() {
  return GetNode().FindOnce(m_UIInGameMatchMutiplePanel);
}
DangerousEffectUI& UIInGameMatchCanvas::DangerousEffectUI() { return GetNode().FindOnce(m_DangerousEffectUI); }

void UIInGameMatchCanvas::OnStart() {
  if (Game().GAME_MODE != GM_SINGLE) SetUp();
}

void UIInGameMatchCanvas::SetUp() {
  PlayerInGamePanel().Setup(Versa().m_MyPlayerInGameData.get());
  UIInGameEnermyPanel().Setup(Versa().m_EnermyPlayerInGameData.get());
  DangerousEffectUI().InActiveDangerousEffect();
}

void UIInGameMatchCanvas::SetMatchLevel(std::string level) {
  m_LevelText->text = std::move(level);
  Punch::Play(m_LevelText->GetNode());
}

void UIInGameMatchCanvas::OnFrame() {
  if (const Ref<InGameManager> game = InGameManager::Instance()) {
    // A time skill can take the clock below zero for the moment before the master ends the match.
    m_TimeText->text = std::to_string(std::max(0, static_cast<int>(game->InGameTimeManager().CurrentTime())));
    // The master's first time comes a second after the start.
    if (!game->IngInGame()) {
      m_fPlayingSince = -1;
    } else if (m_fPlayingSince < 0) {
      m_fPlayingSince = Time::RealNow();
    }
    const bool waiting =
        m_fPlayingSince >= 0 && Time::RealNow() - m_fPlayingSince > kSilenceShown && IsRivalSilent(*game);
    if (m_WaitingSign->IsActive() != waiting) m_WaitingSign->SetActive(waiting);
  }
  m_LevelGlowTR->Rotate(m_fGlowRotaionSpeed * Time::Delta());
}

}  // namespace skewer
