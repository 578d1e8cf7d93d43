#pragma once

#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "protocol/cells.h"
#include "server_support/process.h"

namespace skewer {

// A skewer-drive that is fed its script as the test goes. Its game stands still while it waits for the next line, so
// none of its timers can run out because the machine is busy with the other one.
class RemotePlayer {
 public:
  // `prefix` comes before the program, as `ip netns exec NAME` does; `options` after its own.
  RemotePlayer(const std::string& serverUrl, int seed, std::string name, const std::vector<std::string>& prefix = {},
               const std::vector<std::string>& options = {});

  void Do(const std::string& lines);
  // Waits until it has done all that it was told, which must leave that text on its screen.
  void AwaitText(const std::string& text);
  // Waits until its script has printed that line, as `texts` does.
  void AwaitPrinted(const std::string& line);
  // Waits until its script has printed a line that holds one of `ends`, and returns what it printed up to there.
  std::vector<std::string> PrintedUntil(const std::vector<std::string>& ends);
  // In the lobby, whose top bar shows its name.
  void CatchUp() { AwaitText(nickname); }
  void Quit();
  // Kills its game at once, and starts another on the same data.
  void Restart();
  std::string Log() const;
  // Where its game keeps its records in local files.
  std::string RecordFile(const std::string& table) const;

  const std::string nickname;

 private:
  void Start();

  TemporaryFolder m_folder;
  std::vector<std::string> m_command;
  std::optional<test::Process> m_process;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_script{nullptr, std::fclose};
};

// The rows that a server has saved for its players.
class SavedRows {
 public:
  explicit SavedRows(std::string database) : m_database(std::move(database)) {}

  BackendRow Get(const RemotePlayer& player, const std::string& table);

 private:
  std::string m_database;
  std::deque<Json> m_rows;
};

}  // namespace skewer
