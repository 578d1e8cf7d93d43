#include "server/embedded_server.h"

#include "server/storage/database.h"

namespace skewer::server {
namespace {

// SQLite notices a bad page only when it comes to read it. One player's file is small enough to be read whole.
std::string Checked(std::string file) {
  if (Database(file).Get<std::string>("PRAGMA integrity_check(1)") != "ok")
    throw DatabaseError("The database is damaged");
  return file;
}

}  // namespace

EmbeddedServer::EmbeddedServer(const std::string& folder, ServerSettings settings)
    : m_databaseFile(settings.database = Checked(folder + "/server.db")), m_server(settings) {}

}  // namespace skewer::server
