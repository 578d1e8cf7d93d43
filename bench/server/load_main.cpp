// usage: server-load [backend|relay|idle]
// Loads the real server over TLS on loopback. The server is held to one core, and the load comes from the others.

#include <fmt/core.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <random>
#include <sstream>
#include <thread>

#include "crowd.h"
#include "server/server_settings.h"
#include "server_support/caller.h"
#include "server_support/process.h"
#include "setup.h"

namespace skewer::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::Caller;

constexpr int kAccounts = 100'000;
constexpr int kCallers = 100;
constexpr int kIdleClients = 20'000;
constexpr int kRooms = 1'000;
// About what a player's throws, shots and catches come to.
constexpr int kCallsPerSecond = 5;
constexpr auto kSpan = 5s;

// The size of a profile, about a kilobyte.
std::string SaveRequest(const std::string& row, int level) {
  const BackendParam item = BackendParam().Add("Item_Type", 4).Add("id", 50000).Add("level", 1).Add("count", 1);
  BackendParam profile;
  profile.Add("id", "someone@example.com").Add("level", level).Add("bComplateTutorial", true);
  for (const char* column : {"levelPoint", "rank", "rankPoint", "iconID", "signUpType"}) profile.Add(column, 40000);
  for (const char* column : {"EquipStickData", "EquipAccData", "EquipGasData"}) profile.Add(column, item);
  profile.Add("EquipSkillItemArr", std::vector(3, item));
  profile.Add("emojiIDs", std::vector(3, BackendParam().Add("emojiID", 60000)));
  return Fields::Write(calls::UpdateRow{"UserInfoData", row, profile}).Dump();
}

// A save as the game makes it: one row, based on the version that the caller last wrote, with an id of its own. Built
// by hand, so that a server of before versions can be measured with the same calls.
std::string SaveOf(const std::string& update, std::int64_t version, const std::string& id) {
  Json row = Json::Parse(update);
  row.Set("version", version);
  Json save = Json::Object();
  save.Set("rows", Json::Array{std::move(row)});
  save.Set("settledReceipts", Json::Array());
  save.Set("id", id);
  save.Set("writer", "bench");
  return save.Dump();
}

test::Reply Checked(test::Reply reply) {
  if (!reply.Error().empty()) throw std::runtime_error("A call failed: " + reply.body.Dump());
  return reply;
}

// The processor time that a process has had so far, which on a busy machine says more than the time that passed.
double ProcessorSeconds(pid_t process) {
  const std::string stat = ReadFile(fmt::format("/proc/{}/stat", process)).value();
  // After the name in parentheses: state, then ten more fields before the user and the system time.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string skipped;
  for (int i = 0; i < 11; ++i) fields >> skipped;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

struct Rate {
  double perSecond;
  // Per second of the server's processor time.
  double perProcessorSecond;
};

// Each caller makes one call after another. `prepare` gives the function that makes its n-th.
using Repeated = std::function<test::Reply(int n)>;
Rate CallsPerSecond(const ServerAddress& server, pid_t process,
                    const std::function<Repeated(Caller&, int index)>& prepare) {
  std::atomic<int> answered = 0;
  std::atomic<bool> stop = false;
  std::vector<std::future<void>> callers;
  for (int index = 0; index < kCallers; ++index) {
    callers.push_back(std::async(std::launch::async, [&, index] {
      Caller caller(server);
      const Repeated call = prepare(caller, index);
      for (int n = 0; !stop; ++n, ++answered) Checked(call(n));
    }));
  }
  std::this_thread::sleep_for(1s);
  const auto start = Clock::now();
  const double processorStart = ProcessorSeconds(process);
  answered = 0;
  std::this_thread::sleep_for(kSpan);
  const double count = answered;
  const Rate rate{count / std::chrono::duration<double>(Clock::now() - start).count(),
                  count / (ProcessorSeconds(process) - processorStart)};
  stop = true;
  for (auto& caller : callers) caller.get();
  return rate;
}

void MeasureBackend(const ServerAddress& server, pid_t process) {
  const Rate statuses = CallsPerSecond(server, process, [](Caller& caller, int) -> Repeated {
    return [&caller](int) { return caller(calls::GetServerStatus{}); };
  });
  fmt::print("status calls     {:.0f} a second, {:.0f} a processor second\n", statuses.perSecond,
             statuses.perProcessorSecond);

  const Rate signIns = CallsPerSecond(server, process, [](Caller& caller, int index) -> Repeated {
    return [&caller, random = std::minstd_rand(index + 1)](int) mutable {
      return caller(calls::SignInWithToken{TokenOf(1 + random() % kAccounts)});
    };
  });
  fmt::print("token sign-ins   {:.0f} a second (aim: 2000), {:.0f} a processor second\n", signIns.perSecond,
             signIns.perProcessorSecond);

  const Rate saves = CallsPerSecond(server, process, [](Caller& caller, int index) -> Repeated {
    Checked(caller(calls::SignInWithToken{TokenOf(1 + index * (kAccounts / kCallers))}));
    // Other rows in between, as in a real table, so that each save changes a page of its own.
    for (int i = 0; i < 4; ++i) {
      Checked(caller(calls::InsertRow{"Padding", BackendParam().Add("x", std::string(900, 'x'))}));
    }
    const std::string row = Checked(caller(calls::InsertRow{"UserInfoData", {}})).Text("inDate");
    // Two in turn, because SQLite writes nothing for a row that has not changed.
    return [&caller, index, version = std::int64_t{1},
            requests = std::array{SaveRequest(row, 1), SaveRequest(row, 2)}](int n) mutable {
      test::Reply reply =
          caller.Raw(calls::SaveRows::kName, SaveOf(requests[n % 2], version, fmt::format("bench-{}-{}", index, n)));
      const Json* rows = reply.body.Find("rows");
      if (const Json* written = rows ? rows->AsArray().at(0).Find("version") : nullptr) version = written->AsInteger();
      return reply;
    };
  });
  fmt::print(
      "saves            {:.0f} a second (aim: 2000), {:.2f} of the status rate (aim: 0.25), {:.0f} a processor "
      "second\n",
      saves.perSecond, saves.perSecond / statuses.perSecond, saves.perProcessorSecond);

  Caller last(server);
  Checked(last(calls::SignInWithToken{TokenOf(1)}));
  std::vector<double> delays;
  for (int i = 0; i < 200; ++i) {
    const auto start = Clock::now();
    Checked(last(calls::GetMyRTRank{"1", 4}));
    delays.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  fmt::print("own rank         {:.1f} ms median, {:.1f} ms at the 99th percentile, last of {} (aim: 10 ms)\n",
             Percentile(delays, 50), Percentile(delays, 99), kAccounts);
}

void MeasureRelay(const ServerAddress& server) {
  const std::vector<double> delays = PlayInRooms(server, kRooms, kCallsPerSecond, 2 * kSpan);
  fmt::print("relayed call     {:.2f} ms median, {:.2f} ms at the 99th percentile, {} calls in {} rooms (aim: 5 ms)\n",
             Percentile(delays, 50), Percentile(delays, 99), delays.size(), kRooms);
}

void MeasureIdle(const ServerAddress& server, pid_t process, int clients) {
  IdleInLobby(server, clients, [&] {
    fmt::print("idle connections {} in {} MiB (aim: {} in 2048 MiB)\n", clients, ResidentMiB(process), kIdleClients);
  });
}

void Run(std::string_view only) {
  rlimit descriptors{};
  ::getrlimit(RLIMIT_NOFILE, &descriptors);
  descriptors.rlim_cur = descriptors.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &descriptors);
  // The server keeps 64 of its descriptors for other uses than connections, and this process needs a few.
  const int idleClients = static_cast<int>(std::min<rlim_t>(kIdleClients, descriptors.rlim_max - 96));

  const test::Certificate certificate;
  const std::string database = certificate.folder.Path() + "/load.db";
  Populate(database, kAccounts);

  const auto running = ServeOnOneCore(database, certificate);
  test::Process& process = *running;

  const ServerAddress server{ReadServerUrl(process), certificate.file};
  if (only.empty() || only == "backend") MeasureBackend(server, process.Id());
  if (only.empty() || only == "relay") MeasureRelay(server);
  if (only.empty() || only == "idle") MeasureIdle(server, process.Id(), idleClients);
  if (process.Stop(SIGTERM) != 0) throw std::runtime_error("The server failed: " + process.output);
}

}  // namespace
}  // namespace skewer::bench

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    skewer::bench::Run(argc > 1 ? argv[1] : "");
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
