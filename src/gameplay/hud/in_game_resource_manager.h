#pragma once

#include <string>
#include <string_view>

#include "data/game_types.h"
#include "platform/graphics/sprite.h"
#include "platform/scene.h"

namespace skewer {

// Hands out the HUD's pictures by name.
class InGameResourceManager : public Component {
 public:
  std::string m_strInGameUIAtlasPath = "Atlas/InGameUIAtlas";

  static Ref<InGameResourceManager> Instance() { return Scenes::FindOnce(instance); }

  // Null for a name that the atlas lacks, and for any after the atlas was released.
  const Sprite* GetUISprite(std::string_view name);
  // Pictures with lettering come in a Korean set and in one for every other language.
  std::vector<const Sprite*> GetUISprites(GAME_LANGUEGE language, const std::vector<std::string>& korean,
                                          const std::vector<std::string>& english);
  void CurrentAtlasRelease() { m_CurrentAtlas = {}; }

 protected:
  void OnStart() override { Init(); }

 private:
  void Init();
  void ChangeSpriteAtlas() { m_CurrentAtlas = SpriteAtlas(m_strInGameUIAtlasPath); }

  static inline Ref<InGameResourceManager> instance;

  SpriteAtlas m_CurrentAtlas;
  bool m_bInitalized = false;
};

}  // namespace skewer
