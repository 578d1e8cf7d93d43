#include "app/launcher.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "base/log.h"
#include "platform/backend/device_credentials.h"
#include "platform/faults.h"
#include "platform/system_language.h"
#include "server/embedded_server.h"
#include "server/storage/database.h"

namespace skewer {

std::string FindAssetFolder() {
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (const auto& folder : {programs / "assets", programs.parent_path() / "share/skewer"}) {
    if (std::filesystem::is_directory(folder)) return folder;
  }
  throw FatalError(fmt::format("{}/assets is missing. Build or install the game again.", programs.string()));
}

std::string DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/skewer";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/skewer";
  throw FatalError("There is no home folder to save in. Name a folder with --data-dir.");
}

// The system lets go of the lock however the process ends.
class Launcher::FolderLock {
 public:
  explicit FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder copied in from elsewhere may hold a link, or anything else, by that name: that is never followed, but
    // removed, and the lock made anew.
    const std::string lock = folder + "/lock";
    m_file = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (struct stat status{}; m_file >= 0 && (::fstat(m_file, &status) != 0 || !S_ISREG(status.st_mode))) {
      ::close(m_file);
      m_file = -1;
      errno = ELOOP;
    }
    if (m_file < 0 && errno == ELOOP && ::unlink(lock.c_str()) == 0) {
      m_file = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    }
    if (m_file < 0 || ::access(folder.c_str(), W_OK) != 0) {
      throw FatalError(fmt::format("Cannot save in {} ({}). Make it writable, or name another folder with --data-dir.",
                                   folder, error ? error.message() : std::strerror(errno)));
    }
    if (::flock(m_file, LOCK_EX | LOCK_NB) != 0) {
      ::close(m_file);
      throw FatalError(
          fmt::format("Another Skewer is using {}. Close it, or name another folder with --data-dir.", folder));
    }
  }
  ~FolderLock() { ::close(m_file); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int m_file;
};

namespace {

// An empty or missing database is a new one only where nobody has signed in to it yet. Beside the sign-in that a player
// kept, it is one that lost all it held, which a new one in its place would hide.
void CheckNotEmptied(const std::string& folder) {
  const std::string database = folder + "/server.db";
  const auto sizeOf = [](const std::string& file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    return missing ? std::uintmax_t{0} : size;
  };
  std::error_code unknown;
  const bool missing =
      std::filesystem::symlink_status(database, unknown).type() == std::filesystem::file_type::not_found;
  if (!missing && (sizeOf(database) > 0 || sizeOf(database + "-wal") > 0)) return;
  if (DeviceCredentials(folder, server::EmbeddedServer::kIdentity).IsKept()) {
    throw server::DatabaseError(missing ? "server.db is missing, though a sign-in to it is kept"
                                        : "server.db is empty, though a sign-in to it is kept");
  }
}

}  // namespace

Launcher::Launcher(const Options& options, const server::ServerSettings& embedded)
    : m_settings{.dataDir = std::filesystem::absolute(options.dataDir),
                 .assetDir = FindAssetFolder(),
                 .version = SKEWER_VERSION,
                 .systemLanguage = static_cast<int>(LanguageOfLocale(options.language)),
                 .seed = options.seed,
                 .local = options.local,
                 .serverUrl = options.server,
                 .serverCa = options.serverCa,
                 .serverIdentity = options.server},
      m_lock(std::make_unique<FolderLock>(m_settings.dataDir)) {
  // Textures and decoded pictures come and go in blocks of megabytes. Once one such block was freed, the allocator
  // would serve the next ones from its heap, which keeps them after they are freed: map them each time instead.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  log::Open({.file = m_settings.dataDir + "/skewer.log", .terminal = options.verbose});
  log::Info("Skewer {} starts", m_settings.version);
  if (!options.server.empty()) return;

  // A large save takes a while to be checked, which need not hold up the window or the first scenes.
  // With the records in local files, the server is there for the relay alone, and its saves are not needed.
  m_starting = std::async(std::launch::async, [folder = m_settings.dataDir, embedded, local = options.local] {
    if (!local) CheckNotEmptied(folder);
    return std::make_unique<server::EmbeddedServer>(folder, embedded, !local);
  });
  m_settings.serverIdentity = server::EmbeddedServer::kIdentity;
  m_settings.awaitServerUrl = [this] { return AwaitServerUrl(); };
}

std::string Launcher::AwaitServerUrl() const {
  if (m_starting.valid()) {
    const auto began = std::chrono::steady_clock::now();
    try {
      m_server = m_starting.get();
      log::Info("The server was up when it was first needed, after a wait of {:.3f} s",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
      return m_server->Url();
    } catch (const server::InaccessibleDatabase& error) {
      m_failure = fmt::format(
          "The saves in {} cannot be read or written ({}). Give the game back the right to read and write server.db "
          "there, and the server.db-wal and server.db-shm beside it, or free some disk space, then start again.",
          m_settings.dataDir, error.what());
    } catch (const std::exception& error) {
      m_failure = fmt::format(
          "The saves in {} cannot be opened ({}). Free some disk space, restore server.db from a backup, or name "
          "another folder with --data-dir.",
          m_settings.dataDir, error.what());
    }
  }
  if (!m_failure.empty()) throw FatalError(m_failure);
  return m_server ? m_server->Url() : m_settings.serverUrl;
}

Launcher::~Launcher() {
  // A server that nobody waited for stops here too, while there is still a log.
  if (m_starting.valid()) {
    try {
      m_starting.get();
    } catch (const std::exception& error) {
      log::Error("The server inside the game did not start: {}", error.what());
    }
  }
  m_server.reset();
  log::Close();
}

int ExitStatusOf(const std::function<void()>& run) {
  std::signal(SIGPIPE, SIG_IGN);
  try {
    run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace skewer
