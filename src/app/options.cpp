/*
 * Turns a command line into Options for either of two programs, which share most flags.
 * ParseOptions binds each flag to a field of one Options, adds the driver's flags for the driver
 * alone, and lets CLI11 fill them in. A field whose flag is not given, or not offered, keeps the
 * default from the struct.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "base/text.h"
#include "platform/faults.h"

namespace skewer {
namespace {

// The flags write through references into `options`, which therefore has to outlive the parse.
void AddDriverOptions(CLI::App& app, Options& options) {
  const auto readSize = [&](const std::string& text) {
    // "1280" alone gives one part, which is both front and back and would pass the range check, so
    // the parts are counted too. A side that is no number becomes 0 and fails the minimum of 16.
    const auto sides = Split(text, 'x');
    options.width = ParseNumber<int>(sides.front()).value_or(0);
    options.height = ParseNumber<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(options.width, options.height) < 16 ||
        std::max(options.width, options.height) > 8192) {
      throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
  };
  app.add_option("--seed", options.seed, "Seeds the game's chance and the monkey")->type_name("N");
  app.add_option_function<std::string>("--size", readSize, "The size of the pictures")->type_name("WxH");
  app.add_option("--language", options.language, "The system's language")
      ->check(CLI::IsMember({"en", "ko", "ja", "ru"}));
  app.add_flag("--real-time", options.realTime, "Let frames take their real time, to play against another game");
}

}  // namespace

std::optional<Options> ParseOptions(Program program, int argc, char** argv) {
  const bool isGame = program == Program::Game;
  CLI::App app(isGame ? "Skewer: fire a stick through flying food."
                      : "Plays Skewer without a window, from the script on standard input.",
               isGame ? "skewer" : "skewer-drive");
  Options options;
  app.set_version_flag("--version", "Skewer " SKEWER_VERSION);
  app.add_option("--server", options.server, "Play on this server instead of the built-in one")
      ->type_name("URL")
      ->check([](const std::string& url) {
        return url.starts_with("https://") || url.starts_with("http://") ? "" : "expected https://host:port";
      });
  app.add_option("--server-ca", options.serverCa, "Trust the server's certificate if this file signed it")
      ->type_name("FILE")
      ->check(CLI::ExistingFile.description(""));
  app.add_flag("--local", options.local, "Keep records in local files, and use the server only for matches");
  app.add_option(
         "--data-dir", options.dataDir,
         isGame ? "Where saves lie (default: $XDG_DATA_HOME/skewer)" : "Where saves lie (default: a fresh folder)")
      ->type_name("DIR");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_flag("--verbose", options.verbose, "Write the log to the terminal too");
  if (!isGame) AddDriverOptions(app, options);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // CLI11 throws a Success for --help and --version, and exit() prints the answer. Success is
    // itself a ParseError, so its handler has to stand before the general one.
    app.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw FatalError(fmt::format("{}. Try {} --help.", error.what(), app.get_name()));
  }
  return options;
}

}  // namespace skewer
