#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace skewer::log {
namespace {

constexpr std::size_t kFileLimit = 1 << 20;

spdlog::level::level_enum ToSpdlog(Level level) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

spdlog::logger MakeLogger(const Destinations& destinations) {
  spdlog::logger logger("skewer");
  if (destinations.terminal) logger.sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  if (!destinations.file.empty()) {
    logger.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(destinations.file, kFileLimit, 1));
  }
  logger.set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  logger.set_level(ToSpdlog(destinations.least));
  logger.flush_on(spdlog::level::info);
  // A full disk must not turn every log line into a complaint on the terminal.
  logger.set_error_handler([](const std::string&) {});
  return logger;
}

const Destinations kUnopened{.terminal = true, .least = Level::Warning};

struct Shared {
  std::mutex mutex;
  spdlog::logger logger = MakeLogger(kUnopened);
};

Shared& TheLog() {
  static Shared shared;
  return shared;
}

}  // namespace

void Open(const Destinations& destinations) {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().logger = MakeLogger(destinations);
}

void Close() { Open(kUnopened); }

void Write(Level level, std::string_view line) {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().logger.log(ToSpdlog(level), line);
}

}  // namespace skewer::log
