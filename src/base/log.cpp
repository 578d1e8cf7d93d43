#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>

namespace skewer::log {
namespace {

constexpr std::size_t kFileLimit = 1 << 20;
// A warning or an error that is written again within this time is only counted, and the count goes with it the next
// time that it is written: a fault that lasts would otherwise fill the log with one line.
constexpr auto kRepeatWindow = std::chrono::seconds(10);
constexpr std::size_t kMostRemembered = 256;

using Clock = std::chrono::steady_clock;

thread_local bool t_lineLost = false;

spdlog::level::level_enum ToSpdlog(Level level) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

spdlog::logger MakeLogger(const Destinations& destinations) {
  spdlog::logger logger("skewer");
  if (destinations.terminal) logger.sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  if (!destinations.file.empty()) {
    // A folder copied in from elsewhere may hold a link by the log's name: it is removed, never appended to.
    spdlog::file_event_handlers ownFileOnly;
    ownFileOnly.before_open = [](const spdlog::filename_t& file) {
      struct stat status{};
      if (::lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) ::unlink(file.c_str());
    };
    logger.sinks().push_back(
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(destinations.file, kFileLimit, 1, false, ownFileOnly));
  }
  logger.set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  logger.set_level(ToSpdlog(destinations.least));
  logger.flush_on(spdlog::level::info);
  logger.set_error_handler([terminal = destinations.terminal](const std::string&) { t_lineLost = !terminal; });
  return logger;
}

const Destinations kUnopened{.terminal = true, .least = Level::Warning};

struct Repeats {
  Clock::time_point written;
  int held = 0;
};

struct Shared {
  std::mutex mutex;
  spdlog::logger logger = MakeLogger(kUnopened);
  std::map<std::string, Repeats, std::less<>> recent;
};

// The line to write, or nothing while it is held back.
std::optional<std::string> Unrepeated(Shared& log, std::string_view line, Clock::time_point now) {
  if (log.recent.size() >= kMostRemembered) {
    std::erase_if(log.recent, [now](const auto& entry) { return now - entry.second.written >= kRepeatWindow; });
  }
  auto found = log.recent.find(line);
  if (found == log.recent.end()) {
    if (log.recent.size() < kMostRemembered) log.recent.emplace(line, Repeats{now});
    return std::string(line);
  }
  Repeats& repeats = found->second;
  if (now - repeats.written < kRepeatWindow) {
    ++repeats.held;
    return std::nullopt;
  }
  std::string written(line);
  if (repeats.held > 0) written += fmt::format(" (and {} times more before this, not written)", repeats.held);
  repeats = {now};
  return written;
}

Shared& TheLog() {
  static Shared shared;
  return shared;
}

}  // namespace

void Open(const Destinations& destinations) {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().logger = MakeLogger(destinations);
  // A new log has nothing in it to repeat.
  TheLog().recent.clear();
}

void Close() { Open(kUnopened); }

void Write(Level level, std::string_view line) {
  Shared& log = TheLog();
  const std::lock_guard lock(log.mutex);
  std::optional<std::string> unrepeated;
  if (level >= Level::Warning) {
    unrepeated = Unrepeated(log, line, Clock::now());
    if (!unrepeated) return;
    line = *unrepeated;
  }
  t_lineLost = false;
  log.logger.log(ToSpdlog(level), line);
  // On a full disk, the line that says a save has failed does not fit in the file either.
  if (t_lineLost && level >= Level::Warning) std::cerr << line << std::endl;
}

}  // namespace skewer::log
