#pragma once

#include <filesystem>
#include <string>

#include "image.h"
#include "sources.h"

namespace skewer::bake {

// Draws sources, and keeps each result in the user's cache folder under the hash of all that went into it.
class Painter {
 public:
  // Hides every font but those in `fonts` from this process, so make it before any thread starts.
  Painter(const std::filesystem::path& fonts, const std::filesystem::path& fallbackCache);

  struct Picture {
    Image image;
    std::filesystem::path file;
  };
  // May be called from many threads at once.
  Picture Paint(const Source& source) const;

 private:
  std::filesystem::path m_cache;
  std::string m_toolsFingerprint;
};

}  // namespace skewer::bake
