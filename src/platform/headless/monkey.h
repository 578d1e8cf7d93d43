#pragma once

#include <map>
#include <string>

#include "platform/headless/driver.h"
#include "platform/random.h"

namespace skewer {

// Random taps, drags, keys, typing and waits, to find what no script thought of.
class Monkey {
 public:
  // It never presses a node of that name.
  Monkey(Driver& driver, std::uint64_t seed, std::string forbidden)
      : m_driver(driver), m_random(seed), m_forbidden(std::move(forbidden)) {}

  void Act(int count);

  // How often it has chosen each control, by path. It favours those it has chosen least, and so finds its way into
  // screens that lie many taps deep.
  std::map<std::string, int> taps;

 private:
  void ActOnce();
  void TapSomeButton();
  Vec2 SomePosition();

  Driver& m_driver;
  RandomStream m_random;
  std::string m_forbidden;
};

}  // namespace skewer
