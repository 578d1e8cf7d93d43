/*
 * Ties a popup's back key entry to its node: Open and Close only switch the node, and the enable
 * and disable hooks add and remove the entry under the same name.
 */
#include "lobby/frame/closable_popup.h"

#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"

namespace skewer {

void ClosablePopup::Open() { GetNode().SetActive(true); }

void ClosablePopup::Close() { GetNode().SetActive(false); }

void ClosablePopup::OnEnable() {
  Game().InputManager().AddCallBack(m_backKeyName, {this, [this] { Close(); }}, m_depth);
}

void ClosablePopup::OnDisable() {
  if (const auto game = GameManager::Instance()) game->InputManager().RemoveCallBack(m_backKeyName);
}

}  // namespace skewer
