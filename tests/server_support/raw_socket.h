#pragma once

#include <string>
#include <string_view>

namespace skewer::test {

// Bytes to and from a loopback server, for saying what no client of ours would.
class RawSocket {
 public:
  explicit RawSocket(const std::string& url, const char* from = "127.0.0.1");
  ~RawSocket();
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  // False once the server has hung up.
  bool Send(std::string_view bytes);
  // As a client that gives up does, though the server may still answer.
  void StopSending();
  // Until `wanted` has come, or else until the server hangs up. Throws after a minute of silence.
  std::string ReadUntil(std::string_view wanted);
  std::string ReadToEnd() { return ReadUntil({}); }

  void UpgradeToRelay();
  bool SendMessage(std::string_view text);
  // The first frame of a text message, or its only one when it is the last; up to 64 KiB.
  bool SendTextFrame(std::string_view text, bool last);

 private:
  int m_fd;
};

}  // namespace skewer::test
