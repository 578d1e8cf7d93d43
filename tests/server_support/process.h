#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/files.h"

namespace skewer::test {

// A child program, killed with this object if it still runs.
class Process {
 public:
  explicit Process(const std::vector<std::string>& command);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t Id() const { return m_id; }
  // Of its output and its errors together; empty at their end.
  std::string ReadLine();
  // The exit code, or 128 and the signal that ended it. What it has printed since the last line is kept in `output`.
  int Wait();
  int Stop(int signal);

  std::string output;

 private:
  pid_t m_id = 0;
  std::FILE* m_pipe = nullptr;
};

// Waits until `skewer-server serve` listens, and gives its URL.
std::string ReadServerUrl(Process& server);

// Self-signed, and so its own authority.
struct Certificate {
  explicit Certificate(const std::string& names = "IP:127.0.0.1,DNS:localhost");

  TemporaryFolder folder;
  std::string file = folder.Path() + "/cert.pem";
  std::string keyFile = folder.Path() + "/key.pem";
};

}  // namespace skewer::test
