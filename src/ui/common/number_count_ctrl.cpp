/*
 * Shows a number by running through its digits one position at a time. The target stays in
 * m_CountNumber, so the roll can be repeated, or cut short with the right result.
 */
#include "ui/common/number_count_ctrl.h"

#include "base/text.h"
#include "platform/scene/node.h"
#include "platform/ui/label.h"

namespace skewer {

void UINumberCountCtrl::SetCountAmount(std::string count) {
  if (m_CountNumber.empty()) {
    m_CountNumber = "0";
    return;
  }
  m_CountNumber = std::move(count);
  NumberCounting();
}

void UINumberCountCtrl::NumberCounting() {
  if (m_CountNumber.empty()) return;
  if (!m_CountingText) m_CountingText = GetNode().Get<ui::Label>();
  m_CountingText->text = m_CountNumber;
  RestartRoutine(StartNumberCounting(), "StartNumberCounting");
}

void UINumberCountCtrl::OnDisable() {
  StopAllRoutines();
  // A roll that is cut off would leave a half-filled label, so the whole number is written
  // instead.
  if (std::exchange(m_rolling, false) && m_CountingText) m_CountingText->text = m_CountNumber;
}

Routine UINumberCountCtrl::StartNumberCounting() {
  m_rolling = true;
  // Decoded, so that a character of several bytes counts as one position.
  const std::u32string target = DecodeUtf8(m_CountNumber);
  std::u32string shown(target.size(), U' ');
  for (std::size_t position = target.size(); position-- > 0;) {
    const char32_t last = target[position];
    std::u32string steps(1, last);
    // A '3' gives the steps 3, 0, 1, 2, 3 and so takes five frames. A comma or full stop lies
    // below '0' and a letter above '9', so these take a single frame.
    for (char32_t digit = U'0'; last <= U'9' && digit <= last; ++digit) steps += digit;
    for (const char32_t step : steps) {
      shown[position] = step;
      m_CountingText->text = EncodeUtf8(shown);
      co_await NextFrame();
    }
  }
  m_rolling = false;
}

}  // namespace skewer
