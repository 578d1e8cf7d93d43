/*
 * Reads a script line by line and runs each line as one command on the driver. RunScript strips
 * the comment, takes the first word as the command's name and hands the trimmed rest to a function
 * from the table that MakeCommands builds. Each function parses its own arguments, and whatever it
 * throws ends the script with the line's number in front. The commands share one driver and one
 * monkey, so each starts from the state that the last one left.
 */
#include "app/script.h"

#include <fmt/core.h>

#include <istream>
#include <map>
#include <ostream>

#include "app/autoplay.h"
#include "app/road_to_lobby.h"
#include "base/text.h"
#include "platform/faults.h"
#include "platform/headless/monkey.h"
#include "platform/screen.h"

namespace skewer {
namespace {

// Empty unless the text is that many numbers.
std::vector<float> NumbersIn(std::string_view text, std::size_t count) {
  std::vector<float> numbers;
  for (const std::string& word : Split(text, ' ')) {
    if (word.empty()) continue;
    const auto number = ParseNumber<float>(word);
    // Negated so that NaN, which fails every comparison, is refused along with infinity and huge
    // numbers.
    if (!number || !(std::abs(*number) < 1e9f)) return {};
    numbers.push_back(*number);
  }
  return numbers.size() == count ? numbers : std::vector<float>();
}

// The strict form of NumbersIn. `count` has to be at least 1, because an empty result stands for
// failure.
std::vector<float> Numbers(std::string_view text, std::size_t count) {
  std::vector<float> numbers = NumbersIn(text, count);
  if (numbers.empty()) throw DriveError(fmt::format("expected {} number(s), not \"{}\"", count, text));
  return numbers;
}

// A script counts pixels as a picture viewer does, from the top left of a 1280 x 720 picture.
Vec2 FromPicture(float x, float y) { return {x - Screen::kWidth / 2, Screen::kHeight / 2 - y}; }

Key KeyNamed(const std::string& name) {
  static const std::map<std::string, Key> kKeys = {
      {"escape", Key::Back},   {"space", Key::Space}, {"left", Key::Left},
      {"right", Key::Right},   {"up", Key::Up},       {"down", Key::Down},
      {"enter", Key::Enter},   {"tab", Key::Tab},     {"backspace", Key::Backspace},
      {"delete", Key::Delete}, {"home", Key::Home},   {"end", Key::End},
      {"paste", Key::Paste}};
  if (!kKeys.contains(name)) throw DriveError("there is no key \"" + name + "\"");
  return kKeys.at(name);
}

using Commands = std::map<std::string, std::function<void(const std::string& rest)>, std::less<>>;

// The functions keep references to the driver, the monkey and the stream, which have to outlive
// the map. `print` is a local, so the commands that use it take a copy.
Commands MakeCommands(Driver& driver, Monkey& monkey, std::ostream& out) {
  const auto print = [&out](const std::vector<std::string>& lines) {
    // A text with line breaks still takes one line of output, and endl flushes it at once for a
    // program that reads along.
    for (const std::string& line : lines) out << ReplaceAll(line, "\n", " ") << std::endl;
  };
  const auto tap = [&](const std::string& rest) {
    const std::vector<float> at = NumbersIn(rest, 2);
    // "640 360" is a point, the middle of the picture; anything but two numbers is taken as a
    // name.
    at.empty() ? driver.Tap(rest) : driver.TapAt(FromPicture(at[0], at[1]));
  };
  const auto drag = [&](const std::string& rest) {
    const std::vector<float> at = Numbers(rest, 4);
    driver.Drag(FromPicture(at[0], at[1]), FromPicture(at[2], at[3]));
  };
  const auto lobby = [&](const std::string&) {
    PassTitle(driver);
    PassWelcome(driver);
  };
  const auto autoplay = [&](const std::string& rest) {
    // The scatter is in milliseconds. "30" plays with 0.03 s up to the default limit, "30 60" for
    // at most 60 seconds, and "30 SomePanel" until SomePanel is visible.
    const std::string scatter = rest.substr(0, rest.find(' '));
    const std::string end(Trim(std::string_view(rest).substr(scatter.size())));
    const float scatterSeconds = Numbers(scatter, 1)[0] / 1000;
    if (end.empty() || !NumbersIn(end, 1).empty()) {
      Autoplay(driver, scatterSeconds, end.empty() ? kAutoplayLimit : Numbers(end, 1)[0]);
      return;
    }
    Autoplay(driver, scatterSeconds, kAutoplayLimit, [&] { return driver.IsVisible(end); });
    // Autoplay also returns when the game ends or the limit is reached, so only a second look
    // tells whether the wait succeeded.
    if (!driver.IsVisible(end)) throw DriveError("the game ended before " + end + " was shown");
  };
  return {
      {"wait", [&](const std::string& rest) { driver.Wait(Numbers(rest, 1)[0]); }},
      {"until", [&](const std::string& rest) { driver.Until(rest); }},
      {"lobby", lobby},
      {"greetings", [&](const std::string&) { PassWelcome(driver); }},
      {"tap", tap},
      {"drag", drag},
      {"type", [&](const std::string& rest) { driver.Type(rest); }},
      {"key", [&](const std::string& rest) { driver.Press(KeyNamed(rest)); }},
      {"back", [&](const std::string&) { driver.Back(); }},
      {"expect", [&](const std::string& rest) { driver.Expect(rest); }},
      {"texts", [&, print](const std::string&) { print(driver.Texts()); }},
      {"buttons", [&, print](const std::string&) { print(driver.Buttons()); }},
      {"shot", [&](const std::string& rest) { driver.SaveShot(rest); }},
      {"autoplay", autoplay},
      {"monkey", [&](const std::string& rest) { monkey.Act(static_cast<int>(Numbers(rest, 1)[0])); }},
      {"clock", [&](const std::string& rest) { driver.GetHost().unixSeconds += Numbers(rest, 1)[0]; }},
  };
}

// A '#' starts a comment at the start of a line or after a space.
std::string_view WithoutComment(std::string_view line) {
  // Without " #", find gives npos and the whole line stays. A '#' inside a word, as in "tap A#1",
  // is kept.
  return line.starts_with('#') ? "" : Trim(line.substr(0, line.find(" #")));
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
  // Made once for the whole script, so a later `monkey` command goes on with this one instead of
  // starting again from the seed.
  Monkey monkey(driver, driver.GetEngine().Settings().seed, kQuitButton);
  const Commands commands = MakeCommands(driver, monkey, out);
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Counted before empty lines are skipped, so that errors name the line as an editor shows it.
    ++number;
    const std::string_view text = WithoutComment(line);
    if (text.empty()) continue;
    const std::string_view word = text.substr(0, text.find(' '));
    try {
      const auto command = commands.find(word);
      if (command == commands.end()) throw DriveError(fmt::format("there is no command \"{}\"", word));
      command->second(std::string(Trim(text.substr(word.size()))));
    } catch (const std::exception& error) {
      throw DriveError(fmt::format("line {}: {}", number, error.what()));
    }
  }
}

}  // namespace skewer
