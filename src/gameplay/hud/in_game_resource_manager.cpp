/*
 * Looks up HUD sprites by name in an atlas that is loaded once, at the start or at the first
 * request.
 */
#include "gameplay/hud/in_game_resource_manager.h"

namespace skewer {

void InGameResourceManager::Init() {
  // The flag stays set after CurrentAtlasRelease, so a later request does not load the atlas
  // again.
  if (m_bInitalized) return;
  ChangeSpriteAtlas();
  m_bInitalized = true;
}

const Sprite* InGameResourceManager::GetUISprite(std::string_view name) {
  Init();
  return m_CurrentAtlas ? m_CurrentAtlas.Find(name) : nullptr;
}

std::vector<const Sprite*> InGameResourceManager::GetUISprites(GAME_LANGUEGE language,
                                                               const std::vector<std::string>& korean,
                                                               const std::vector<std::string>& english) {
  // A missing picture stays in the list as null, so positions match those of the names.
  std::vector<const Sprite*> sprites;
  for (const std::string& name : language == KOR ? korean : english) sprites.push_back(GetUISprite(name));
  return sprites;
}

}  // namespace skewer
