#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/game_types.h"
#include "platform/scene.h"
#include "platform/ui/image.h"

namespace skewer {

class HitEffect_Sad;
class HitEffect_Smile;

// Praises a good catch and mourns a miss, where the food is. A reaction is skipped while its pool is used up.
class StabEffectUI : public Component {
 public:
  int InstanceCnt = 5;
  Template hitEffect_Smile;
  Template hitEffect_Sad;
  // Only as many miss pictures are used as there are praise pictures.
  std::vector<std::string> m_strHitKor;
  std::vector<std::string> m_strMissKor;
  std::vector<std::string> m_strHitEng;
  std::vector<std::string> m_strMissEng;
  float HidTimeLength = 1;
  float delay = 0.1f;

  void On_GameInitalizeStabEffectUI();
  void On_GameStartStabEffectUI();
  void SetLanguage(GAME_LANGUEGE eType);

  // The praise appears at `worldPos` and a ghost of the face at `worldTexturePos`, in its base, shadow and light
  // colour.
  void HitEffectActive(Vec2 worldPos, Vec2 worldTexturePos, float rotation, const std::array<Color, 3>& faceColor);
  void MissEffectActive(Vec2 worldPos);

  // Fades for feedback that has no animator.
  Routine hideMissEffect(Ref<ui::Image> image);
  Routine hideHitEffect(Ref<ui::Image> image, Ref<Node> rect);

 private:
  Vec2 RoomNear(Vec2 worldPos) const;

  std::vector<Ref<HitEffect_Smile>> hitEffect_Smiles;
  std::vector<Ref<HitEffect_Sad>> hitEffect_Sads;
  std::vector<const Sprite*> hit_Effect_Sprite;
  std::vector<const Sprite*> miss_Effect_Sprite;
  bool m_bInitalized = false;
};

}  // namespace skewer
