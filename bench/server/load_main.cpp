// usage: server-load [backend|relay|idle]
// Loads the real server over TLS on loopback. The server is held to one core, and the load comes from the others.

#include <fmt/core.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <random>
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

test::Reply Checked(test::Reply reply) {
  if (!reply.Error().empty()) throw std::runtime_error("A call failed: " + reply.body.Dump());
  return reply;
}

// Each caller makes one call after another. `prepare` gives the function that makes its n-th.
using Repeated = std::function<test::Reply(int n)>;
double CallsPerSecond(const ServerAddress& server, const std::function<Repeated(Caller&, int index)>& prepare) {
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
  answered = 0;
  std::this_thread::sleep_for(kSpan);
  const double rate = answered / std::chrono::duration<double>(Clock::now() - start).count();
  stop = true;
  for (auto& caller : callers) caller.get();
  return rate;
}

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values.at((values.size() - 1) * percent / 100);
}

void MeasureBackend(const ServerAddress& server) {
  const double statuses = CallsPerSecond(server, [](Caller& caller, int) -> Repeated {
    return [&caller](int) { return caller(calls::GetServerStatus{}); };
  });
  fmt::print("status calls     {:.0f} a second\n", statuses);

  const double signIns = CallsPerSecond(server, [](Caller& caller, int index) -> Repeated {
    return [&caller, random = std::minstd_rand(index + 1)](int) mutable {
      return caller(calls::SignInWithToken{TokenOf(1 + random() % kAccounts)});
    };
  });
  fmt::print("token sign-ins   {:.0f} a second (aim: 2000)\n", signIns);

  const double saves = CallsPerSecond(server, [](Caller& caller, int index) -> Repeated {
    Checked(caller(calls::SignInWithToken{TokenOf(1 + index * (kAccounts / kCallers))}));
    // Other rows in between, as in a real table, so that each save changes a page of its own.
    for (int i = 0; i < 4; ++i) {
      Checked(caller(calls::InsertRow{"Padding", BackendParam().Add("x", std::string(900, 'x'))}));
    }
    const std::string row = Checked(caller(calls::InsertRow{"UserInfoData", {}})).Text("inDate");
    // Two in turn, because SQLite writes nothing for a row that has not changed.
    return [&caller, requests = std::array{SaveRequest(row, 1), SaveRequest(row, 2)}](int n) {
      return caller.Raw(calls::UpdateRow::kName, requests[n % 2]);
    };
  });
  fmt::print("saves            {:.0f} a second (aim: 2000), {:.2f} of the status rate (aim: 0.25)\n", saves,
             saves / statuses);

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
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process)).value();
    fmt::print("idle connections {} in {} MiB (aim: {} in 2048 MiB)\n", clients,
               std::stol(status.substr(status.find("VmRSS:") + 6)) / 1024, kIdleClients);
  });
}

void Run(std::string_view only) {
  rlimit descriptors{};
  ::getrlimit(RLIMIT_NOFILE, &descriptors);
  descriptors.rlim_cur = descriptors.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &descriptors);
  const int idleClients = static_cast<int>(std::min<rlim_t>(kIdleClients, descriptors.rlim_max - 32));

  const test::Certificate certificate;
  const std::string database = certificate.folder.Path() + "/load.db";
  Populate(database, kAccounts);

  const auto running = ServeOnOneCore(database, certificate);
  test::Process& process = *running;

  const ServerAddress server{ReadServerUrl(process), certificate.file};
  if (only.empty() || only == "backend") MeasureBackend(server);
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
