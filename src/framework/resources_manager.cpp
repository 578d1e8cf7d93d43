/*
 * Finds sprites and fonts by type and keeps what it has handed out in two lists. A request is
 * checked for range, then looked up in its list, and only then taken from the atlas or font field
 * and added. The overload of GetFont that takes a language stands apart: it maps the language
 * straight to one of three font fields.
 */
#include "framework/resources_manager.h"

#include <fmt/core.h>

#include "data/find_row.h"
#include "platform/faults.h"

namespace skewer {

void ResourcesManager::Init() {
  LoadAtlas();
  LoadFont();
}

void ResourcesManager::LoadAtlas() {
  m_iconAtlas = SpriteAtlas("Atlas/IconAtlas");
  m_lobbyAtlas = SpriteAtlas("Atlas/LobbyAtlas");
  m_backgroundAtlas = SpriteAtlas("Atlas/BackgroundAtlas");
}

const Sprite* ResourcesManager::GetSprite(E_RESOURCE_SPRITE type, std::string_view spriteName) {
  // Besides rejecting RS_COMMON_UI, which is 10, the range check keeps `type` usable as an index
  // from 0 to 2 into the arrays below. Their order must follow the enum.
  if (type < RS_ICON || type > RS_BACKGROUND || spriteName.empty()) return nullptr;
  if (const Sprite* known = GetResources(type, spriteName)) return known;

  const SpriteAtlas* const atlases[] = {&m_iconAtlas, &m_lobbyAtlas, &m_backgroundAtlas};
  const Sprite* sprite = atlases[type]->Find(spriteName);
  if (sprite) {
    // Only hits are remembered, so a name that the atlas lacks is searched for and reported again
    // at each request.
    spriteResources.push_back({type, sprite, std::string(spriteName)});
  } else {
    constexpr const char* kKinds[] = {"icon", "lobby", "background"};
    ReportFault(fmt::format("The {} atlas has no sprite \"{}\"", kKinds[type], spriteName));
  }
  return sprite;
}

const Sprite* ResourcesManager::GetResources(E_RESOURCE_SPRITE type, std::string_view spriteName) const {
  for (const SpriteResource& entry : spriteResources) {
    // The type is compared too, since two atlases may use the same sprite name.
    if (entry.resourceType == type && entry.spriteName == spriteName) return entry.sprite;
  }
  return nullptr;
}

std::optional<Font> ResourcesManager::GetFont(E_RESOURCE_FONT type) {
  if (type < E_ARIAL || type > E_EBS_M) return std::nullopt;
  if (const auto known = GetResources(type)) return known;
  // Indexed by the enum, so the order must match it: E_EBS_L is 3 and picks ebsLFont. A font field
  // changed after its type was first asked for has no effect here, because the remembered entry
  // wins.
  const Font fonts[] = {Font::Plain, notoSansFont, ebsBFont, ebsLFont, ebsMFont};
  return fontResources.emplace_back(type, fonts[type]).font;
}

std::optional<Font> ResourcesManager::GetResources(E_RESOURCE_FONT type) const {
  const FontResource* entry = FindRow(fontResources, &FontResource::resourceType, type);
  return entry ? std::optional(entry->font) : std::nullopt;
}

std::optional<Font> ResourcesManager::GetFont(GAME_LANGUEGE eType) const {
  switch (eType) {
    case ENG:
    case KOR:
      return m_UsingFont;
    case THAILAND:
      return m_ThaiFont;
    case GERMANY:
    case INDONESIA:
    case ITALIA:
    case JAP:
    case PORTUGAL:
    case RUSSIA:
    case SPAIN:
    case VIETNAM:
    case CHI_SIMPLE:
    case CHI_TRANDIONAL:
      return m_DeffalutFont;
  }
  return std::nullopt;
}

}  // namespace skewer
