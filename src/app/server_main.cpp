/*
 * Runs the game's server, or carries out one operator's command on its database, and exits.
 * CommandLine binds the options of each command to its members, and the chosen command's callback
 * does the work while the arguments are being parsed. `serve` checks its files, blocks the stop
 * signals, starts the server and sleeps until a signal comes, then gives running matches time to
 * end. The other commands open an existing database through Open and make one call on it. Failures
 * travel as exceptions to main, which prints them.
 */
#include <fmt/core.h>
#include <signal.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "server/operator.h"
#include "server/server.h"
#include "server/storage/database.h"

namespace skewer::server {
namespace {

// Every connection takes a descriptor, and the usual soft limit is 1024.
void RaiseDescriptorLimit() {
  rlimit limit{};
  // Failure is no reason to stop: the server then runs with the limit it was given.
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // A process may raise its soft limit as far as the hard one without special rights.
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

// The matches under way are played to their end, and their results saved, before the server stops: a player would
// otherwise lose the fee and the match. A second signal, or the time running out, stops it all the same.
void LetMatchesEnd(Server& server, const sigset_t& signals) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kLongestWait = std::chrono::minutes(3);
  // For the results that the players send once they have left their rooms.
  constexpr auto kAfterTheLastRoom = std::chrono::seconds(10);
  // Comes before the count is looked at, since new rooms could otherwise keep it from reaching
  // zero.
  server.StopTakingRooms();
  const auto end = Clock::now() + kLongestWait;
  // When the count was first seen at zero, or nothing while rooms are under way.
  std::optional<Clock::time_point> emptySince;
  // The count comes at the relay's next tick.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  // With no room to wait for, the ten seconds for late results are skipped too.
  if (server.RoomsUnderWay() == 0) return;
  log::Info("No new matches; waiting for the {} rooms under way", server.RoomsUnderWay());
  for (auto now = Clock::now(); now < end; now = Clock::now()) {
    if (server.RoomsUnderWay() > 0) {
      // If the last room closes after 40 s, the wait ends at about 50 s. A room that is counted
      // again in between starts the ten seconds afresh.
      emptySince.reset();
    } else if (!emptySince) {
      emptySince = now;
    } else if (now - *emptySince >= kAfterTheLastRoom) {
      return;
    }
    const timespec second{.tv_sec = 1, .tv_nsec = 0};
    // Serves as the loop's one-second sleep, which a signal cuts short. The call gives the
    // signal's number, or -1 when the second has passed, which leads to another round.
    if (::sigtimedwait(&signals, nullptr, &second) > 0) return log::Info("Signalled again");
  }
  log::Warning("{} rooms were still under way after {} minutes", server.RoomsUnderWay(), kLongestWait.count());
}

// A database is a file or a URL: SQLite would take a device or a pipe as well, and leave its journal beside it.
void RefuseWhatIsNoDatabase(const std::string& database) {
  // A path where nothing exists passes: `serve` may make a database there, and Open has refused it
  // before for the other commands.
  if (Database::IsPostgreSql(database) || !std::filesystem::exists(database)) return;
  // This follows links, so a link to a regular file is accepted.
  if (!std::filesystem::is_regular_file(database)) {
    throw std::runtime_error(fmt::format("{} is no database file", database));
  }
}

// The order matters: files are checked while a signal can still end the process, signals are
// blocked before the server exists, and the address is printed once it does.
void ServeUntilSignalled(const ServerSettings& settings) {
  RefuseWhatIsNoDatabase(settings.database);
  // A pipe would hold the start where nothing but SIGKILL could stop it, once the signals below are blocked.
  for (const std::string& file : {settings.tlsCertificate, settings.tlsKey}) {
    // An empty path is an option that was not given.
    if (!file.empty() && !std::filesystem::is_regular_file(file)) {
      throw std::runtime_error(fmt::format("{} is no file of PEM", file));
    }
  }
  // Blocked before any thread starts, so that only the wait below gets them.
  sigset_t signals;
  ::sigemptyset(&signals);
  ::sigaddset(&signals, SIGTERM);
  ::sigaddset(&signals, SIGINT);
  ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  RaiseDescriptorLimit();
  log::Open({.terminal = true, .least = log::Level::Info});

  // Threads started from here on inherit the blocked signals. One that arrives during the start
  // stays pending until sigwait takes it.
  Server server(settings);
  fmt::print("Listening at {}\n", server.Url());
  // Output to a pipe or file is buffered in full, so without this a program waiting for the
  // address would not see it while the server runs.
  std::fflush(stdout);
  int signal = 0;
  ::sigwait(&signals, &signal);
  // The signals are still blocked here, so a second one does not kill the process but is picked up
  // by the wait inside.
  LetMatchesEnd(server, signals);
  // The server is destroyed on leaving this function, after this entry.
  log::Info("Stopping");
}

// The callbacks hold `this`, so the object has to stay in place until Run returns.
class CommandLine {
 public:
  CommandLine() {
    // Exactly one command per run, which is what lets several of them share members such as
    // m_choice, m_name and m_flag.
    m_app.require_subcommand(1);
    m_app.set_version_flag("--version", SKEWER_VERSION);
    AddServe();
    AddStatus();
    AddLatestVersion();
    AddPost();
    AddCoupon();
    AddAnnouncements();
    AddRankReward();
    AddBlock();
  }

  int Run(int argc, char** argv) {
    // The macro catches CLI11's own errors, prints them and returns their exit code from Run.
    // Other exceptions thrown by a callback pass through to main.
    CLI11_PARSE(m_app, argc, argv);
    return 0;
  }

 private:
  CLI::App& Command(const char* name, const char* description) {
    CLI::App& command = *m_app.add_subcommand(name, description);
    // Has to precede the options, which copy this setting as they are added; the help then shows
    // each member's initial value as the default.
    command.option_defaults()->always_capture_default();
    command.add_option("--database", m_settings.database, "An SQLite file, or postgresql://...");
    return command;
  }

  // Only `serve` makes a database: a command that made one after a typing error would seem to have worked.
  Operator Open() const {
    // A PostgreSQL URL names no file, so whether that database exists is left to the connection.
    if (!Database::IsPostgreSql(m_settings.database) && !FileExists(m_settings.database)) {
      throw std::runtime_error(fmt::format("There is no database at {}", m_settings.database));
    }
    RefuseWhatIsNoDatabase(m_settings.database);
    return Operator(m_settings.database);
  }

  // Coupons and rank rewards have to name an item and a count, while a post may go without.
  static void AddGoods(CLI::App& command, Goods& goods, bool required) {
    command.add_option("--item", goods.item, "700000 gold, 700001 bills, 700002 gems")->required(required);
    command.add_option("--count", goods.count, "How many of the item")->required(required);
  }

  void AddServe() {
    CLI::App& serve = Command("serve", "Runs the server until SIGTERM or SIGINT");
    serve.add_option("--listen", m_settings.listen, "HOST:PORT; any host but loopback needs TLS");
    auto* certificate = serve.add_option("--tls-cert", m_settings.tlsCertificate, "The certificate chain, in PEM");
    serve.add_option("--tls-key", m_settings.tlsKey, "Its private key, in PEM")->needs(certificate);
    // `needs` works in one direction, so each option names the other: a certificate without a key
    // is refused, and so is a key without a certificate. The lookup by name requires that
    // --tls-key has been added already.
    certificate->needs("--tls-key");
    serve.add_option("--issuer-key", m_settings.issuerKey, "The game service's public key, in hexadecimal");
    serve.callback([this] { ServeUntilSignalled(m_settings); });
  }

  void AddStatus() {
    CLI::App& status = Command("status", "Sets the status that the title screen checks");
    status.add_option("status", m_choice)->required()->check(CLI::IsMember({"online", "offline", "maintenance"}));
    status.callback([this] {
      using enum ServerStatus;
      // The check above lets three words through, so what is neither online nor offline is
      // maintenance.
      Open().SetStatus(m_choice == "online" ? Online : m_choice == "offline" ? Offline : Maintenance);
    });
  }

  void AddLatestVersion() {
    CLI::App& version = Command("latest-version", "Registers the latest version of the game on a phone platform");
    version.add_option("platform", m_choice)->required()->check(CLI::IsMember({"android", "iphone"}));
    version.add_option("version", m_name, "Such as 1.2.0")->required();
    version.add_flag("--forced", m_flag, "Older versions must update");
    version.callback([this] {
      Open().SetLatestVersion(m_choice == "android" ? StorePlatform::Android : StorePlatform::IPhone, m_name, m_flag);
    });
  }

  void AddPost() {
    CLI::App& post = Command("post", "Sends a post to one player or to all");
    post.add_option("--title", m_post.title)->required();
    post.add_option("--content", m_post.content);
    AddGoods(post, m_post.goods, false);
    post.add_option("--days", m_post.days, "How long it can be claimed");
    post.add_option("--to", m_post.to, "A nickname; without it, everyone");
    post.add_option("--from", m_post.from, "Sends it as a post from a user of this name");
    post.callback([this] { Open().SendPost(m_post); });
  }

  void AddCoupon() {
    CLI::App& coupon = Command("coupon", "Issues a coupon and prints its code");
    coupon.add_option("--code", m_coupon.code, "Without it, a random one");
    coupon.add_option("--title", m_coupon.title);
    AddGoods(coupon, m_coupon.goods, true);
    coupon.add_option("--days", m_coupon.days, "How long it can be used");
    coupon.add_option("--uses", m_coupon.uses, "How many accounts may use it; 0 for any number");
    coupon.callback([this] { fmt::print("{}\n", Open().IssueCoupon(m_coupon)); });
  }

  void AddAnnouncements() {
    CLI::App& notice = Command("notice", "Publishes a notice");
    CLI::App& event = Command("event", "Publishes an event");
    // Both commands can fill the same announcement because only one of them runs. Only an event
    // has a duration.
    for (CLI::App* command : {&notice, &event}) {
      command->add_option("--title", m_announcement.title)->required();
      command->add_option("--content", m_announcement.content)->required();
      command->add_option("--author", m_announcement.author);
      command->add_option("--link", m_announcement.linkUrl);
      command->add_option("--link-button", m_announcement.linkButton);
    }
    event.add_option("--days", m_eventDays, "How long it runs");
    notice.callback([this] { Open().PublishNotice(m_announcement); });
    event.callback([this] { Open().PublishEvent(m_announcement, m_eventDays); });
  }

  void AddRankReward() {
    CLI::App& reward = Command("rank-reward", "Rewards the players who hold some ranks of a board now");
    reward.add_option("board", m_reward.column, "maxScore, victory or maxCombo")->required();
    reward.add_option("--first", m_reward.firstRank, "The best rank rewarded");
    reward.add_option("--last", m_reward.lastRank, "The worst rank rewarded");
    reward.add_option("--title", m_reward.title)->required();
    reward.add_option("--content", m_reward.content);
    AddGoods(reward, m_reward.goods, true);
    reward.add_option("--days", m_reward.days, "How long it can be claimed");
    reward.callback([this] { fmt::print("Players rewarded: {}\n", Open().RewardRanks(m_reward)); });
  }

  void AddBlock() {
    CLI::App& block = Command("block", "Blocks an account and takes it off the boards");
    block.add_option("nickname", m_name)->required();
    block.add_flag("--undo", m_flag, "Lets it back in");
    // Plain `block` leaves the flag false and so passes true; --undo passes false.
    block.callback([this] { Open().SetBlocked(m_name, !m_flag); });
  }

  CLI::App m_app{"Skewer's backend and room relay, and the operator's commands", "skewer-server"};
  // The default host is loopback, so `serve` runs without a certificate unless told to listen
  // elsewhere.
  ServerSettings m_settings{.listen = "127.0.0.1:7440", .database = "skewer.db"};
  Post m_post;
  Coupon m_coupon;
  Announcement m_announcement;
  int m_eventDays = 7;
  RankReward m_reward;
  std::string m_choice;
  // The version for `latest-version`, the nickname for `block`.
  std::string m_name;
  // --forced for `latest-version`, --undo for `block`.
  bool m_flag = false;
};

}  // namespace
}  // namespace skewer::server

int main(int argc, char** argv) {
  try {
    return skewer::server::CommandLine().Run(argc, argv);
  } catch (const std::exception& error) {
    // Wrong usage has been answered in Run; this reports what a command threw, such as a missing
    // database.
    fmt::print(stderr, "skewer-server: {}\n", error.what());
    return 1;
  }
}
