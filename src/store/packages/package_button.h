#pragma once

#include "platform/scene/component.h"

namespace skewer {

struct InAppPackageData;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// Shows the recommended packages in turn beside the mode cards, and leads to the one it shows.
class UILobbyRecommandPackageButton final : public Component {
 public:
  // Null hides the button.
  void Setup(const InAppPackageData* package);
  void OnClickButton();

  Ref<ui::Image> m_packageImage;
  Ref<ui::Label> m_packageNameText;
  // The store's section with the package.
  int m_pkgIdx = 0;
  float m_fChangeTimeLength = 20;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<ui::Button> m_button;
  const InAppPackageData* m_pkgData = nullptr;
  float m_fCurChangeTime = 0;
};

}  // namespace skewer
