#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace skewer {

class Skeleton;
struct PlayerInGameData;
namespace ui {
class Image;
class Label;
}  // namespace ui

// One player on the versus screen: name, character, emoji and, in the skill match, skills.
class UIMatchLobbyPlayerCard final : public Component {
 public:
  void InitCard();
  // No record, or one without a name, leaves the card as it is.
  void SetUp(const PlayerInGameData* player);

  Ref<ui::Label> m_NickNameText;
  // Where this player's fee flies from.
  Ref<Node> m_GoodsFlyTR;
  std::vector<std::string> idleList;
  float m_fRotationSpeed = 18;

 protected:
  void OnStart() override { InitCard(); }
  void OnFrame() override { m_GlowTR->Rotate(m_fRotationSpeed * Time::Delta()); }

 private:
  void ShowCharacter(int foodId);
  void ShowSkills(const std::vector<int>& skillIds);

  Ref<Node> m_IconPanel;
  Ref<Node> m_GlowTR;
  Ref<Skeleton> m_SkeletonGraphic;
  Ref<ui::Image> m_EmojiImage;
  Ref<Node> m_SkillPanel;
  std::vector<Ref<ui::Image>> m_SkillIcons;
  bool m_bInitalized = false;
};

}  // namespace skewer
