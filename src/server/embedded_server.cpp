#include "server/embedded_server.h"

#include <filesystem>

#include "server/storage/database.h"

namespace skewer::server {
namespace {

constexpr int kPageBytes = 4096;

// SQLite notices a bad page only when it comes to read it. One player's file is small enough to be read whole.
std::string Checked(std::string file) {
  const bool sound = Database(file).Get<std::string>("PRAGMA integrity_check(1)") == "ok";
  // It takes the missing end of a last page for zeros. While there is a log beside the file, the page may be in that.
  const bool cutShort = !std::filesystem::exists(file + "-wal") && std::filesystem::file_size(file) % kPageBytes != 0;
  if (!sound || cutShort) throw DatabaseError("The database is damaged");
  return file;
}

}  // namespace

EmbeddedServer::EmbeddedServer(const std::string& folder, ServerSettings settings)
    : m_databaseFile(settings.database = Checked(folder + "/server.db")), m_server(settings) {}

}  // namespace skewer::server
