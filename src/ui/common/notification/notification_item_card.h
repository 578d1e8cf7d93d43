#pragma once

#include <string_view>

#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer {

struct ItemDataBase;
namespace ui {
class Image;
class Label;
}  // namespace ui

// What is on sale in the purchase popup.
class UINotificationItemCard final : public Component {
 public:
  // Finds its parts, once.
  void InitCard();

  // The frame is of the lobby atlas and the icon of the icon atlas. This form shows no rating letter.
  void SetItemCard(std::string_view frameName, std::string_view iconName, std::string_view nameKey);
  void SetItemCard(std::string_view frameName, std::string_view iconName, int rating, std::string_view nameKey);
  // All of it from an item's row, with the tint of a gas item.
  void SetItemCard(const ItemDataBase& item);
  // Shows the rating's letter.
  void SetStarCount(int rating);
  void SetIconColor(Color color);

 private:
  Ref<ui::Image> m_ItemIcon;
  Ref<ui::Label> m_ItemText;
  Ref<ui::Image> m_FrameImage;
  Ref<ui::Label> m_ratingText;
  bool m_bInitalized = false;
};

}  // namespace skewer
