/*
 * Runs child programs whose output and errors share one pipe, and reads that pipe line by line.
 * Waiting drains the pipe to its end before it reaps the child, so a talkative child cannot block
 * on a full pipe. The server's URL and the test certificate both come from such children.
 */
#include "server_support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "base/text.h"

namespace skewer::test {

Process::Process(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps both ends out of the child, apart from the two copies that become its
  // output and errors.
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int error = ::posix_spawnp(&m_id, arguments[0], &actions, nullptr, arguments.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  // The parent's writing end is closed by now; left open, it would keep ReadLine from seeing the
  // end of the output.
  if (error) {
    ::close(ends[0]);
    throw std::runtime_error("Cannot start " + command[0]);
  }
  m_pipe = ::fdopen(ends[0], "r");
}

// Stop cannot throw here, as the process has not ended.
Process::~Process() {  // NOLINT(bugprone-exception-escape)
  if (m_id != 0) Stop(SIGKILL);
  std::fclose(m_pipe);
}

std::string Process::ReadLine() {
  char line[4096];
  return std::fgets(line, sizeof line, m_pipe) ? line : "";
}

int Process::Wait() {
  // A blank line still holds its newline, so an empty string can only mean the end.
  for (std::string line; !(line = ReadLine()).empty();) output += line;
  // Clearing the id keeps the destructor from signalling a process that has been reaped already.
  int status = 0;
  ::waitpid(std::exchange(m_id, 0), &status, 0);
  // A child ended by SIGKILL, signal 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int Process::Stop(int signal) {
  if (m_id == 0) throw std::logic_error("The process has ended already");
  ::kill(m_id, signal);
  return Wait();
}

std::string ReadServerUrl(Process& server) {
  constexpr std::string_view kStart = "Listening at ";
  std::string before;
  for (std::string line; !(line = server.ReadLine()).empty(); before += line) {
    if (line.starts_with(kStart)) return std::string(Trim(line.substr(kStart.size())));
  }
  throw std::runtime_error("The server did not start: " + before);
}

Certificate::Certificate(const std::string& names) {
  Process openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
                   "/CN=Skewer test", "-addext", "subjectAltName=" + names, "-out", file, "-keyout", keyFile});
  if (openssl.Wait() != 0) throw std::runtime_error(openssl.output);
}

}  // namespace skewer::test
