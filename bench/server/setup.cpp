/*
 * Prepares what a benchmark needs: a filled database, and a server that has one core to itself.
 * Populate writes through the server's own storage code, and ServeOnOneCore builds a command line
 * that StartOnCore launches. The process figures are read from /proc, so they can be taken while
 * the server runs.
 */
#include "setup.h"

#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "protocol/secrets.h"
#include "server/server_settings.h"
#include "server/storage/database.h"
#include "server/storage/migrations.h"

namespace skewer::bench {

std::string TokenOf(int account) { return fmt::format("{}.token", account); }

void Populate(const std::string& database, int accounts) {
  server::Database db(database);
  Migrate(db);
  db.Transaction([&] {
    for (int account = 1; account <= accounts; ++account) {
      db.Execute("INSERT INTO accounts (id, nickname, token_hash, token_expires) VALUES (?, ?, ?, ?)", account,
                 fmt::format("player{}", account), Fingerprint(TokenOf(account)), server::SystemTime() + server::kDay);
      // Ten accounts to a score: 1 to 9 get 0, 10 to 19 get 1.
      db.Execute("INSERT INTO board_entries VALUES (?, 1, ?, ?)", account, account / 10, account);
    }
    // The board keeps its own count, which has to match the rows inserted above.
    db.Execute("UPDATE boards SET entries = ? WHERE id = 1", accounts);
  });
}

std::unique_ptr<test::Process> StartOnCore(int core, const std::vector<std::string>& command) {
  cpu_set_t cores, serverCore;
  ::sched_getaffinity(0, sizeof cores, &cores);
  CPU_ZERO(&serverCore);
  CPU_SET(core, &serverCore);
  ::sched_setaffinity(0, sizeof serverCore, &serverCore);
  // The child inherits the mask of the thread that starts it, so the mask is narrowed before this
  // and widened after.
  auto process = std::make_unique<test::Process>(command);
  // On a single core the two must share, as an empty mask would be refused.
  if (CPU_COUNT(&cores) > 1) CPU_CLR(core, &cores);
  ::sched_setaffinity(0, sizeof cores, &cores);
  return process;
}

std::string ServerProgram() {
  const char* chosen = std::getenv("SKEWER_SERVER");
  return chosen && *chosen ? chosen : SKEWER_SERVER;
}

std::unique_ptr<test::Process> ServeOnOneCore(const std::string& database, const test::Certificate& certificate,
                                              int openFiles) {
  std::vector<std::string> command;
  if (openFiles > 0) command = {"prlimit", fmt::format("--nofile={}", openFiles)};
  for (const std::string& part :
       {ServerProgram(), std::string("serve"), std::string("--listen"), std::string("127.0.0.1:0"),
        std::string("--database"), database, std::string("--tls-cert"), certificate.file, std::string("--tls-key"),
        certificate.keyFile}) {
    command.push_back(part);
  }
  return StartOnCore(::sched_getcpu(), command);
}

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  // Rounds the position down: of 200 values, the 99th percentile is at index 197. With no values,
  // at() throws.
  return values.at((values.size() - 1) * percent / 100);
}

int OpenFiles(pid_t process) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", process))) {
    ++count;
  }
  return count;
}

long ResidentMiB(pid_t process) {
  const std::string status = ReadFile(fmt::format("/proc/{}/status", process)).value();
  // The kernel gives this figure in kB.
  return std::stol(status.substr(status.find("VmRSS:") + 6)) / 1024;
}

}  // namespace skewer::bench
