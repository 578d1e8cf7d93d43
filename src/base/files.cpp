#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/log.h"

namespace skewer {
namespace {

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags, mode_t mode = 0)
      : m_fd(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return m_fd; }

 private:
  int m_fd;
};

bool WriteAndSync(const Descriptor& file, std::string_view contents) {
  if (file.Get() < 0) return false;
  while (!contents.empty()) {
    const ssize_t written = ::write(file.Get(), contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return ::fsync(file.Get()) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (file.Get() < 0) return std::nullopt;
  std::string contents;
  char block[1 << 16];
  for (ssize_t count; (count = ::read(file.Get(), block, sizeof block)) != 0;) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) contents.append(block, count);
  }
  return contents;
}

bool FileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

void WriteFileSafely(const std::string& path, std::string_view contents, FileAccess access) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);

  // A leftover from a crash would keep its old permissions.
  const std::string beside = path + ".tmp";
  ::unlink(beside.c_str());
  const Descriptor file(beside, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
  if (!WriteAndSync(file, contents) || ::rename(beside.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(beside.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + path);
  }
  // The rename itself lasts only once the folder is synced.
  ::fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Get());
}

std::string SetAside(const std::string& path, std::string_view why) {
  log::Warning("{} is unreadable and is set aside: {}", path, why);
  std::string aside = path + ".unreadable";
  for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.unreadable-{}", path, number);
  if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
  log::Warning("Cannot set {} aside", path);
  return {};
}

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "skewer-XXXXXX") {
  if (!::mkdtemp(m_path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + m_path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace skewer
