#pragma once

#include <memory>
#include <string>

#include "server/server_settings.h"

namespace skewer::server {

class BackendService;

// The server's one port and its network thread. Backend calls go to the service; the relay lives on that thread.
class Listener {
 public:
  // Takes the port. Throws std::runtime_error, also for a plain port anywhere but on loopback.
  explicit Listener(const ServerSettings& settings);
  ~Listener();

  // With the port that it really has.
  const std::string& Url() const;

  void Start(BackendService& backend);
  // The relay makes no more rooms, while those under way and every backend call go on.
  void StopTakingRooms();
  // As of the last tick, a fifth of a second ago at most.
  int RoomsUnderWay() const;
  // Answers the calls that are under way, closes every connection and ends the thread.
  void Stop();

 private:
  class Runner;
  std::unique_ptr<Runner> m_runner;
};

}  // namespace skewer::server
