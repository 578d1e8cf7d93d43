#pragma once

#include <optional>
#include <string>

#include "base/files.h"
#include "server/server.h"
#include "server/storage/database.h"

namespace skewer::server {

// The database is there, but it could not be opened, read or written: for want of the right to, or because the disk
// failed. That says nothing of what it holds.
class InaccessibleDatabase : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// The server inside another program: on a free loopback port, with SQLite in a folder. The clients that use it should
// be destroyed first, because they send their last saves then.
class EmbeddedServer {
 public:
  // What a client files its tokens under in place of the URL, whose port changes with every start.
  static constexpr char kIdentity[] = "embedded";

  // The database of `settings` is replaced. Throws a DatabaseError for a damaged one, and an InaccessibleDatabase for
  // one that cannot be opened, read or written, before anything more is written into it. Unless it is `needed`: then
  // such a one is left as it is, and the server runs on a database of its own that goes with it.
  explicit EmbeddedServer(const std::string& folder, ServerSettings settings = {}, bool needed = true);

  const std::string& Url() const { return m_server.Url(); }
  // For an `Operator`.
  const std::string& DatabaseFile() const { return m_databaseFile; }

 private:
  std::optional<TemporaryFolder> m_spare;
  std::string m_databaseFile;
  Server m_server;
};

}  // namespace skewer::server
