#pragma once

#include <chrono>
#include <string>
#include <thread>

namespace skewer {

// A loopback port that passes its connections on to a server, with everything late in both directions but in order.
class SlowLink {
 public:
  SlowLink(const std::string& serverUrl, std::chrono::milliseconds delay, std::chrono::milliseconds jitter);
  ~SlowLink();

  const std::string& Url() const { return m_url; }

 private:
  void Run(std::stop_token stop);

  int m_serverPort;
  std::chrono::milliseconds m_delay;
  std::chrono::milliseconds m_jitter;
  int m_listener;
  std::string m_url;
  std::jthread m_thread;
};

}  // namespace skewer
