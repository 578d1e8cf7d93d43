#include "player/storage/outbox.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "base/files.h"
#include "base/log.h"

namespace skewer {
namespace {

std::uint64_t Hash(std::string_view text, std::uint64_t hash = 14695981039346656037u) {
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211u;
  return hash;
}

// The owner's name may hold anything, so the file is named by a hash of it that stays the same from run to run.
std::string FileName(const std::string& owner) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.json", static_cast<unsigned long long>(Hash(owner)));
  return name;
}

// The texts of a list in the file, or as many empty ones as `count` when it is a file of before they were kept.
std::vector<std::string> TextsOr(const Json& kept, std::string_view key, std::size_t count) {
  std::vector<std::string> texts(count);
  if (const Json* list = kept.Find(key)) {
    if (list->AsArray().size() != count) throw JsonError(std::string("a save for each of ") + std::string(key));
    for (std::size_t i = 0; i < count; ++i) texts[i] = list->AsArray()[i].AsString();
  }
  return texts;
}

}  // namespace

Outbox::Outbox(const std::string& folder, const std::string& owner)
    : m_path(folder + "/" + FileName(owner)), m_owner(owner) {
  const SavedFile file = ReadSavedFile(m_path);
  if (file.kind == SavedFile::Missing) return;
  try {
    // One that cannot be read is set aside too, so that the next save does not write over what it may hold.
    if (file.kind != SavedFile::Read) throw JsonError(file.why);
    const Json kept = Json::Parse(file.contents);
    // Another owner whose name gives the same hash: theirs stays on disk, and this one starts empty.
    if (kept.At("owner").AsString() != m_owner) {
      log::Warning("The unsent saves in {} are another account's", m_path);
      m_path += ".1";
      return;
    }
    auto save = Fields::Read<calls::SaveRows>(kept.At("save"));
    const Json::Array& serials = kept.At("serials").AsArray();
    if (serials.size() != save.rows.size()) throw JsonError("a serial for each row");
    const std::vector<std::string> sources = TextsOr(kept, "sources", save.rows.size());
    for (std::size_t i = 0; i < save.rows.size(); ++i) {
      m_rows.push_back({std::move(save.rows[i]), static_cast<std::uint64_t>(serials[i].AsInteger()), sources[i]});
    }
    const std::vector<std::string> receiptSources = TextsOr(kept, "receiptSources", save.settledReceipts.size());
    for (std::size_t i = 0; i < save.settledReceipts.size(); ++i) {
      m_receipts.push_back({std::move(save.settledReceipts[i]), receiptSources[i]});
    }
    log::Info("{} saves of {} tables have not reached the server yet", m_receipts.size(), m_rows.size());
  } catch (const JsonError& error) {
    m_rows.clear();
    m_receipts.clear();
    m_setAside = SetAside(m_path, error.what());
    if (m_setAside.empty()) m_setAside = m_path;
  }
}

bool Outbox::Keep(const calls::SaveRows& save, std::uint64_t serial) {
  for (const calls::RowWrite& row : save.rows) {
    const auto kept = std::ranges::find(m_rows, row.table, [](const Kept& k) { return k.row.table; });
    if (kept == m_rows.end()) {
      m_rows.push_back({row, serial, save.id});
    } else if (kept->serial <= serial) {
      // A row that has its key by now keeps it.
      calls::RowWrite newer = row;
      if (newer.inDate.empty()) newer.inDate = kept->row.inDate;
      *kept = {std::move(newer), serial, save.id};
    }
  }
  for (const std::string& receipt : save.settledReceipts) {
    if (std::ranges::find(m_receipts, receipt, &KeptReceipt::key) == m_receipts.end()) {
      m_receipts.push_back({receipt, save.id});
    }
  }
  try {
    Write();
    return true;
  } catch (const std::system_error& error) {
    log::Warning("Cannot keep the unsent saves in {}: {}", m_path, error.what());
    return false;
  }
}

void Outbox::Forget(const calls::SaveRows& save, std::uint64_t serial) {
  const std::size_t before = m_rows.size() + m_receipts.size();
  std::erase_if(m_rows, [&](const Kept& kept) {
    return kept.serial <= serial &&
           std::ranges::find(save.rows, kept.row.table, &calls::RowWrite::table) != save.rows.end();
  });
  std::erase_if(m_receipts, [&](const KeptReceipt& receipt) {
    return std::ranges::find(save.settledReceipts, receipt.key) != save.settledReceipts.end();
  });
  if (m_rows.size() + m_receipts.size() == before) return;
  try {
    Write();
  } catch (const std::system_error& error) {
    // Sending them once more does no harm: a row is written whole, and a settled receipt is passed over.
    log::Warning("Cannot forget the sent saves in {}: {}", m_path, error.what());
  }
}

void Outbox::Drop() {
  m_rows.clear();
  m_receipts.clear();
  std::remove(m_path.c_str());
}

std::pair<calls::SaveRows, std::uint64_t> Outbox::Pending() const {
  std::pair<calls::SaveRows, std::uint64_t> pending;
  std::vector<std::string> sources;
  for (const Kept& kept : m_rows) {
    pending.first.rows.push_back(kept.row);
    pending.second = std::max(pending.second, kept.serial);
    sources.push_back(kept.save);
  }
  for (const KeptReceipt& receipt : m_receipts) {
    pending.first.settledReceipts.push_back(receipt.key);
    sources.push_back(receipt.save);
  }
  std::ranges::sort(sources);
  sources.erase(std::ranges::unique(sources).begin(), sources.end());
  // What is left of one save is answered as that save was, should it have arrived. Of several, or of saves kept before
  // they had ids, it is a save of its own, which arrives once under the same id however often it is sent.
  if (sources.size() == 1 && !sources.front().empty()) {
    pending.first.id = sources.front();
  } else {
    std::uint64_t hash = Hash(m_owner);
    for (const std::string& source : sources) hash = Hash(source, Hash("+", hash));
    for (const calls::RowWrite& row : pending.first.rows)
      hash = Hash(row.table, Hash(std::to_string(row.version), hash));
    char id[24];
    std::snprintf(id, sizeof id, "kept-%016llx", static_cast<unsigned long long>(hash));
    pending.first.id = id;
  }
  return pending;
}

void Outbox::Write() {
  if (Empty()) {
    std::remove(m_path.c_str());
    return;
  }
  Json serials = Json::Array();
  Json sources = Json::Array();
  for (const Kept& kept : m_rows) {
    serials.Append(static_cast<std::int64_t>(kept.serial));
    sources.Append(kept.save);
  }
  Json receiptSources = Json::Array();
  for (const KeptReceipt& receipt : m_receipts) receiptSources.Append(receipt.save);
  Json file = Json::Object();
  file.Set("owner", m_owner);
  file.Set("save", Fields::Write(Pending().first));
  file.Set("serials", std::move(serials));
  file.Set("sources", std::move(sources));
  file.Set("receiptSources", std::move(receiptSources));
  WriteFileSafely(m_path, file.Dump(), FileAccess::OwnerOnly);
}

}  // namespace skewer
