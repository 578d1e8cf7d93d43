#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace skewer {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// The most that a saved file may hold. Anything larger is no file that the game wrote.
inline constexpr std::size_t kMostSavedBytes = std::size_t{16} << 20;

// What was found where a saved file is read.
struct SavedFile {
  enum Kind {
    Missing,
    Read,
    // Whatever lies there is no file that the game could have written: a link, a folder, a pipe, a device, or a file
    // larger than the bound. It is to be set aside like a file that makes no sense.
    Damaged,
    // It could not be read for want of the right to, or because the disk failed, which says nothing of what it holds:
    // it is to be left as it is, and nothing written over it.
    Unreadable,
  };
  Kind kind = Missing;
  // What a file that was read holds.
  std::string contents;
  // Why it is damaged or unreadable, for the log.
  std::string why;
  // The errno with which an unreadable file could not be read.
  int error = 0;
};
// Reads a file that the game saved, without following a link in its place, without waiting on a pipe, and no more than
// `most` bytes. A test can fail the read at the moment "read" of `fault_points`.
SavedFile ReadSavedFile(const std::string& path, std::size_t most = kMostSavedBytes);
bool FileExists(const std::string& path);

enum class FileAccess { Everyone, OwnerOnly };

// Writes beside the file, syncs and renames, so that a crash at any moment leaves the old contents or the new.
// Makes missing folders. Throws std::system_error, and then the file is as it was, except for an `UnsyncedRename`.
void WriteFileSafely(const std::string& path, std::string_view contents, FileAccess access = FileAccess::Everyone);

// The file was renamed into its place, but the folder could not be synced, so a crash may still undo the rename.
class UnsyncedRename : public std::system_error {
 public:
  using std::system_error::system_error;
};

// A file that may hold what was saved could not be read, for want of the right to or because the disk failed.
class UnreadableFile : public std::system_error {
 public:
  UnreadableFile(int error, const std::string& path)
      : std::system_error(error, std::generic_category(), "Cannot read " + path), m_path(path) {}
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

// A file's name and what it is to hold.
using FileContents = std::pair<std::string, std::string>;
// Whether a journal may name that file of its folder. Only plain names of the folder itself are ever allowed.
using KnownName = std::function<bool(std::string_view name)>;

// Writes files of one folder so that a crash at any moment leaves either all of them as they were or all of them new,
// once `FinishWritesTogether` has run on the same journal at the next start. The journal lies in the files' folder, and
// it names them by their plain names, so the folder may be moved whole.
//
// The writes stand once the journal is durable. Throws std::system_error when it cannot be made so, and then every file
// and any earlier journal are as they were; a journal whose rename could be neither synced nor taken back stands.
// Should a file fail after that, the journal stays, and the next write together or the next start completes it: a
// journal still waiting is carried into the next one, where the newer contents of a file win, so that no later write,
// of one file or many, is ever undone by an older one. False when the files wait in the journal.
bool WriteFilesTogether(const std::string& journal, const std::vector<FileContents>& files,
                        FileAccess access = FileAccess::Everyone, const KnownName& known = {});

struct JournalOutcome {
  enum Kind { Nothing, Completed, SetAside } kind = Nothing;
  // Where a journal that made no sense now lies; empty if it could not be moved.
  std::string copy;
  std::string why;
};
// Completes the writes of a journal that a crash or a failure interrupted, and removes it, each file once with its last
// contents. One that is not a journal of known names (a folder, garbage, a name that leads elsewhere) is set aside, and
// every file stays as it was; one that cannot be read throws UnreadableFile, and stays. Should a file fail, the others
// are written all the same, the journal stays, and the first failure is thrown.
JournalOutcome FinishWritesTogether(const std::string& journal, FileAccess access = FileAccess::Everyone,
                                    const KnownName& known = {});

// Renames a saved file that makes no sense, so that the next save does not destroy what could be rescued by hand, and
// logs why. Gives the new name, or nothing when it could not be renamed.
std::string SetAside(const std::string& path, std::string_view why);

// A fresh folder that is removed, with all in it, when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace skewer
