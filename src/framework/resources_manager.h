#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_types.h"
#include "platform/font.h"
#include "platform/graphics/sprite.h"
#include "platform/scene.h"

namespace skewer {

// RS_COMMON_UI has no atlas here: layouts name the widgets' pictures themselves.
enum E_RESOURCE_SPRITE : int { RS_ICON, RS_LOBBY, RS_BACKGROUND, RS_COMMON_UI = 10 };
// E_ARIAL is the built-in font.
enum E_RESOURCE_FONT : int { E_ARIAL, E_NotoSansThai, E_EBS_B, E_EBS_L, E_EBS_M };

struct SpriteResource {
  E_RESOURCE_SPRITE resourceType;
  const Sprite* sprite;
  std::string spriteName;
};

struct FontResource {
  E_RESOURCE_FONT resourceType;
  Font font;
};

// Hands out the sprites that tables name, and the fonts of localised labels, and remembers each.
class ResourcesManager final : public Component {
 public:
  static Ref<ResourcesManager> Instance() { return Scenes::FindOnce(instance); }

  void Init();
  void LoadAtlas();
  void LoadFont() { GetFont(E_ARIAL); }

  // A name that the atlas lacks is a fault and gives none; an empty name just gives none.
  const Sprite* GetSprite(E_RESOURCE_SPRITE type, std::string_view spriteName);
  std::optional<Font> GetFont(E_RESOURCE_FONT type);
  // For the per-language labels.
  std::optional<Font> GetFont(GAME_LANGUEGE eType) const;
  // Only what has been handed out before.
  const Sprite* GetResources(E_RESOURCE_SPRITE type, std::string_view spriteName) const;
  std::optional<Font> GetResources(E_RESOURCE_FONT type) const;

  Font ebsBFont = Font::Rounded;
  Font ebsLFont = Font::Plain;
  Font ebsMFont = Font::Hangul;
  Font notoSansFont = Font::Plain;
  Font m_DeffalutFont = Font::Rounded;
  Font m_ThaiFont = Font::Plain;
  Font m_UsingFont = Font::Rounded;

 protected:
  void OnCreate() override { Init(); }

 private:
  static inline Ref<ResourcesManager> instance;

  SpriteAtlas m_iconAtlas;
  SpriteAtlas m_lobbyAtlas;
  SpriteAtlas m_backgroundAtlas;
  std::vector<SpriteResource> spriteResources;
  std::vector<FontResource> fontResources;
};

// Short for ResourcesManager::Instance()->GetSprite.
inline const Sprite* IconSprite(std::string_view name) {
  return ResourcesManager::Instance()->GetSprite(RS_ICON, name);
}
inline const Sprite* LobbySprite(std::string_view name) {
  return ResourcesManager::Instance()->GetSprite(RS_LOBBY, name);
}

}  // namespace skewer
