/*
 * Picks random actions and plays them through the driver, whose DriveError ends the run at the
 * first fault. Out of 100 rolls, about 55 tap a listed control, 15 tap anywhere, 7 drag, 14 press
 * keys or type, and 9 wait.
 */
#include "platform/headless/monkey.h"

#include "platform/headless/inspection.h"
#include "platform/screen.h"
#include "platform/ui/pointer.h"

namespace skewer {

void Monkey::Act(int count) {
  for (; count > 0; --count) {
    ActOnce();
    if (m_driver.GetEngine().IsQuitRequested()) throw DriveError("the game quit under the monkey");
  }
}

void Monkey::ActOnce() {
  constexpr const char* kTyped[] = {"a", "Pepper7", "꼬치", "くし", "Шашлык", " ", "<size=99>", "{0}", "a@b.example"};
  const int roll = m_random.Range(0, 100);
  if (roll < 55) {
    TapSomeButton();
  } else if (roll < 70) {
    m_driver.TapAt(SomePosition());
  } else if (roll < 77) {
    // Drawn in its own statement, because the order in which arguments are evaluated is not fixed
    // and a seed should give the same run everywhere.
    const Vec2 from = SomePosition();
    m_driver.Drag(from, SomePosition());
  } else if (roll < 83) {
    m_driver.Back();
  } else if (roll < 88) {
    m_driver.Press(static_cast<Key>(m_random.Range(0, static_cast<int>(Key::Paste) + 1)));
  } else if (roll < 91) {
    m_driver.Type(kTyped[m_random.Range(0, static_cast<int>(std::size(kTyped)))]);
  } else {
    m_driver.Wait(m_random.Range(0.05f, 1.5f));
  }
}

void Monkey::TapSomeButton() {
  std::vector<Node*> nodes = inspection::TappableNodes();
  std::erase_if(nodes, [&](const Node* node) { return node->Name() == m_forbidden; });
  if (nodes.empty()) return m_driver.TapAt(SomePosition());

  const Node* chosen = nullptr;
  float total = 0;
  for (const Node* node : nodes) {
    const float weight = 1.0f / static_cast<float>(1 + taps[node->Path()]);
    total += weight;
    // Picks by weight in one pass. The first node is always taken; after one with no taps, a node
    // with three weighs 0.25 and replaces it with a chance of 0.25 / 1.25 = 0.2.
    if (m_random.Range(0.0f, total) <= weight) chosen = node;
  }
  // Counted before the tap, which may destroy the node.
  ++taps[chosen->Path()];
  m_driver.Tap(*chosen);
}

Vec2 Monkey::SomePosition() {
  for (;;) {
    const float x = m_random.Range(0.0f, 1.0f);
    const Vec2 position = Screen::Area().At({x, m_random.Range(0.0f, 1.0f)});
    const Node* hit = ui::HitTest(position);
    if (!hit || hit->Name() != m_forbidden) return position;
  }
}

}  // namespace skewer
