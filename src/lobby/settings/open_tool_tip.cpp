/*
 * Shows one of three bubbles at a given point and hides the others. Both show methods set the
 * bubble's text, then go through Open, which activates the node, moves the shared anchor and picks
 * the bubble.
 */
#include "lobby/settings/open_tool_tip.h"

#include "platform/ui.h"

namespace skewer {

void OpenToolTip::OnStart() { GetNode().Get<ui::Button>().onClick.Subscribe(this, &OpenToolTip::OnClickCloseBtn); }

void OpenToolTip::ShowToolTip(Vec2 position, std::string text) {
  // A y of exactly 0 puts the bubble below.
  const bool above = position.y < 0;
  (above ? m_UITopText : m_UIBottomText)->text = std::move(text);
  Open(position, *(above ? m_UIToolTipTop : m_UIToolTipBottom));
}

void OpenToolTip::ShowToolTipMiddle(Vec2 position, std::string text) {
  m_UIMiddleText->text = std::move(text);
  Open(position, *m_UIToolTipMiddle);
}

void OpenToolTip::OnClickCloseBtn() { GetNode().SetActive(false); }

void OpenToolTip::Open(Vec2 position, const Node& bubble) {
  GetNode().SetActive(true);
  m_UIToolTipTR->SetWorldPosition(position);
  ShowOnly(&bubble);
}

// Null matches no bubble, so it hides all three; OnDisable relies on that.
void OpenToolTip::ShowOnly(const Node* bubble) {
  for (const Ref<Node>& each : {m_UIToolTipTop, m_UIToolTipMiddle, m_UIToolTipBottom}) each->SetActive(each == bubble);
}

}  // namespace skewer
