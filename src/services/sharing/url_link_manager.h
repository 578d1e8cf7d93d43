#pragma once

#include <string>

#include "platform/scene.h"

namespace skewer {

struct Sprite;
namespace ui {
class Button;
}

// The links to the game's maker. Its node's three children are their buttons, and one whose link is not set is hidden.
class UrlLinkManager final : public Component {
 public:
  void OnClickSocial();
  void OnClickHome();
  void OnClickApp();

  std::string m_strSocialUrl;
  std::string m_strHomeUrl;
  // The maker's page in each platform's store.
  std::string m_strAndroidAppUrl;
  std::string m_strIOSAppUrl;
  // In place of the store button's own icon, where the store asks for its badge.
  const Sprite* GoogleImage = nullptr;

 protected:
  void OnStart() override;

 private:
  const std::string& StoreUrl() const;
  Ref<ui::Button> Bind(int child, const std::string& url, void (UrlLinkManager::*onClick)());

  Ref<ui::Button> Socialbtn;
  Ref<ui::Button> Homebtn;
  Ref<ui::Button> Appbtn;
};

}  // namespace skewer
