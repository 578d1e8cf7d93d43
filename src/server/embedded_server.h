#pragma once

#include <string>

#include "server/server.h"

namespace skewer::server {

// The server inside another program: on a free loopback port, with SQLite in a folder. The clients that use it should
// be destroyed first, because they send their last saves then.
class EmbeddedServer {
 public:
  // What a client files its tokens under in place of the URL, whose port changes with every start.
  static constexpr char kIdentity[] = "embedded";

  // The database of `settings` is replaced. Throws for a damaged one, before anything more is written into it.
  explicit EmbeddedServer(const std::string& folder, ServerSettings settings = {});

  const std::string& Url() const { return m_server.Url(); }
  // For an `Operator`.
  const std::string& DatabaseFile() const { return m_databaseFile; }

 private:
  std::string m_databaseFile;
  Server m_server;
};

}  // namespace skewer::server
