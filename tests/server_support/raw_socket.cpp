/*
 * Talks to a loopback server in plain bytes over a blocking IPv4 socket, with the HTTP upgrade and
 * the WebSocket frames put together by hand. Frames make sense to the server after UpgradeToRelay
 * has succeeded, and what is read back still has its frame headers.
 */
#include "server_support/raw_socket.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace skewer::test {

RawSocket::RawSocket(const std::string& url, const char* from)
    : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // A recv that hears nothing for this long fails with EAGAIN, which ReadUntil turns into an
  // exception.
  const timeval patience{.tv_sec = 60};
  ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  // The port stays zero, so the system picks one; `from` sets the address the server sees.
  const sockaddr_in local{.sin_family = AF_INET, .sin_addr = {::inet_addr(from)}};
  const sockaddr_in remote{.sin_family = AF_INET,
                           .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                           .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(m_fd, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
    ::close(m_fd);
    throw std::runtime_error("Cannot connect to " + url);
  }
}

RawSocket::~RawSocket() { ::close(m_fd); }

void RawSocket::StopSending() { ::shutdown(m_fd, SHUT_WR); }

bool RawSocket::Send(std::string_view bytes) {
  // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
  // program.
  return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string RawSocket::ReadUntil(std::string_view wanted) {
  std::string received;
  // An empty text would be found at once, so it is tested apart and means reading to the end.
  while (wanted.empty() || received.find(wanted) == std::string::npos) {
    char block[1 << 16];
    const ssize_t count = ::recv(m_fd, block, sizeof block, 0);
    if (count < 0 && errno == EAGAIN) throw std::runtime_error("The server neither speaks nor hangs up");
    if (count <= 0) break;
    received.append(block, count);
  }
  return received;
}

void RawSocket::UpgradeToRelay() {
  Send(
      "GET /v1/relay HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  if (!ReadUntil("\r\n\r\n").starts_with("HTTP/1.1 101")) throw std::runtime_error("The upgrade was refused");
}

bool RawSocket::SendMessage(std::string_view text) { return SendTextFrame(text, true); }

// Masked with zeroes.
bool RawSocket::SendTextFrame(std::string_view text, bool last) {
  std::string frame(1, static_cast<char>(last ? 0x81 : 0x01));
  if (text.size() < 126) {
    frame += static_cast<char>(0x80 | text.size());
  } else {
    // 126 announces a length of two bytes, high byte first: 300 bytes of text give 0xFE 0x01 0x2C.
    frame += {static_cast<char>(0x80 | 126), static_cast<char>(text.size() >> 8), static_cast<char>(text.size())};
  }
  // The four zero bytes are the mask key, and XOR with zero leaves the text as it is.
  return Send(frame.append(4, '\0').append(text));
}

}  // namespace skewer::test
