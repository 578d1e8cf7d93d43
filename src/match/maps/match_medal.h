#pragma once

#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Image;
class Label;
}  // namespace ui

// One medal of the profile's list, in shadow until the player has won it.
class UIMatchMedal final : public Component {
 public:
  void Setup(int medalID);

  Ref<ui::Image> m_iconImage;
  Ref<ui::Image> m_nonHaveImage;
  Ref<ui::Image> m_nameBGImage;
  Ref<ui::Label> m_nameText;
  // Lies between the two while the medal is not owned, when they have the same colour.
  Ref<Node> m_nameInlayTR;

  int m_medalID = 0;
  bool m_bHaveMedal = false;
};

}  // namespace skewer
