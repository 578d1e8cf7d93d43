#pragma once

#include <memory>
#include <string>

#include "server/network/listener.h"
#include "server/server_settings.h"

namespace skewer::server {

// The backend and the relay on one port, running on threads of their own for as long as this object lives.
class Server {
 public:
  // Throws std::runtime_error with a message for the operator.
  explicit Server(const ServerSettings& settings);
  // Answers the calls that are under way first.
  ~Server();

  const std::string& Url() const { return m_listener.Url(); }
  // See Listener.
  void StopTakingRooms() { m_listener.StopTakingRooms(); }
  int RoomsUnderWay() const { return m_listener.RoomsUnderWay(); }

 private:
  Listener m_listener;
  std::unique_ptr<BackendService> m_backend;
};

}  // namespace skewer::server
