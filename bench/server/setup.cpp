#include "setup.h"

#include <fmt/core.h>
#include <sched.h>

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
      db.Execute("INSERT INTO board_entries VALUES (?, 1, ?, ?)", account, account / 10, account);
    }
    db.Execute("UPDATE boards SET entries = ? WHERE id = 1", accounts);
  });
}

std::unique_ptr<test::Process> ServeOnOneCore(const std::string& database, const test::Certificate& certificate) {
  cpu_set_t cores, serverCore;
  ::sched_getaffinity(0, sizeof cores, &cores);
  const int core = ::sched_getcpu();
  CPU_ZERO(&serverCore);
  CPU_SET(core, &serverCore);
  ::sched_setaffinity(0, sizeof serverCore, &serverCore);
  auto process = std::make_unique<test::Process>(
      std::vector<std::string>{SKEWER_SERVER, "serve", "--listen", "127.0.0.1:0", "--database", database, "--tls-cert",
                               certificate.file, "--tls-key", certificate.keyFile});
  if (CPU_COUNT(&cores) > 1) CPU_CLR(core, &cores);
  ::sched_setaffinity(0, sizeof cores, &cores);
  return process;
}

}  // namespace skewer::bench
