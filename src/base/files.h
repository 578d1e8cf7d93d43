#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skewer {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
bool FileExists(const std::string& path);

enum class FileAccess { Everyone, OwnerOnly };

// Writes beside the file, syncs and renames, so that a crash at any moment leaves the old contents or the new.
// Makes missing folders. Throws std::system_error, and then the file is as it was.
void WriteFileSafely(const std::string& path, std::string_view contents, FileAccess access = FileAccess::Everyone);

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
