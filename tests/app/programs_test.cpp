/*
 * Runs the built programs as a user would, through a shell, and judges them by exit status, output
 * and the files they leave. Each test builds a command line, Shell runs it in a folder and waits,
 * and the Outcome is compared. A refusal must be status 1 with a single line of advice, while a
 * successful drive prints nothing at all.
 */
#include <filesystem>

#include "server_support/process.h"
#include "support/game_test.h"

namespace skewer {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
  int status;
  std::string output;
};

// Runs a shell line in a folder, without a display.
Outcome Shell(const std::string& folder, const std::string& line) {
  // The argument after the script becomes $0, which is how the folder reaches it. A pipe binds
  // tighter than &&, so in "cd $0 && a | b" both a and b run in the folder, and the status is that
  // of b.
  test::Process shell(
      {"/bin/sh", "-c", "unset DISPLAY WAYLAND_DISPLAY; export XDG_RUNTIME_DIR=$0; cd $0 && " + line, folder});
  const int status = shell.Wait();
  return {status, shell.output};
}

void ExpectOneLineRefusal(const Outcome& outcome, const std::string& advice) {
  EXPECT_EQ(outcome.status, 1) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr(advice));
  // Counts line ends, so the message must finish with one and nothing may follow it.
  EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
}

using ProgramsTest = GameTest;

TEST_F(ProgramsTest, WhatCannotStartSaysWhatToDoInOneLine) {
  const TemporaryFolder folder;
  WriteFileSafely(folder.Path() + "/file", "");
  WriteFileSafely(folder.Path() + "/garbled/server.db", std::string(4096, 'x'));
  // This running game holds dataFolder, which the "Another Skewer is using" case needs.
  Start();
  const std::string game = BuildPath("skewer"), drive = BuildPath("skewer-drive");
  const std::pair<std::string, std::string> cases[] = {
      {game + " --loud", "Try skewer --help"},
      {game + " --data-dir saves", "Start Skewer from a desktop session"},
      {"SDL_VIDEODRIVER=dummy " + game + " --data-dir saves", "Install your graphics driver"},
      {game + " --data-dir file/saves", "Make it writable"},
      {game + " --data-dir garbled", "restore server.db"},
      {"echo 'until TouchButton' | " + drive + " --data-dir garbled", "restore server.db"},
      {game + " --data-dir " + dataFolder.Path(), "Another Skewer is using"},
      {drive + " --server ftp://127.0.0.1 </dev/null", "--server"},
      {drive + " --size 12", "1280x720"},
      {"printf 'wait 0.1\\n\\n# nothing\\ntap Nowhere' | " + drive, "line 4: Nowhere is hidden"},
  };
  for (const auto& [line, advice] : cases) {
    SCOPED_TRACE(line);
    ExpectOneLineRefusal(Shell(folder.Path(), line), advice);
  }
}

TEST_F(ProgramsTest, AnInstalledGameRunsFromAnywhereAndNamesADamagedAsset) {
  const std::string& folder = dataFolder.Path();
  // Moving the tree after installing it shows that no path from the install step is still relied
  // on.
  ASSERT_EQ(Shell(folder, "cmake --install " + BuildPath("") + " --prefix first && mv first moved").status, 0);
  EXPECT_TRUE(FileExists(folder + "/moved/share/applications/skewer.desktop"));
  // The driver finds its assets as the game does, and needs no window.
  fs::copy(BuildPath("skewer-drive"), folder + "/moved/bin");
  const std::string run = "printf 'until TitleScene\\nback\\nshot title.png' | moved/bin/skewer-drive --local";
  ASSERT_EQ(Shell(folder, run).output, "");

  for (const char* asset : {"Atlas/atlas.json", "Atlas/page0.png", "Fonts/MPLUSRounded1c_800ExtraBold.ttf",
                            "Data/Item/FoodData.json", "Sounds/Warning.ogg", "Video/Splash.ogv"}) {
    SCOPED_TRACE(asset);
    const std::string path = folder + "/moved/share/skewer/" + asset;
    const std::string sound = ReadFile(path).value();
    // The first 100 bytes keep the file present but incomplete, so it is the reading that must
    // fail, not the search for it.
    WriteFileSafely(path, sound.substr(0, 100));
    // The advice has to contain the file name without folder or extension: "page0" for
    // Atlas/page0.png.
    ExpectOneLineRefusal(Shell(folder, run), fs::path(asset).stem());
    // Restored so that the next round has one damaged asset and the refusal can only be about
    // that.
    WriteFileSafely(path, sound);
  }
}

TEST_F(ProgramsTest, TheSameSeedAndScriptGiveTheSamePicture) {
  const auto pictureOf = [&](const std::string& seed) {
    const std::string script = "lobby\\ntap SoloMode\\nautoplay 250\\nwait 1.2\\nshot end.png";
    EXPECT_EQ(
        Shell(dataFolder.Path(), "printf '" + script + "' | " + BuildPath("skewer-drive") + " --seed " + seed).output,
        "");
    // Every run writes the same end.png, so its bytes are taken before the next run replaces them.
    return ReadFile(dataFolder.Path() + "/end.png").value();
  };
  const std::string first = pictureOf("7");
  EXPECT_TRUE(first == pictureOf("7"));
  // Another seed must change the picture; otherwise a blank image would satisfy the line above.
  EXPECT_FALSE(first == pictureOf("8"));
}

}  // namespace
}  // namespace skewer
