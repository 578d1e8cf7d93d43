#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/backend_calls.h"

namespace skewer {

// The saves that have not reached the server yet. Each is kept in a file of its own, one for each account on each
// server, before it is sent and until the server has answered it, so that a game that is closed or killed meanwhile
// sends it again at its next start. For each table only the newest row is kept, since a row is always written whole.
class Outbox {
 public:
  // `owner` names the server and the account. What is kept for it is read at once.
  Outbox(const std::string& folder, const std::string& owner);

  // Takes the rows and receipts of a save that was numbered `serial`, in place of older ones of the same tables. False
  // when they could not be written down, and then they are kept in memory only.
  bool Keep(const calls::SaveRows& save, std::uint64_t serial);
  // The server has them, or has refused them in a way that asking again cannot change: forgets those of the save's
  // tables that are no newer than it, and its receipts.
  void Forget(const calls::SaveRows& save, std::uint64_t serial);
  // Forgets all, for a server that refused them for good.
  void Drop();

  bool Empty() const { return m_rows.empty() && m_receipts.empty(); }
  // What to send again, and the serial of its newest row. Its id is that of the save it holds, when it holds what is
  // left of only one; otherwise one made of theirs, the same each time it is sent until it changes.
  std::pair<calls::SaveRows, std::uint64_t> Pending() const;
  const std::string& Path() const { return m_path; }
  // Where what was kept lies, when it could not be read at the start and was set aside: the player must hear that it
  // was not sent. Empty otherwise, and once taken.
  std::string TakeSetAside() { return std::exchange(m_setAside, {}); }

 private:
  // Each row and receipt with the id of the save that it came from.
  struct Kept {
    calls::RowWrite row;
    std::uint64_t serial = 0;
    std::string save;
  };
  struct KeptReceipt {
    std::string key;
    std::string save;
  };
  void Write();

  std::string m_path;
  std::string m_owner;
  std::vector<Kept> m_rows;
  std::vector<KeptReceipt> m_receipts;
  std::string m_setAside;
};

}  // namespace skewer
