/*
 * Finds, reads and lists files below the asset folder, and turns a failure to read or open into a
 * FatalError that names the full path.
 */
#include "platform/resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "platform/engine.h"

namespace skewer::Resources {

std::string FullPath(std::string_view path) {
  return Engine::Current().Settings().assetDir + "/" + ReplaceAll(std::string(path), "\\", "/");
}

std::string Read(std::string_view path) {
  if (auto contents = ReadFile(FullPath(path))) return std::move(*contents);
  throw Damaged(path, "it cannot be read");
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened sets the error and gives an empty loop, so the check comes
  // after it.
  for (const auto& entry : std::filesystem::directory_iterator(FullPath(folder), error)) {
    // The extension is compared with its dot, and the name loses just that last part: a.b.json
    // gives a.b.
    if (entry.path().extension() == extension) names.push_back(entry.path().stem());
  }
  if (error) throw Damaged(folder, error.message());
  // The file system promises no order.
  std::ranges::sort(names);
  return names;
}

FatalError Damaged(std::string_view path, std::string_view detail) {
  return FatalError(
      fmt::format("{} is missing or damaged ({}). Build or install the game again.", FullPath(path), detail));
}

}  // namespace skewer::Resources
