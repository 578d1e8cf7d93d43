/*
 * Ties the node's first three children to the social, home and store links, and opens a link when
 * its button is clicked. The platform decides which store link is used.
 */
#include "services/sharing/url_link_manager.h"

#include "platform/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace skewer {

void UrlLinkManager::OnStart() {
  // The numbers are child positions, so reordering the children in the scene swaps the buttons'
  // links.
  Socialbtn = Bind(0, m_strSocialUrl, &UrlLinkManager::OnClickSocial);
  Homebtn = Bind(1, m_strHomeUrl, &UrlLinkManager::OnClickHome);
  Appbtn = Bind(2, StoreUrl(), &UrlLinkManager::OnClickApp);
  if (GoogleImage) Appbtn->GetNode().Child("Icon").Get<ui::Image>().sprite = GoogleImage;
}

Ref<ui::Button> UrlLinkManager::Bind(int child, const std::string& url, void (UrlLinkManager::*onClick)()) {
  auto& button = GetNode().Child(child).Get<ui::Button>();
  // Decided once, at the start, whereas a click reads the link afresh. A link filled in later
  // therefore does not bring its button back.
  button.GetNode().SetActive(!url.empty());
  button.onClick.Subscribe(this, onClick);
  return button;
}

void UrlLinkManager::OnClickSocial() { Application::OpenLink(m_strSocialUrl); }
void UrlLinkManager::OnClickHome() { Application::OpenLink(m_strHomeUrl); }
void UrlLinkManager::OnClickApp() { Application::OpenLink(StoreUrl()); }

const std::string& UrlLinkManager::StoreUrl() const {
  return Application::Platform() == PlatformKind::IPhone ? m_strIOSAppUrl : m_strAndroidAppUrl;
}

}  // namespace skewer
