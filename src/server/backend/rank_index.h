#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

#include "server/storage/database.h"

// The order of a board's entries in memory, so that a rank costs a walk down a tree and not a count of the entries
// ahead. The table stays the truth: every change to it is also written to `board_changes`, numbered in the order of
// the commits, and each server process brings its copy up to date from those before it reads.
namespace skewer::server {

// Greater is better: the higher score, then the greater seniority (the earlier), then the greater account.
struct RankKey {
  std::int64_t score = 0;
  std::int64_t seniority = 0;
  std::int64_t account = 0;

  auto operator<=>(const RankKey&) const = default;
};

// A set of keys that counts those above a key, and finds the n-th from the top, in logarithmic time: a treap whose
// nodes know the size of their subtree, kept in one array.
class RankTree {
 public:
  RankTree();

  // False when the key was there already, or missing.
  bool Insert(const RankKey& key);
  bool Erase(const RankKey& key);
  void Clear();

  std::int64_t Size() const { return SizeOf(m_root); }
  // How many keys are greater.
  std::int64_t CountAbove(const RankKey& key) const;
  // The key with `index` keys above it.
  std::optional<RankKey> FromTop(std::int64_t index) const;

 private:
  using Node = std::uint32_t;
  static constexpr Node kNone = 0;

  struct Slot {
    RankKey key;
    Node left = kNone;
    Node right = kNone;
    std::uint32_t size = 0;
    std::uint32_t priority = 0;
  };

  std::uint32_t SizeOf(Node node) const { return m_slots[node].size; }
  void Resize(Node node);
  // Into the keys below `key` and the rest.
  std::pair<Node, Node> Split(Node node, const RankKey& key);
  Node Merge(Node low, Node high);
  Node InsertAt(Node node, Node added);
  Node EraseAt(Node node, const RankKey& key, bool& erased);

  // Slot 0 stands for no node and has size 0.
  std::vector<Slot> m_slots{1};
  std::vector<Node> m_free;
  Node m_root = kNone;
  std::uint32_t m_random;
};

// A change to one account's entry on a board: it leaves `before`, or enters at `after`, or both.
struct BoardChange {
  std::int64_t account = 0;
  std::optional<RankKey> before;
  std::optional<RankKey> after;
};

// Writes the change to the table and to the log of changes, inside the caller's transaction. The board's row stays
// locked until that ends, which is what numbers the changes in the order of their commits.
void ChangeBoard(Database& db, std::int64_t board, const BoardChange& change);
// Locks the board's row; call it before reading the entry that is to change.
void LockBoard(Database& db, std::int64_t board);

// Every board's tree in one process, for any thread. Each board has a lock of its own, which is never held while the
// database works: reading a board's changes, or building it anew, holds up no other board and no reader of this one.
class RankIndex {
 public:
  // Runs `read` on the board's tree once that holds at least what `db` sees now. `read` runs under the board's lock.
  void Read(Database& db, std::int64_t board, const std::function<void(const RankTree&)>& read);
  // Builds every board's tree.
  void Prepare(Database& db);

 private:
  struct Copy {
    RankTree tree;
    // The last change that the tree holds, or 0 for none, and its stamp.
    std::int64_t version = 0;
    std::int64_t stamp = 0;
    bool built = false;
  };
  struct Board {
    std::mutex mutex;
    Copy copy;
  };
  // A board's changes from some version on, as the database has them.
  using Changes = std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                                         std::int64_t, std::int64_t, std::int64_t>>;

  Board& BoardOf(std::int64_t board);
  static Copy Build(Database& db, std::int64_t board);
  static Changes ChangesFrom(Database& db, std::int64_t board, std::int64_t version);
  static bool CatchUp(const Changes& changes, Copy& copy);

  std::mutex m_mutex;
  std::map<std::int64_t, std::unique_ptr<Board>> m_boards;
};

}  // namespace skewer::server
