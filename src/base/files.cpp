#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "base/fault_points.h"
#include "base/json.h"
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
  fault_points::Reach("write");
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
  const bool written = WriteAndSync(file, contents);
  if (written) fault_points::Reach("rename");
  if (!written || ::rename(beside.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(beside.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + path);
  }
  // The rename itself lasts only once the folder is synced.
  ::fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Get());
}

namespace {

constexpr std::string_view kJournalMark = "skewer-journal-1";

std::filesystem::path FolderOf(const std::string& path) { return std::filesystem::absolute(path).parent_path(); }

void RemoveDurably(const std::string& path) {
  fault_points::Reach("remove");
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    throw std::system_error(errno, std::generic_category(), "Cannot remove " + path);
  }
  ::fsync(Descriptor(FolderOf(path), O_RDONLY | O_DIRECTORY).Get());
}

}  // namespace

void WriteFilesTogether(const std::string& journal, const std::vector<FileContents>& files, FileAccess access) {
  if (files.size() == 1) return WriteFileSafely(files.front().first, files.front().second, access);
  const std::filesystem::path folder = FolderOf(journal);
  Json::Array entries;
  for (const auto& [path, contents] : files) {
    const std::filesystem::path name = std::filesystem::absolute(path).lexically_relative(folder);
    if (name.empty() || *name.begin() == "..") throw std::invalid_argument(path + " lies outside the journal's folder");
    entries.push_back(Json::Object{{"name", name.string()}, {"contents", contents}});
  }
  WriteFileSafely(journal, Json(Json::Object{{"mark", kJournalMark}, {"files", std::move(entries)}}).Dump(), access);
  FinishWritesTogether(journal, access);
}

bool FinishWritesTogether(const std::string& journal, FileAccess access) {
  const std::optional<std::string> text = ReadFile(journal);
  if (!text) return false;
  const std::filesystem::path folder = FolderOf(journal);
  std::vector<FileContents> files;
  try {
    const Json json = Json::Parse(*text);
    if (json.At("mark").AsString() != kJournalMark) throw JsonError("not a journal");
    for (const Json& entry : json.At("files").AsArray()) {
      const std::filesystem::path name = entry.At("name").AsString();
      if (name.empty() || name.is_absolute() || *name.begin() == "..") throw JsonError("a name leads out");
      files.emplace_back((folder / name).string(), entry.At("contents").AsString());
    }
  } catch (const JsonError& error) {
    log::Warning("{} is discarded: {}", journal, error.what());
    files.clear();
  }
  // Every file that can be written is, even when one cannot; the journal then stays, to be tried again.
  std::exception_ptr failure;
  for (const auto& [path, contents] : files) {
    try {
      WriteFileSafely(path, contents, access);
    } catch (const std::system_error&) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  RemoveDurably(journal);
  return true;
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
