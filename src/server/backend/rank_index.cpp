#include "server/backend/rank_index.h"

#include <limits>
#include <random>
#include <stdexcept>

namespace skewer::server {
namespace {

using std::int64_t;

// Changes are kept for a process that has fallen this far behind; one further behind builds its tree anew.
constexpr int64_t kKeptChanges = 100'000;
// Entries are read this many at a time when a tree is built, which bounds the memory it takes.
constexpr int64_t kReadAtOnce = 50'000;

enum ChangeKind : int64_t { kLeaves = 1, kEnters = 2 };

}  // namespace

// The shape of the tree rests on priorities that no player can foresee.
RankTree::RankTree() : m_random(std::random_device{}() | 1) {}

void RankTree::Clear() {
  m_slots.resize(1);
  m_free.clear();
  m_root = kNone;
}

void RankTree::Resize(Node node) {
  Slot& slot = m_slots[node];
  slot.size = 1 + SizeOf(slot.left) + SizeOf(slot.right);
}

std::pair<RankTree::Node, RankTree::Node> RankTree::Split(Node node, const RankKey& key) {
  if (node == kNone) return {kNone, kNone};
  if (m_slots[node].key < key) {
    const auto [low, high] = Split(m_slots[node].right, key);
    m_slots[node].right = low;
    Resize(node);
    return {node, high};
  }
  const auto [low, high] = Split(m_slots[node].left, key);
  m_slots[node].left = high;
  Resize(node);
  return {low, node};
}

RankTree::Node RankTree::Merge(Node low, Node high) {
  if (low == kNone) return high;
  if (high == kNone) return low;
  if (m_slots[low].priority > m_slots[high].priority) {
    m_slots[low].right = Merge(m_slots[low].right, high);
    Resize(low);
    return low;
  }
  m_slots[high].left = Merge(low, m_slots[high].left);
  Resize(high);
  return high;
}

RankTree::Node RankTree::InsertAt(Node node, Node added) {
  if (node == kNone) return added;
  if (m_slots[added].priority > m_slots[node].priority) {
    const auto [low, high] = Split(node, m_slots[added].key);
    m_slots[added].left = low;
    m_slots[added].right = high;
    Resize(added);
    return added;
  }
  if (m_slots[added].key < m_slots[node].key) {
    m_slots[node].left = InsertAt(m_slots[node].left, added);
  } else {
    m_slots[node].right = InsertAt(m_slots[node].right, added);
  }
  Resize(node);
  return node;
}

RankTree::Node RankTree::EraseAt(Node node, const RankKey& key, bool& erased) {
  if (node == kNone) return kNone;
  Slot& slot = m_slots[node];
  if (slot.key == key) {
    erased = true;
    m_free.push_back(node);
    return Merge(slot.left, slot.right);
  }
  if (key < slot.key) {
    const Node left = EraseAt(slot.left, key, erased);
    m_slots[node].left = left;
  } else {
    const Node right = EraseAt(slot.right, key, erased);
    m_slots[node].right = right;
  }
  Resize(node);
  return node;
}

bool RankTree::Insert(const RankKey& key) {
  for (Node node = m_root; node != kNone;) {
    const Slot& slot = m_slots[node];
    if (slot.key == key) return false;
    node = key < slot.key ? slot.left : slot.right;
  }
  Node added;
  if (m_free.empty()) {
    if (m_slots.size() > std::numeric_limits<Node>::max() - 1) throw std::length_error("A board has too many entries");
    added = static_cast<Node>(m_slots.size());
    m_slots.emplace_back();
  } else {
    added = m_free.back();
    m_free.pop_back();
  }
  m_random ^= m_random << 13;
  m_random ^= m_random >> 17;
  m_random ^= m_random << 5;
  m_slots[added] = {.key = key, .size = 1, .priority = m_random};
  m_root = InsertAt(m_root, added);
  return true;
}

bool RankTree::Erase(const RankKey& key) {
  bool erased = false;
  m_root = EraseAt(m_root, key, erased);
  return erased;
}

int64_t RankTree::CountAbove(const RankKey& key) const {
  int64_t above = 0;
  for (Node node = m_root; node != kNone;) {
    const Slot& slot = m_slots[node];
    if (key < slot.key) {
      above += 1 + SizeOf(slot.right);
      node = slot.left;
    } else {
      if (key == slot.key) return above + SizeOf(slot.right);
      node = slot.right;
    }
  }
  return above;
}

std::optional<RankKey> RankTree::FromTop(int64_t index) const {
  if (index < 0) return std::nullopt;
  for (Node node = m_root; node != kNone;) {
    const Slot& slot = m_slots[node];
    const int64_t above = SizeOf(slot.right);
    if (index < above) {
      node = slot.right;
    } else if (index == above) {
      return slot.key;
    } else {
      index -= above + 1;
      node = slot.left;
    }
  }
  return std::nullopt;
}

void LockBoard(Database& db, int64_t board) {
  db.FindAndLock<int64_t>("SELECT version FROM boards WHERE id = ?", board);
}

void ChangeBoard(Database& db, int64_t board, const BoardChange& change) {
  const auto& [account, before, after] = change;
  if (!before && !after) return;
  db.Execute("UPDATE boards SET version = version + 1, entries = entries + ? WHERE id = ?",
             int64_t{after.has_value()} - int64_t{before.has_value()}, board);
  const int64_t version = db.Get<int64_t>("SELECT version FROM boards WHERE id = ?", board).value();
  if (before && after) {
    db.Execute("UPDATE board_entries SET score = ?, seniority = ? WHERE account = ? AND board = ?", after->score,
               after->seniority, account, board);
  } else if (after) {
    db.Execute("INSERT INTO board_entries (account, board, score, seniority) VALUES (?, ?, ?, ?)", account, board,
               after->score, after->seniority);
  } else {
    db.Execute("DELETE FROM board_entries WHERE account = ? AND board = ?", account, board);
  }
  const RankKey none;
  db.Execute(
      "INSERT INTO board_changes (board, version, stamp, account, kind, old_score, old_seniority, new_score, "
      "new_seniority) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      board, version, NewKey(), account, (before ? kLeaves : 0) | (after ? kEnters : 0), before.value_or(none).score,
      before.value_or(none).seniority, after.value_or(none).score, after.value_or(none).seniority);
  db.Execute("DELETE FROM board_changes WHERE board = ? AND version <= ?", board, version - kKeptChanges);
}

RankIndex::Board& RankIndex::BoardOf(int64_t board) {
  const std::lock_guard lock(m_mutex);
  std::unique_ptr<Board>& found = m_boards[board];
  if (!found) found = std::make_unique<Board>();
  return *found;
}

void RankIndex::Read(Database& db, int64_t board, const std::function<void(const RankTree&)>& read) {
  // Another reader may bring the tree on while this one reads the changes; it then reads them again from there.
  constexpr int kLooks = 4;
  Board& place = BoardOf(board);
  std::unique_lock lock(place.mutex);
  for (int look = 1; place.copy.built; ++look) {
    const int64_t version = place.copy.version;
    lock.unlock();
    const Changes changes = ChangesFrom(db, board, version);
    lock.lock();
    if (place.copy.version != version && look < kLooks) continue;
    if (!CatchUp(changes, place.copy)) place.copy.built = false;
    break;
  }
  if (!place.copy.built) {
    lock.unlock();
    Copy built = Build(db, board);
    lock.lock();
    // One that another reader built meanwhile, and that has gone further, is kept.
    if (!place.copy.built || place.copy.version < built.version) place.copy = std::move(built);
  }
  read(place.copy.tree);
}

void RankIndex::Prepare(Database& db) {
  for (const auto& [board] : db.Query<int64_t>("SELECT id FROM boards")) Read(db, board, [](const RankTree&) {});
}

// The entries may be read at later moments than the last change, as under PostgreSQL's isolation each statement
// sees what has been committed when it starts. Applying the changes since that one then still gives the table as it
// is, because an entry that a change removes or adds never comes back: its seniority is new each time.
RankIndex::Copy RankIndex::Build(Database& db, int64_t board) {
  Copy copy;
  if (const auto last = db.Find<int64_t, int64_t>(
          "SELECT version, stamp FROM board_changes WHERE board = ? ORDER BY version DESC LIMIT 1", board)) {
    std::tie(copy.version, copy.stamp) = *last;
  }
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
  RankKey after{kLeast, kLeast, kLeast};
  for (bool more = true; more;) {
    const auto entries = db.Query<int64_t, int64_t, int64_t>(
        "SELECT score, seniority, account FROM board_entries "
        "WHERE board = ? AND (score, seniority, account) > (?, ?, ?) ORDER BY score, seniority, account LIMIT ?",
        board, after.score, after.seniority, after.account, kReadAtOnce);
    for (const auto& [score, seniority, account] : entries) copy.tree.Insert(after = {score, seniority, account});
    more = std::ssize(entries) == kReadAtOnce;
  }
  copy.built = true;
  if (!CatchUp(ChangesFrom(db, board, copy.version), copy)) {
    throw DatabaseError("The board's changes do not follow one another");
  }
  return copy;
}

RankIndex::Changes RankIndex::ChangesFrom(Database& db, int64_t board, int64_t version) {
  return db.Query<int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t>(
      "SELECT version, stamp, account, kind, old_score, old_seniority, new_score, new_seniority FROM board_changes "
      "WHERE board = ? AND version >= ? ORDER BY version",
      board, version);
}

// False when the tree holds a change that the log no longer has, because it was undone, or when the log has forgotten
// changes that the tree lacks. Changes before the tree's last are passed over.
bool RankIndex::CatchUp(const Changes& changes, Copy& copy) {
  auto change = changes.begin();
  while (change != changes.end() && std::get<0>(*change) < copy.version) ++change;
  if (copy.version > 0) {
    if (change == changes.end() || std::get<0>(*change) != copy.version || std::get<1>(*change) != copy.stamp) {
      return false;
    }
    ++change;
  }
  for (; change != changes.end(); ++change) {
    const auto& [version, stamp, account, kind, oldScore, oldSeniority, newScore, newSeniority] = *change;
    if (version != copy.version + 1) return false;
    if (kind & kLeaves) copy.tree.Erase({oldScore, oldSeniority, account});
    if (kind & kEnters) copy.tree.Insert({newScore, newSeniority, account});
    copy.version = version;
    copy.stamp = stamp;
  }
  return true;
}

}  // namespace skewer::server
