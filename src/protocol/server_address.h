#pragma once

#include <string>

namespace skewer {

// Where a client finds the server.
struct ServerAddress {
  // "https://host[:port]", or "http://..." for a server on loopback.
  std::string url;
  // The certificates to trust in place of the system's; empty for the system's.
  std::string caFile;
};

}  // namespace skewer
