#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "protocol/endpoints.h"

namespace skewer::server {

// Unix seconds; called from any thread.
using CalendarClock = std::function<std::int64_t()>;
inline std::int64_t SystemTime() { return std::time(nullptr); }

inline constexpr std::int64_t kDay = 24 * 60 * 60;

struct Limits {
  int connections = 50'000;
  // Loopback is exempt from both limits per address.
  int connectionsPerAddress = 256;
  // Failed sign-ins within `attemptWindow` seconds: at one id from one address, which slows a guesser and not the
  // owner elsewhere; at one id from all addresses together, where an address that has signed in to that account
  // within `knownAddressDays` does not count; and from one address at any id, where sign-ups count too.
  int attemptsPerIdAndAddress = 10;
  int attemptsPerId = 100;
  int attemptsPerAddress = 100;
  int attemptWindow = 300;
  int knownAddressDays = 30;
  // Sign-ups from the whole server in a minute, and as many at once. An address that has signed somebody up within
  // `attemptWindow` may use only the first half of those, so that a flood from a few addresses leaves the rest to
  // newcomers; a flood from many new addresses uses them all, and is refused after that like everybody else.
  int signUpsPerMinute = 60;
  // Backend calls under way at once from one address; more wait for their turn, unread.
  int callsPerAddress = 4;
  // A call refused for too many attempts is answered only after this, and keeps its place among its address's calls
  // meanwhile, so that a flood of refused attempts costs its senders their time rather than the server its core.
  std::chrono::milliseconds refusalPause = std::chrono::seconds(1);

  int tablesPerAccount = 48;
  int rowsPerTable = 16;
  // Receipts of claims that the game has not settled yet, which count against neither of those.
  int receiptsPerAccount = 256;
  std::size_t rowBytes = 64 << 10;
  // A read of rows answers with as many as fit in this, and with the first in any case.
  std::size_t answerBytes = 64 << 10;
  int logsPerAccount = 50;

  int rooms = 25'000;
  std::size_t roomPropertyBytes = 1 << 10;
  // A relay client that sends faster is made to wait; one that lets more than its queue pile up is dropped. All that
  // the relay sends on its behalf counts as sent by it. The clients from one address share a larger allowance.
  std::size_t relayBytesPerSecond = 256 << 10;
  std::size_t relayBytesPerAddress = 1 << 20;
  std::size_t sendQueueBytes = 1 << 20;

  std::chrono::milliseconds handshake = std::chrono::seconds(10);
  std::chrono::milliseconds backendIdle = std::chrono::seconds(120);
  // A request's header must have ended this long after its first byte.
  std::chrono::milliseconds header = std::chrono::seconds(5);
  // A body must come at this many bytes a second at least, on average since it began, once the grace has passed; one
  // that comes slower makes room for a newcomer at the limit of connections before that.
  std::size_t bodyBytesPerSecond = 1 << 10;
  std::chrono::milliseconds bodyGrace = std::chrono::seconds(3);
  // The steps of TLS handshakes from one address (a handshake takes two or three) go in their turn while it has had no
  // more than `handshakeStepsAtOnce`, and another every `handshakeStepEvery`; after that they go only when no other
  // address waits, one every `owedHandshakeEvery`, the address that owes least first.
  int handshakeStepsAtOnce = 6;
  std::chrono::milliseconds handshakeStepEvery = std::chrono::seconds(1);
  std::chrono::milliseconds owedHandshakeEvery = std::chrono::milliseconds(20);
  std::chrono::milliseconds relaySilence = kRelaySilence;
  // A relay client that has not said Hello by then is dropped, whether it pings or not.
  std::chrono::milliseconds hello = std::chrono::seconds(5);
};

struct ServerSettings {
  // Port 0 takes any free one. Any address but loopback needs TLS.
  std::string listen = "127.0.0.1:0";
  // An SQLite file, or "postgresql://...".
  std::string database;
  std::string tlsCertificate;
  std::string tlsKey;
  // The game service's public key (see "protocol/identity_token.h"). Without it no federated token counts.
  std::string issuerKey;
  // For tests, which sign up all the time: the hashes are then easy to crack.
  bool cheapPasswords = false;
  CalendarClock clock = SystemTime;
  Limits limits;
};

}  // namespace skewer::server
