#pragma once

#include "platform/scene/node.h"

// The profile popup's panels of what the player has achieved.
namespace skewer {

class UserMatchModeData;
namespace ui {
class Label;
}

class UIUserInfoMatchMedal final : public Component {
 public:
  // An entry for every medal, owned or not.
  void Setup();

  Ref<Node> m_contentTR;
  Template m_matchMedalPrefab;
};

// The single mode.
class UIUserInfoGoldRush final : public Component {
 public:
  void Setup();

  Ref<ui::Label> m_earnGoldCountText;
  Ref<ui::Label> m_maxComboCountText;
  Ref<ui::Label> m_maxStageCountText;
};

class UIUserInfoMatchMode : public Component {
 public:
  Ref<ui::Label> m_earnGoldCountText;
  Ref<ui::Label> m_maxComboCountText;
  Ref<ui::Label> m_victoryCountText;
  Ref<ui::Label> m_defeatCountText;

 protected:
  void Show(const UserMatchModeData& record);
};

class UIUserInfoAgility final : public UIUserInfoMatchMode {
 public:
  void Setup();
};

// The skill match.
class UIUserInfoMagicPower final : public UIUserInfoMatchMode {
 public:
  void Setup();
};

}  // namespace skewer
