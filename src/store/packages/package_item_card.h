#pragma once

#include <string_view>

#include "data/game_types.h"
#include "platform/scene/component.h"

namespace skewer {

struct ItemDataBase;
struct PackagePerItemData;
namespace ui {
class Image;
class Label;
}  // namespace ui

// One line of a package: cards of an item, a box, or an amount of goods.
class UIPackageItemSlotCard final : public Component {
 public:
  // It hides itself for a null line, and for one that names nothing the tables know.
  void Setup(const PackagePerItemData* line);
  // Both are empty unless it shows an item.
  void SetupItemTypeText();
  void SetupRatingText();

  Ref<ui::Image> m_frameImage;
  Ref<ui::Image> m_iconImage;
  // Marks all but goods.
  Ref<Node> m_starTR;
  Ref<ui::Label> m_itemTypeText;
  Ref<ui::Label> m_itemNameText;
  Ref<ui::Label> m_itemDescText;
  Ref<ui::Label> m_itemAmountText;
  Ref<ui::Label> m_ratingText;

 private:
  bool ShowContent(const PackagePerItemData& line);
  template <typename Row>
  void Show(const Row& row, ERATING_TYPE rating, std::string_view iconName);

  const ItemDataBase* m_itemData = nullptr;
};

}  // namespace skewer
