#pragma once

#include "platform/scene/component.h"

namespace skewer {

struct ItemDataBase;
namespace ui {
class Button;
class Image;
}  // namespace ui

// A card that is no more than an item's picture.
class UIItemCardBase : public Component {
 public:
  // Every fill runs it first if it has not run yet.
  virtual void InitCard();
  // A null row changes nothing.
  virtual void SetupCardSlot(const ItemDataBase* row);

  const ItemDataBase* ItemData() const { return m_ItemData; }

  Ref<ui::Image> m_iconImage;

 protected:
  const ItemDataBase* m_ItemData = nullptr;
  bool m_bIsInitalized = false;
};

// A food that can be chosen as the profile's icon.
class UIItemIconCard final : public UIItemCardBase {
 public:
  void InitCard() override;
  void SetupCardSlot(const ItemDataBase* row) override;

  // Makes it the profile's icon, without saving.
  void CardSelect();
  void CardRelease();
  void Lock();
  void UnLock();
  // Chooses it and closes the chooser, unless it is locked.
  void OnClickSelectButton();

  Ref<ui::Button> m_Button;
  Ref<Node> m_SelectTR;
  Ref<Node> m_LockTR;

 private:
  bool m_bIsSelect = false;
};

}  // namespace skewer
