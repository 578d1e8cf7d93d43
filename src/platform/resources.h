#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/faults.h"

// The files packaged with the game, by their path below the assets folder. Either slash separates folders.
namespace skewer::Resources {

std::string FullPath(std::string_view path);
// A file by its whole name, such as "Skeletons/food.json". Throws a FatalError if it is missing.
std::string Read(std::string_view path);
// The names, without the extension, of a folder's files that have it (".ogg"), sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// To throw for an asset that cannot be used.
FatalError Damaged(std::string_view path, std::string_view detail);

}  // namespace skewer::Resources
