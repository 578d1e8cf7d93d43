#include "player/action.h"

#include "framework/game_manager.h"
#include "player/user_manager.h"

namespace skewer {

PlayerAction::PlayerAction() { Game().UserManager().OpenAction(); }

PlayerAction::~PlayerAction() { Game().UserManager().CloseAction(); }

void PlayerAction::Settle(std::string receipt) { Game().UserManager().m_action.receipts.push_back(std::move(receipt)); }

void PlayerAction::OnDurable(Completion<bool> done) { Game().UserManager().m_action.onDurable = std::move(done); }

}  // namespace skewer
