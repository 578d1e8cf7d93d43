/*
 * Keeps a strip of tabs in step with its toggles, and a news mark on a button. Each toggle's
 * change arrives at OnClickToggle with the index it had when the strip was built. MenuButton needs
 * InitMenuButton before its other methods, which use what it found.
 */
#include "lobby/dormant/menu_widgets.h"

#include "platform/ui.h"
#include "ui/common/theme.h"

namespace skewer {
namespace {

constexpr Color kOffTabColor = Color::Hex(0xB48577);

}  // namespace

void UIMenuToggleGroup::OnCreate() {
  m_toggles = GetNode().FindAllBelow<ui::Toggle>();
  for (int i = 0; i < std::ssize(m_toggles); ++i) {
    m_toggles[i]->onValueChanged.Subscribe(this, [this, i](bool isOn) { OnClickToggle(isOn, i); });
    // Run once by hand, so that the tabs look right before the first change is reported.
    OnClickToggle(m_toggles[i]->IsOn(), i);
  }
  // Sending a later tab back to its place may have put it over the one that is on.
  if (!m_toggles.empty() && m_toggles[m_curToggleIdx]->IsOn()) m_toggles[m_curToggleIdx]->GetNode().MoveToFront();
}

void UIMenuToggleGroup::OnClickToggle(bool isOn, int toggleIdx) {
  Node& tab = m_toggles.at(toggleIdx)->GetNode();
  if (isOn) m_curToggleIdx = toggleIdx;
  // A tab that goes off returns to its own index, so tab 1 goes back to place 1 and the overlap
  // order is restored.
  isOn ? tab.MoveToFront() : tab.SetSiblingIndex(toggleIdx);

  ui::TextStyle& style = tab.Child("Label").Get<ui::Label>().style;
  // The outline and shadow are taken from the theme for the label's own size, and 0 removes both
  // from a tab that is off.
  const ui::TextStyle outlined = theme::Outlined(style.size);
  style.color = isOn ? theme::kWhite : kOffTabColor;
  style.outline = isOn ? outlined.outline : 0;
  style.shadow = isOn ? outlined.shadow : 0;
}

void MenuButton::InitMenuButton() {
  m_DestBtn = GetNode().Get<ui::Button>();
  m_NewItem = GetNode().Child("NewItem").Get<ui::Image>();
  m_NewItem->GetNode().SetActive(false);
  m_DestBtn->onClick.Subscribe(this, &MenuButton::OnClickButton);
}

void MenuButton::OnClickButton() { m_NewItem->GetNode().SetActive(false); }

void MenuButton::ActiveNewItem() { m_NewItem->GetNode().SetActive(true); }

}  // namespace skewer
