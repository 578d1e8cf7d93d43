#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <iostream>
#include <mutex>

namespace skewer::log {
namespace {

constexpr std::size_t kFileLimit = 1 << 20;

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
    logger.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(destinations.file, kFileLimit, 1));
  }
  logger.set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  logger.set_level(ToSpdlog(destinations.least));
  logger.flush_on(spdlog::level::info);
  logger.set_error_handler([terminal = destinations.terminal](const std::string&) { t_lineLost = !terminal; });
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
  t_lineLost = false;
  TheLog().logger.log(ToSpdlog(level), line);
  // On a full disk, the line that says a save has failed does not fit in the file either.
  if (t_lineLost && level >= Level::Warning) std::cerr << line << std::endl;
}

}  // namespace skewer::log
