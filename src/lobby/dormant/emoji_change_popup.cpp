/*
 * Binds the close button once; a repeated Init returns early and adds no second subscription.
 */
#include "lobby/dormant/emoji_change_popup.h"

namespace skewer {

void EmojiChangePopup::Init() {
  if (m_CloseBtn) return;
  m_CloseBtn = GetNode().Child("CloseButton").Get<ui::Button>();
  m_CloseBtn->onClick.Subscribe(this, [this] { GetNode().SetActive(false); });
}

}  // namespace skewer
