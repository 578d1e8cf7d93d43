/*
 * Ties a view to the client by its id: handlers are registered and calls sent under `m_viewId` as
 * it is at that moment, and dropped calls go to the debug log.
 */
#include "platform/multiplayer/network_view.h"

#include "base/log.h"
#include "platform/multiplayer.h"

namespace skewer {

void NetworkView::SetHandler(const std::string& name, MultiplayerClient::CallHandler handler) const {
  Multiplayer().SetCallHandler(m_viewId, name, std::move(handler));
}

void NetworkView::Send(const std::string& name, CallTarget target, Json::Array arguments) const {
  Multiplayer().SendCall(m_viewId, name, target, std::move(arguments));
}

void NetworkView::LogDropped(const std::string& name, const char* reason) {
  log::Debug("Dropped the remote call {}: {}", name, reason);
}

}  // namespace skewer
