/*
 * Forwards a player's action to the user manager, whose m_action gathers the receipts, callbacks
 * and failure notice of whatever is open. Only the exception count belongs to the PlayerAction
 * itself.
 */
#include "player/action.h"

#include <exception>

#include "framework/game_manager.h"
#include "player/user_manager.h"

namespace skewer {

PlayerAction::PlayerAction() : m_exceptions(std::uncaught_exceptions()) { Game().UserManager().OpenAction(); }

// Compares with the count at opening, so an action opened while another exception is already
// unwinding counts as failed only if a further one leaves it.
PlayerAction::~PlayerAction() { Game().UserManager().CloseAction(std::uncaught_exceptions() > m_exceptions); }

void PlayerAction::Settle(std::string receipt) { Game().UserManager().m_action.receipts.push_back(std::move(receipt)); }

void PlayerAction::OnDurable(Completion<bool> done) {
  UserManager& player = Game().UserManager();
  Completion<bool>& told = player.m_action.onDurable;
  if (!told) {
    told = std::move(done);
    return;
  }
  // Each completion still ends with its own owner.
  told = {&player, [earlier = told, done](bool saved) {
            earlier(saved);
            done(saved);
          }};
}

// Shares the chain in OnDurable, so callbacks from both run in the order they were added.
void PlayerAction::OnSaved(Completion<> done) {
  OnDurable({&Game().UserManager(), [done](bool saved) {
               if (saved) done();
             }});
}

void PlayerAction::TellFailureAs(std::string noticeKey) {
  Game().UserManager().m_action.failureNotice = std::move(noticeKey);
}

void PlayerAction::OnUndone(Completion<> done) { Game().UserManager().m_action.onUndone.push_back(std::move(done)); }

}  // namespace skewer
