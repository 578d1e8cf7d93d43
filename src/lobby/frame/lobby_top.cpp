/*
 * Finds the goods counters and the profile panel when the top bar is created, and fills both when
 * it starts.
 */
#include "lobby/frame/lobby_top.h"

#include "lobby/profile/user_info_panel.h"
#include "platform/scene.h"
#include "ui/common/goods/goods_counters.h"

namespace skewer {

void UILobbyTop::OnCreate() {
  GetNode().Child("TopMenu").FindOnce(m_UIGoods);
  GetNode().FindOnce(m_UserInfoPanel);
}

void UILobbyTop::OnStart() {
  m_UIGoods->Init();
  m_UIGoods->SetupGoods();
  m_UserInfoPanel->SetUpUserInfo();
}

}  // namespace skewer
