#pragma once

#include <boost/asio/awaitable.hpp>

#include "protocol/server_address.h"
#include "protocol/wire/channel.h"
#include "protocol/wire/host_port.h"
#include "protocol/wire/link_error.h"

namespace skewer::wire {

// Opens a client's channels to one server.
class Dialer {
 public:
  // Throws LinkError for an address or a certificate file that cannot be used.
  explicit Dialer(const ServerAddress& address);

  std::string HostHeader() const { return m_server.ToString(); }

  std::unique_ptr<Channel> NewChannel(asio::any_io_executor executor) const;
  // Throws LinkError. Closing the channel ends the attempt.
  asio::awaitable<void> Connect(Channel& channel) const;

 private:
  HostPort m_server;
  TlsContext m_tls;
};

}  // namespace skewer::wire
