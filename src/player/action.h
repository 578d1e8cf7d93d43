#pragma once

#include <string>

#include "base/event.h"

namespace skewer {

// One action of the player: a purchase, a reward, a claim, a result. Open one on the stack around everything the
// action changes: every save asked for while it is open, by "player/wallet.h", "player/belongings.h" or a record's own
// save, joins it, and when the outermost one closes they are committed together, the price, every grant and the mark
// that it was granted. Locally that is one atomic write of all their files, on the backend one transaction. An action
// opened inside another is part of it. Should the commit fail, the player is told why and its records go back to what
// was saved, price and grants alike; an exception that leaves the action does the same and commits nothing. So a screen
// shows what an action gave only from `OnSaved`.
//
//   PlayerAction action;
//   if (!wallet::Charge(action, {{GT_BILL, price}})) return;
//   belongings::Grant(cards);
//   record.isPurchase = true;
//   player.SaveUserStoreData();
//   action.OnSaved({this, [this] { ShowPrize(); }});
class PlayerAction {
 public:
  PlayerAction();
  // Commits, unless this is part of another action.
  ~PlayerAction();
  PlayerAction(const PlayerAction&) = delete;
  PlayerAction& operator=(const PlayerAction&) = delete;

  // The goods of a claim's receipt (see "protocol/backend_calls.h") were granted in this action, so its commit settles
  // the receipt.
  void Settle(std::string receipt);
  // Told, once, whether the commit has reached the disk or the server; by default nobody is. An action inside another
  // hands this to the outermost, which has the only commit.
  void OnDurable(Completion<bool> done);
  // Called once the commit has reached the disk or the server, and never if it fails.
  void OnSaved(Completion<> done);
  // Called once the records of a failed commit have been put back as they were saved, before `OnDurable`; not for one
  // that is kept in memory to go again, as one that may yet have reached the server is.
  void OnUndone(Completion<> done);
  // The notice that tells a failure of the commit, with its reason in place of "{0}", in place of the usual one that
  // says that nothing was spent and nothing gained; an empty key tells nothing.
  void TellFailureAs(std::string noticeKey);

 private:
  int m_exceptions;
};

}  // namespace skewer
