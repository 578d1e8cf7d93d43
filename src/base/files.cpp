#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <set>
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

// 0, or the errno with which the contents could not be written and synced.
int WriteAndSync(const Descriptor& file, std::string_view contents) {
  if (file.Get() < 0) return errno;
  if (const int error = fault_points::Reach("write")) return error;
  while (!contents.empty()) {
    const ssize_t written = ::write(file.Get(), contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return errno;
    if (written > 0) contents.remove_prefix(written);
  }
  if (const int error = fault_points::Reach("sync")) return error;
  return ::fsync(file.Get()) == 0 ? 0 : errno;
}

// 0, or the errno with which the folder, and so the renames and removals in it, could not be made durable.
int SyncFolder(const std::filesystem::path& folder) {
  if (const int error = fault_points::Reach("sync")) return error;
  const Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
  if (descriptor.Get() < 0) return errno;
  return ::fsync(descriptor.Get()) == 0 ? 0 : errno;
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

SavedFile ReadSavedFile(const std::string& path, std::size_t most) {
  const auto unreadable = [&](int error) {
    return SavedFile{.kind = SavedFile::Unreadable, .why = std::strerror(error), .error = error};
  };
  const auto damaged = [](std::string why) { return SavedFile{.kind = SavedFile::Damaged, .why = std::move(why)}; };
  // A pipe would hold the open until a writer came, so it opens without waiting, and is refused below.
  const Descriptor file(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (file.Get() < 0) {
    switch (errno) {
      case ENOENT:
        return {};
      case ELOOP:
        return damaged("it is a link");
      case ENXIO:
      case EISDIR:
        return damaged("it is not a file");
      default:
        return unreadable(errno);
    }
  }
  struct stat status{};
  if (::fstat(file.Get(), &status) != 0) return unreadable(errno);
  if (!S_ISREG(status.st_mode)) return damaged("it is not a file");
  if (static_cast<std::uintmax_t>(status.st_size) > most) return damaged("it is larger than any save");
  if (const int error = fault_points::Reach("read")) return unreadable(error);
  SavedFile read{.kind = SavedFile::Read};
  read.contents.reserve(status.st_size);
  char block[1 << 16];
  for (ssize_t count; (count = ::read(file.Get(), block, sizeof block)) != 0;) {
    if (count < 0 && errno != EINTR) return unreadable(errno);
    if (count > 0) read.contents.append(block, count);
    // It may grow while it is read.
    if (read.contents.size() > most) return damaged("it is larger than any save");
  }
  return read;
}

namespace {

// Writes and syncs the contents beside the file and renames them over it, which lasts only once the folder is synced.
// Gives the folder. Throws std::system_error, and then the file is as it was.
std::filesystem::path WriteBesideAndRename(const std::string& path, std::string_view contents, FileAccess access) {
  std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);

  // A leftover from a crash would keep its old permissions.
  const std::string beside = path + ".tmp";
  ::unlink(beside.c_str());
  const Descriptor file(beside, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
  int error = WriteAndSync(file, contents);
  if (error == 0) error = fault_points::Reach("rename");
  if (error == 0 && ::rename(beside.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(beside.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + path);
  }
  return folder;
}

}  // namespace

void WriteFileSafely(const std::string& path, std::string_view contents, FileAccess access) {
  const std::filesystem::path folder = WriteBesideAndRename(path, contents, access);
  if (const int unsynced = SyncFolder(folder)) {
    throw UnsyncedRename(unsynced, std::generic_category(), "Cannot sync the folder of " + path);
  }
}

namespace {

constexpr std::string_view kJournalMark = "skewer-journal-1";

std::filesystem::path FolderOf(const std::string& path) { return std::filesystem::absolute(path).parent_path(); }

void RemoveDurably(const std::string& path) {
  int error = fault_points::Reach("remove");
  if (error == 0 && ::unlink(path.c_str()) != 0 && errno != ENOENT) error = errno;
  if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot remove " + path);
  if (const int unsynced = SyncFolder(FolderOf(path))) {
    throw std::system_error(unsynced, std::generic_category(), "Cannot sync the folder of " + path);
  }
}

// A name of a file that lies in the folder itself: no path, nothing that a file system reads as more than a name.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool IsAllowed(std::string_view name, const KnownName& known) { return IsPlainName(name) && (!known || known(name)); }

// The files that a journal names, by their plain names, in its order. Throws JsonError for anything else.
std::vector<FileContents> ReadJournal(std::string_view text, const KnownName& known) {
  const Json json = Json::Parse(text);
  if (json.At("mark").AsString() != kJournalMark) throw JsonError("it is not a journal");
  std::vector<FileContents> files;
  for (const Json& entry : json.At("files").AsArray()) {
    const std::string& name = entry.At("name").AsString();
    if (!IsAllowed(name, known)) throw JsonError("it names a file that is not one of its folder's own");
    files.emplace_back(name, entry.At("contents").AsString());
  }
  return files;
}

std::string JournalText(const std::vector<FileContents>& files) {
  Json::Array entries;
  for (const auto& [name, contents] : files) entries.push_back(Json::Object{{"name", name}, {"contents", contents}});
  return Json(Json::Object{{"mark", kJournalMark}, {"files", std::move(entries)}}).Dump();
}

// Each file once, with the contents of its last entry, in the order of those entries.
std::vector<const FileContents*> LastOfEach(const std::vector<FileContents>& files) {
  std::vector<const FileContents*> last;
  std::set<std::string_view> seen;
  for (auto entry = files.rbegin(); entry != files.rend(); ++entry) {
    if (seen.insert(entry->first).second) last.push_back(&*entry);
  }
  std::ranges::reverse(last);
  return last;
}

// Writes every file that can be written, even when one cannot, and then removes the journal. Throws the first failure,
// and then the journal stays, to be tried again.
void Apply(const std::string& journal, const std::vector<FileContents>& files, FileAccess access) {
  const std::filesystem::path folder = FolderOf(journal);
  std::exception_ptr failure;
  for (const FileContents* file : LastOfEach(files)) {
    const auto& [name, contents] = *file;
    try {
      WriteBesideAndRename((folder / name).string(), contents, access);
    } catch (const std::system_error&) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  // The files all lie in the journal's folder, so one sync makes their renames last before the journal goes.
  if (const int unsynced = SyncFolder(folder)) {
    throw std::system_error(unsynced, std::generic_category(), "Cannot sync the folder of " + journal);
  }
  RemoveDurably(journal);
}

}  // namespace

bool WriteFilesTogether(const std::string& journal, const std::vector<FileContents>& files, FileAccess access,
                        const KnownName& known) {
  const std::filesystem::path folder = FolderOf(journal);
  std::vector<FileContents> named;
  for (const auto& [path, contents] : files) {
    const std::string name = std::filesystem::absolute(path).lexically_relative(folder).string();
    if (!IsAllowed(name, known)) throw std::invalid_argument(path + " is not a file of the journal's own folder");
    named.emplace_back(name, contents);
  }

  // A journal that waits holds the newest contents of its files, so they come along, unless this write has newer.
  const SavedFile read = ReadSavedFile(journal);
  if (read.kind == SavedFile::Unreadable) {
    throw UnreadableFile(read.error, journal);
  }
  if (read.kind == SavedFile::Damaged) {
    throw std::system_error(EILSEQ, std::generic_category(), "The waiting journal is damaged: " + read.why);
  }
  const std::optional<std::string> waiting = read.kind == SavedFile::Read ? std::optional(read.contents) : std::nullopt;
  std::vector<FileContents> merged;
  if (waiting) {
    try {
      for (FileContents& earlier : ReadJournal(*waiting, known)) {
        if (std::ranges::find(named, earlier.first, &FileContents::first) == named.end()) merged.push_back(earlier);
      }
    } catch (const JsonError& error) {
      throw std::system_error(EILSEQ, std::generic_category(),
                              std::string("The waiting journal makes no sense: ") + error.what());
    }
  }
  merged.insert(merged.end(), named.begin(), named.end());

  // Even a single file goes by the journal, which can be taken back should its rename not be made durable.
  const std::string text = JournalText(merged);
  try {
    WriteFileSafely(journal, text, access);
  } catch (const UnsyncedRename& unsynced) {
    // Not durable, so the writes do not stand: the journal goes back to what it was.
    try {
      if (waiting) {
        WriteFileSafely(journal, *waiting, access);
      } else {
        RemoveDurably(journal);
      }
    } catch (const std::system_error& error) {
      log::Warning("The journal could not be put back: {}", error.what());
    }
    // What the next start finds decides: a journal that could not be taken back stands.
    if (ReadFile(journal) != text) throw;
    log::Warning("A save stands though it may not be durable: {}", unsynced.what());
  }
  try {
    Apply(journal, merged, access);
    return true;
  } catch (const std::system_error& error) {
    log::Warning("A save waits in its journal: {}", error.what());
    return false;
  }
}

JournalOutcome FinishWritesTogether(const std::string& journal, FileAccess access, const KnownName& known) {
  const SavedFile read = ReadSavedFile(journal);
  if (read.kind == SavedFile::Missing) return {};
  // What cannot be read now may be read once the disk or the rights are mended, so it stays where it is.
  if (read.kind == SavedFile::Unreadable) {
    throw UnreadableFile(read.error, journal);
  }

  std::vector<FileContents> files;
  std::string why = read.why;
  if (read.kind == SavedFile::Read) {
    try {
      files = ReadJournal(read.contents, known);
    } catch (const JsonError& error) {
      why = error.what();
    }
  }
  if (!why.empty()) return {JournalOutcome::SetAside, SetAside(journal, why), why};
  Apply(journal, files, access);
  return {JournalOutcome::Completed};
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
