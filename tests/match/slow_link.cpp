/*
 * Accepts connections on a loopback port, opens one to the server for each, and carries the bytes
 * both ways after a delay. A single thread does all the work in turns: it takes a new client, then
 * lets every lane read a block and send on what is due. The constructor has the port listening
 * before that thread starts, and the destructor ends the thread before it closes the port.
 */
#include "match/slow_link.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <random>
#include <stdexcept>
#include <vector>

namespace skewer {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// One direction of one connection.
struct Lane {
  struct Parcel {
    Clock::time_point due;
    std::string bytes;  // Empty for the end of the stream.
  };

  int from;
  int to;
  bool ended = false;
  std::deque<Parcel> parcels;

  void Collect(Clock::time_point due) {
    if (ended) return;
    char block[1 << 14];
    const ssize_t count = ::recv(from, block, sizeof block, MSG_DONTWAIT);
    // Nothing has arrived yet, which is not the end of the stream.
    if (count < 0 && errno == EAGAIN) return;
    ended = count <= 0;
    // The end waits in the queue like data, so it cannot overtake bytes read before it.
    parcels.push_back({due, ended ? "" : std::string(block, count)});
  }

  void Deliver() {
    // Looks at the front alone, which keeps the order: if the first parcel is due at 230 ms and
    // the next at 190 ms, both leave at 230.
    for (; !parcels.empty() && parcels.front().due <= Clock::now(); parcels.pop_front()) {
      const std::string& bytes = parcels.front().bytes;
      // Closes one direction only; the other lane may still have bytes to carry.
      bytes.empty() ? ::shutdown(to, SHUT_WR) : ::send(to, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
  }
};

}  // namespace

SlowLink::SlowLink(const std::string& serverUrl, std::chrono::milliseconds delay, std::chrono::milliseconds jitter)
    : m_serverPort(std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1))),
      m_delay(delay),
      m_jitter(jitter),
      m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
  // Port 0 lets the system choose a free one, which getsockname then reports.
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  if (::bind(m_listener, raw, size) != 0 || ::listen(m_listener, 16) != 0 ||
      ::getsockname(m_listener, raw, &size) != 0) {
    throw std::runtime_error("Cannot listen on the loopback");
  }
  m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  m_thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

SlowLink::~SlowLink() {
  // Replacing the jthread asks it to stop and joins it, so nothing uses the listener any more when
  // it is closed.
  m_thread = {};
  ::close(m_listener);
}

void SlowLink::Run(std::stop_token stop) {
  std::minstd_rand chance;
  std::vector<Lane> lanes;
  while (!stop.stop_requested()) {
    if (const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC); client >= 0) {
      const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const sockaddr_in address = Loopback(m_serverPort);
      // A server that is not there ends the lane at its first read.
      // NOLINTNEXTLINE(bugprone-unused-return-value)
      ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
      const int on = 1;
      for (const int end : {client, server}) ::setsockopt(end, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      lanes.push_back({client, server});
      lanes.push_back({server, client});
    }
    for (Lane& lane : lanes) {
      // With a delay of 150 ms, a jitter of 80 ms and a draw of 50, the block is due after 150 +
      // 80 * 50 / 100 = 190 ms.
      lane.Collect(Clock::now() + m_delay + m_jitter * (chance() % 101) / 100);
      lane.Deliver();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Each socket is the source of exactly one lane, so this closes every one once.
  for (const Lane& lane : lanes) ::close(lane.from);
}

}  // namespace skewer
