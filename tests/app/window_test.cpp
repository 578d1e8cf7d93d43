#include <csignal>
#include <map>
#include <thread>

#include "app/road_to_lobby.h"
#include "base/text.h"
#include "framework/game_manager.h"
#include "platform/headless/inspection.h"
#include "platform/screen.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "server_support/process.h"
#include "support/game_test.h"

namespace skewer {
namespace {

using namespace std::chrono_literals;

// The real program in a window on a virtual display. All that can be known of it from outside is in its log.
class WindowedGame {
 public:
  explicit WindowedGame(const std::string& dataDir)
      : m_log(dataDir + "/skewer.log"),
        m_display("DISPLAY=:" + std::string(Trim(m_xvfb.ReadLine()))),
        m_game({"env", m_display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LC_ALL=C.UTF-8", BuildPath("skewer"),
                "--data-dir", dataDir}) {}

  ~WindowedGame() {
    if (m_game.Id() != 0) m_game.Stop(SIGKILL);
    m_xvfb.Stop(SIGTERM);
  }

  void Send(std::vector<std::string> words) {
    words.insert(words.begin(), {"env", m_display, "xdotool"});
    test::Process xdotool(words);
    if (xdotool.Wait() != 0) throw std::runtime_error(xdotool.output);
  }

  void Click(Vec2 position) {
    const Vec2 pixel = Screen::Size() * 0.5f + Vec2(position.x, -position.y);
    Send({"mousemove", std::to_string(int(pixel.x)), std::to_string(int(pixel.y)), "click", "1"});
  }

  // Repeats `attempt`, with that much patience for each, until the log has gained the line.
  void Until(const std::string& line, const Action& attempt = nullptr, std::chrono::milliseconds patience = 2s) {
    const auto end = std::chrono::steady_clock::now() + 5min;
    for (auto next = std::chrono::steady_clock::now(); !TakeLine(line); std::this_thread::sleep_for(20ms)) {
      const auto now = std::chrono::steady_clock::now();
      if (now > end) throw std::runtime_error("No \"" + line + "\" in:\n" + Log());
      if (!attempt || now < next) continue;
      attempt();
      next = now + patience;
    }
  }

  // The signal ends it as closing the window does.
  int Quit() { return m_game.Stop(SIGTERM); }
  const std::string& Terminal() const { return m_game.output; }
  std::string Log() const { return ReadFile(m_log).value_or(""); }

 private:
  bool TakeLine(const std::string& line) {
    const std::size_t found = Log().find(line + "\n", m_read);
    if (found != std::string::npos) m_read = found + line.size();
    return found != std::string::npos;
  }

  std::string m_log;
  std::size_t m_read = 0;
  test::Process m_xvfb{{"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null"}};
  std::string m_display;
  test::Process m_game;
};

class WindowTest : public GameTest {
 protected:
  // Plays the same road without a window, to learn where its buttons are.
  std::map<std::string, Vec2> Rehearse() {
    std::map<std::string, Vec2> places;
    Driver& driver = Start();
    driver.afterFrame = [&] {
      if (!Input::PointerPressed()) return;
      for (const Node* node : inspection::TappableNodes()) places[node->Name()] = *inspection::TapPoint(*node);
    };
    PassTitle(driver);
    PassWelcome(driver);
    startingGold = wallet::Balance(GT_GOLD);
    Play("tap SoloMode\nuntil LobbyButton\nwait 2\ntap LobbyButton");
    Quit();
    return places;
  }

  double startingGold = 0;
};

TEST_F(WindowTest, TheMainRoadWorksWithRealMouseAndKeyEvents) {
  const auto places = Rehearse();
  const TemporaryFolder saves;
  WindowedGame game(saves.Path());
  const auto click = [&](const std::string& name) {
    game.Until("Clicked " + name, [&] { game.Click(places.at(name)); });
  };

  game.Until("Building the scene TitleScene");
  for (const char* name : {"GuestLoginButton", "TitleOkButton", "TouchButton"}) click(name);
  game.Until("Building the scene LobbyScene");
  game.Until(
      "Clicked InputField",
      [&] {
        game.Click(places.at("TutorialNext"));
        game.Click(places.at("InputField"));
      },
      300ms);
  game.Send({"type", "--delay", "100", "Pepperx"});
  game.Send({"key", "--delay", "100", "BackSpace", "Return"});

  // The back key closes the popups that greet a new player, and then the exit dialog that it opens.
  game.Until("Clicked SoloMode", [&] {
    game.Click(places.at("SoloMode"));
    game.Send({"key", "Escape"});
  });
  game.Until("Building the scene InGameScene_Match_Accuracy");
  game.Until("Building the scene ResultScene", [&] { game.Send({"key", "space"}); }, 400ms);
  click("LobbyButton");
  game.Until("Building the scene LobbyScene");
  EXPECT_EQ(game.Quit(), 0) << game.Terminal();
  EXPECT_THAT(game.Log(), testing::Not(testing::HasSubstr(" E ")));

  options.dataDir = saves.Path();
  StartAtLobbyDoor();
  EXPECT_EQ(Game().UserManager().m_UserInfoData.nickname, "Pepper");
  EXPECT_GT(Game().UserManager().m_UserInfoData.levelPoint, 0);
  // The blind taps catch little or nothing, but whatever the game earned is there.
  const double earned = wallet::Balance(GT_GOLD) - startingGold;
  EXPECT_EQ(std::trunc(earned), Game().UserManager().m_UserGoldRushData.earnGold) << earned;
  Quit();
}

}  // namespace
}  // namespace skewer
