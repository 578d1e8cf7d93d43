#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace skewer {

struct ItemDataBase;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// A slot or a list entry of UIEmojiPopup.
class UIEmojiItem final : public Component {
 public:
  // An id without a row, such as 0, shows no emoji.
  void Setup(int emojiID, Completion<> onClickFunc);
  void OnClickSelectButton() { m_onClickFunc(); }
  int m_EmojiID() const { return m_emojiID; }

  Ref<ui::Button> m_selectButton;
  Ref<ui::Image> m_iconImage;
  Ref<ui::Image> m_noEquipImage;
  // The marks from here on may be left out.
  Ref<ui::Image> m_noSelectImage;
  Ref<ui::Image> m_selectImage;
  Ref<ui::Image> m_noHaveImage;
  Ref<ui::Image> m_equipImage;
  Ref<ui::Label> m_equipIdxText;
  bool m_IsSelect = false;

 protected:
  void OnCreate() override;

 private:
  void ShowMarks();

  Completion<> m_onClickFunc;
  int m_emojiID = 0;
  const ItemDataBase* m_emojiData = nullptr;
};

// Another way to equip emojis: the player selects a slot, then taps the emoji to put there, or the empty choice.
class UIEmojiPopup final : public Component {
 public:
  void Setup();
  void OnClickEquipEmojiButton(UIEmojiItem& slot, int emojiID);
  // An emoji that is in a slot already is refused.
  void OnClickEmojiButton(UIEmojiItem& item, int emojiID);
  void OnClickCloseButton();

  std::vector<Ref<UIEmojiItem>> m_curEquipEmojis;
  Ref<Node> m_emojiListContentTR;
  // Builds one more entry like the list's first, which is the empty choice.
  Template m_itemTemplate;
  Ref<ui::Button> m_closeButton;

 protected:
  void OnCreate() override;

 private:
  void SetupSlot(UIEmojiItem& slot, int emojiID);
  void SetupEntry(UIEmojiItem& item, int emojiID);

  std::vector<Ref<UIEmojiItem>> m_emojiList;
};

}  // namespace skewer
