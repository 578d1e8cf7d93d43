/*
 * Gives access to the panel for flying goods, and records a canvas as the shared instance if none
 * is set when it starts.
 */
#include "lobby/frame/lobby_effect_canvas.h"

#include "platform/scene.h"
#include "ui/common/goods/fly_goods_panel.h"

namespace skewer {

UIFlyGoodsPanel& UILobbyEffectCanvas::UIFlyGoodsPanel() { return GetNode().FindOnce(m_UIFlyGoodsPanel); }

void UILobbyEffectCanvas::OnStart() {
  if (!s_instance) s_instance = this;
  UIFlyGoodsPanel();
}

}  // namespace skewer
