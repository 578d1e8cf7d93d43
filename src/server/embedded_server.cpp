#include "server/embedded_server.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>

#include "base/log.h"
#include "server/storage/database.h"

namespace skewer::server {
namespace {

constexpr int kPageBytes = 4096;

// In the player's terms, what SQLite says when it may not open, read or write a file, or the disk fails; nothing for
// anything else, which is the file's fault.
std::string_view InaccessibleBecause(std::string error) {
  std::ranges::transform(error, error.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto says = [&](std::initializer_list<std::string_view> causes) {
    return std::ranges::any_of(causes, [&](std::string_view cause) { return error.find(cause) != error.npos; });
  };
  if (says({"readonly", "read-only", "permission denied"})) return "server.db, or a file beside it, may not be written";
  if (says({"unable to open"})) return "server.db, or a file beside it, may not be opened";
  if (says({"disk i/o error", "input/output error"})) return "the disk failed";
  return {};
}

struct Probed {};

// SQLite notices a bad page only when it comes to read it. One player's file is small enough to be read whole.
std::string Checked(std::string file) {
  // It takes the missing end of a last page for zeros. While there is a log beside the file, the page may be in that;
  // so this is looked at before the database is open, which makes a log.
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  const bool cutShort = !missing && !std::filesystem::exists(file + "-wal") && size % kPageBytes != 0;
  try {
    Database database(file);
    const bool sound = database.Get<std::string>("PRAGMA integrity_check(1)") == "ok";
    if (!sound || cutShort) throw DatabaseError("The database is damaged");
    // SQLite opens a file that it may not write, or beside a log that it may not write, to read it only; then every
    // save would fail. A write that is taken back at once finds that out, and leaves nothing.
    try {
      database.Transaction([&] {
        database.Execute("CREATE TABLE writable_probe (x INTEGER)");
        throw Probed{};
      });
    } catch (const Probed&) {  // NOLINT(bugprone-empty-catch): it could be written, and was not
    }
  } catch (const DatabaseError& error) {
    const std::string_view because = InaccessibleBecause(error.what());
    if (because.empty()) throw;
    log::Warning("{}", error.what());
    throw InaccessibleDatabase(std::string(because));
  }
  return file;
}

std::string DatabaseIn(const std::string& folder, bool needed, std::optional<TemporaryFolder>& spare) {
  try {
    return Checked(folder + "/server.db");
  } catch (const DatabaseError& error) {
    if (needed) throw;
    // Without the saves on this server, all that it serves is the relay, which keeps nothing: the file stays for the
    // next start that needs it.
    log::Warning("server.db is left as it is, and the relay runs without it: {}", error.what());
    return spare.emplace().Path() + "/server.db";
  }
}

}  // namespace

EmbeddedServer::EmbeddedServer(const std::string& folder, ServerSettings settings, bool needed)
    : m_databaseFile(settings.database = DatabaseIn(folder, needed, m_spare)), m_server(settings) {}

}  // namespace skewer::server
