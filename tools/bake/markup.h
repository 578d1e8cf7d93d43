#pragma once

#include <functional>
#include <map>
#include <string>

// Turns the SVG that we write, with its variables, includes, icons and effects, into plain SVG.
namespace skewer::bake {

using Variables = std::map<std::string, std::string>;

struct Library {
  // Both throw when they do not know the name.
  std::function<std::string(const std::string&)> findTemplate;
  std::function<std::string(const std::string&)> findIcon;  // a whole <svg> element with a viewBox
};

// The result needs no other file, so its hash says whether a picture has changed. Throws std::runtime_error.
std::string Expand(const std::string& svg, const Variables& variables, const Library& library);

Variables RootAttributes(const std::string& svg);

}  // namespace skewer::bake
