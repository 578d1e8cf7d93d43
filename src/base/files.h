#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skewer {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
bool FileExists(const std::string& path);

enum class FileAccess { Everyone, OwnerOnly };

// Writes beside the file, syncs and renames, so that a crash at any moment leaves the old contents or the new.
// Makes missing folders. Throws std::system_error, and then the file is as it was.
void WriteFileSafely(const std::string& path, std::string_view contents, FileAccess access = FileAccess::Everyone);

// A file's name and what it is to hold.
using FileContents = std::pair<std::string, std::string>;

// Writes several files so that a crash at any moment leaves either all of them as they were or all of them new, once
// `FinishWritesTogether` has run on the same journal at the next start. The journal lies in the files' folder, and it
// names them relative to that, so the folder may be moved whole. A single file needs no journal. Throws
// std::system_error when the journal cannot be written, and then every file is as it was; one that fails after the
// journal was written is completed by `FinishWritesTogether`.
void WriteFilesTogether(const std::string& journal, const std::vector<FileContents>& files,
                        FileAccess access = FileAccess::Everyone);
// Completes the writes of a journal that a crash interrupted, and removes it. One that cannot be understood was never
// wholly written, so it is discarded and every file stays as it was. False when there was nothing to do. Should a file
// fail, the others are written all the same, the journal stays, and the first failure is thrown.
bool FinishWritesTogether(const std::string& journal, FileAccess access = FileAccess::Everyone);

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
