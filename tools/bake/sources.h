#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace skewer::bake {

struct Source {
  std::string name;
  std::string atlas;
  std::string origin;  // for error messages
  std::string svg;     // plain SVG that needs no other file
  double width = 0, height = 0;
  double scale = 0;  // texels per layout pixel
  std::array<double, 4> slice{};
  std::array<double, 2> pivot{};
};

// Every picture below the folder, sorted by name. Throws std::runtime_error, naming the file at fault.
std::vector<Source> ReadSources(const std::filesystem::path& pictures, const std::filesystem::path& iconPackage);

}  // namespace skewer::bake
