/*
 * Runs the game in a child process and steers it through a named pipe. `Do` writes script lines,
 * and the waiting methods read the child's output line by line until the wanted one comes. An
 * empty read means that the child has ended, and they throw with what it had printed. Closing the
 * pipe ends the script, on which `Quit` relies.
 */
#include "match/remote_player.h"

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

#include "base/files.h"
#include "server/storage/database.h"
#include "support/engine_test.h"

namespace skewer {

RemotePlayer::RemotePlayer(const std::string& serverUrl, int seed, std::string name,
                           const std::vector<std::string>& prefix, const std::vector<std::string>& options)
    : nickname(std::move(name)) {
  const std::string pipe = m_folder.Path() + "/script";
  ::mkfifo(pipe.c_str(), 0600);
  std::vector<std::string> command = prefix;
  // The shell takes the pipe's path as `$0` and the program with its arguments as `$@`. `exec`
  // puts the program in the shell's place, so no shell is left in between to be killed instead of
  // it.
  command.insert(command.end(),
                 {"sh", "-c", R"(exec "$@" < "$0")", pipe, BuildPath("skewer-drive"), "--real-time", "--server",
                  serverUrl, "--seed", std::to_string(seed), "--data-dir", m_folder.Path() + "/data"});
  command.insert(command.end(), options.begin(), options.end());
  m_command = std::move(command);
  Start();
}

void RemotePlayer::Start() {
  // The reader has to be started first, as opening a pipe for writing blocks until its other end
  // is opened.
  m_process.emplace(m_command);
  // Closed on exec: while a later child held it too, this one's script would never end.
  m_script.reset(std::fopen((m_folder.Path() + "/script").c_str(), "we"));
}

void RemotePlayer::Restart() {
  // Killed before the pipe is closed: the end of its script would let the game finish in order, as
  // in `Quit`.
  m_process->Stop(SIGKILL);
  m_script.reset();
  m_process.reset();
  Start();
}

void RemotePlayer::Do(const std::string& lines) {
  std::fputs((lines + "\n").c_str(), m_script.get());
  std::fflush(m_script.get());
}

void RemotePlayer::AwaitText(const std::string& text) {
  Do("expect " + text + "\ntexts");
  AwaitPrinted(text);
}

void RemotePlayer::AwaitPrinted(const std::string& text) {
  std::string printed;
  for (std::string line; line != text + "\n"; printed += line) {
    line = m_process->ReadLine();
    if (line.empty()) throw std::runtime_error(nickname + "'s game has ended:\n" + printed);
  }
}

std::vector<std::string> RemotePlayer::PrintedUntil(const std::vector<std::string>& ends) {
  std::vector<std::string> printed;
  const auto isEnd = [&](const std::string& line) {
    return std::ranges::any_of(ends, [&](const std::string& end) { return line.find(end) != std::string::npos; });
  };
  while (printed.empty() || !isEnd(printed.back())) {
    std::string line = m_process->ReadLine();
    // A blank line still holds its newline here, so it isn't taken for the end.
    if (line.empty()) {
      std::string lines;
      for (const std::string& before : printed) lines += before + "\n";
      throw std::runtime_error(nickname + "'s game has ended:\n" + lines + m_process->output);
    }
    if (line.ends_with('\n')) line.pop_back();
    printed.push_back(std::move(line));
  }
  return printed;
}

std::string RemotePlayer::RecordFile(const std::string& table) const {
  return m_folder.Path() + "/data/Data/" + table + ".json";
}

void RemotePlayer::Quit() {
  m_script.reset();
  EXPECT_EQ(m_process->Wait(), 0) << m_process->output;
}

std::string RemotePlayer::Log() const { return ReadFile(m_folder.Path() + "/data/skewer.log").value_or(""); }

BackendRow SavedRows::Get(const RemotePlayer& player, const std::string& table) {
  const auto cells = server::Database(m_database)
                         .Get<std::string>(
                             "SELECT cells FROM saved_rows JOIN accounts ON accounts.id = account WHERE nickname = ? "
                             "AND table_name = ?",
                             player.nickname, table);
  // A deque leaves its elements in place as it grows, so adding a row doesn't move the Json of
  // earlier ones.
  return BackendRow(m_rows.emplace_back(Json::Parse(cells.value())));
}

}  // namespace skewer
