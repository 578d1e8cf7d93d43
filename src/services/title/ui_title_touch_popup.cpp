#include "services/title/ui_title_touch_popup.h"

#include "framework/loading/loading_scene_ctrl.h"
#include "platform/ui/button.h"

namespace skewer {

void UITitleTouchPopup::OnCreate() { m_touchButton->onClick.Subscribe(this, &UITitleTouchPopup::OnClickTouchButton); }

void UITitleTouchPopup::OnFrame() {
  m_fAlpha += Time::Delta() * Time::Scale() * static_cast<float>(m_dir);
  m_touchText->SetOpacity(std::clamp(m_fAlpha, 0.0f, 1.0f));
  // By the side it left on: merely turning round would leave it trembling out there after one long frame.
  if (m_fAlpha < 0) m_dir = 1;
  if (m_fAlpha > 1) m_dir = -1;
}

void UITitleTouchPopup::OnClickTouchButton() {
  LoadingSceneCtrl::Title_Loading = true;
  LoadingSceneCtrl::LoadScene("LobbyScene");
}

}  // namespace skewer
