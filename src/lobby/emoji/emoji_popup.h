#pragma once

#include <vector>

#include "lobby/frame/closable_popup.h"
#include "platform/scene/node.h"

namespace skewer {

class UIItemEmojiCard;
class UIItemEmojiEquipCard;
class UILanguageText;
namespace ui {
class Button;
}

// Where the player picks a slot, and then the owned emoji that goes into it. One emoji may fill several slots.
class EmojiPopup final : public ClosablePopup {
 public:
  EmojiPopup() : ClosablePopup("EmojiChangePopup", 2) {}

  void Init();
  void ShowPopUp();
  void OnClickCloseBtn() { Close(); }

  void SetupEquipEmojis();
  void SetupEmojiList();
  // A hook for filling both at once, which ShowPopUp does itself.
  void SetupEmojis() {}
  // Another way to fill it, in which an equipped emoji is tinted and cannot be chosen again.
  void SetUpList();

  // Null for no slot.
  void SetSelectEquipCard(UIItemEmojiEquipCard* card);
  // Puts the emoji into the selected slot and saves the profile.
  void SetSelectEmojiCard(UIItemEmojiCard* card);

  Ref<Node> m_equipEmojisTR;
  Ref<Node> m_emojiListContentTR;
  Template m_uiEmojiPref;
  // Says which of the two steps is next.
  Ref<UILanguageText> m_hintText;
  Ref<ui::Button> m_CloseBtn;

 protected:
  void OnCreate() override { Init(); }

 private:
  std::vector<Ref<UIItemEmojiEquipCard>> m_EquipEmojiCard;
  std::vector<Ref<UIItemEmojiCard>> m_EmojiList;
  Ref<UIItemEmojiEquipCard> m_SelectEquipCard;
  // The emoji cards that SetUpList has tinted, by slot.
  std::vector<Ref<UIItemEmojiCard>> m_EquipEmojiCardList;
  bool m_bOnceSetup = false;
  bool bIsInit = false;
};

}  // namespace skewer
