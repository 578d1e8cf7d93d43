#pragma once

#include <optional>
#include <vector>

#include "data/game_types.h"
#include "platform/scene.h"
#include "platform/ui/builder.h"
#include "platform/ui/image.h"

namespace skewer {

class LangaugeUI;

// A panel with the progress of a fever quest, which slides away when it is released. It finds its parts by their
// places among its children.
class AmorFatiQuestUI : public Component {
 public:
  std::vector<const Sprite*> m_NuberSprites;
  float m_fGlowRotaionSpeed = 2;
  // In units a second.
  float m_fHideSpeed = 10;
  float m_fHideTime = 1.5f;
  float m_AlphaHideSpeed = 2;

  // Also hides the panel.
  void InitAmorFatiQuestUI();
  // The digits, most significant first; none hides the panel.
  void SetAmorFatiQuestNumber(const std::optional<std::vector<int>>& score);
  void SetLanguage(GAME_LANGUEGE eType);
  void AmorFatiQuestUIRelease();

 protected:
  void OnFrame() override;

 private:
  Routine HideHiddenQuest();

  Ref<Node> m_GlowImage;
  Ref<LangaugeUI> m_ProcessUI;
  Ref<LangaugeUI> m_CompleteUI;
  std::vector<Ref<ui::Image>> m_CurrentCountRenderer;
};

// A quest for `goal` foods, which hides the food of that picture.
AmorFatiQuestUI& BuildAmorFatiQuestPanel(ui::Builder parent, const ui::Place& place, std::string_view food, int goal);

}  // namespace skewer
