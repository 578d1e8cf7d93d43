/*
 * Keeps the listener running only while the backend it was given exists.
 */
#include "server/server.h"

#include "protocol/identity_token.h"
#include "server/backend/backend_service.h"

namespace skewer::server {

Server::Server(const ServerSettings& settings) : m_listener(settings) {
  if (!settings.issuerKey.empty() && !IsIssuerKey(settings.issuerKey)) {
    throw std::runtime_error("The issuer key must be 64 hexadecimal digits");
  }
  m_backend = std::make_unique<BackendService>(settings);
  m_listener.Start(*m_backend);
}

// m_backend is declared last and so destroyed first; the listener must have stopped by then.
Server::~Server() { m_listener.Stop(); }

}  // namespace skewer::server
