#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace skewer {

struct Options {
  std::string server;
  std::string serverCa;
  bool local = false;
  std::string dataDir;
  bool fullscreen = false;
  bool verbose = false;

  // The driver's own.
  std::uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  std::string language = "en";
  bool realTime = false;
};

enum class Program { Game, Driver };

// Nothing when the program has answered already, as for --help. Throws a FatalError for what it cannot understand.
std::optional<Options> ParseOptions(Program program, int argc, char** argv);

}  // namespace skewer
