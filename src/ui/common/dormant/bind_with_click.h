#pragma once

#include "framework/game_manager.h"
#include "framework/sound/bgm_manager.h"
#include "platform/ui/button.h"

namespace skewer {

// For a button of the older panels, which click through the older music manager. Binding again replaces the owner's
// last binding.
template <typename T>
void BindWithClick(Node& node, T* owner, void (T::*action)()) {
  Event<>& onClick = node.Get<ui::Button>().onClick;
  onClick.Unsubscribe(owner);
  onClick.Subscribe(owner, action);
  onClick.Subscribe(owner, [] { Game().BGM().PlayBtnClickSound(); });
}

}  // namespace skewer
