#pragma once

#include <stdexcept>
#include <string>

namespace skewer::wire {

// Why a client could not talk to the server.
class LinkError : public std::runtime_error {
 public:
  enum class Kind { Unreachable, Untrusted, Timeout };

  LinkError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

  Kind kind;
};

}  // namespace skewer::wire
