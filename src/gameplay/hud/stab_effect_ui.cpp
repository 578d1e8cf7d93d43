/*
 * Answers catches and misses with widgets from two pools that are filled once and then reused.
 * Each reaction takes the first free widget, a random word picture in the current language and a
 * place where its words do not cover others in use. When a pool has no free widget, the reaction
 * is dropped and nothing new is created. On_GameStartStabEffectUI fills the pools if needed, so it
 * can be called without the initialisation.
 */
#include "gameplay/hud/stab_effect_ui.h"

#include "framework/game_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/hud/hit_effects.h"
#include "gameplay/hud/in_game_resource_manager.h"
#include "platform/random.h"

namespace skewer {
namespace {

// The words are wider than a food. Where they would cover others they go below the stick, or a line farther out.
const Vec2 kWordRoom{3.7f, 1.25f};
// Slightly more than the height in kWordRoom, so words one line apart no longer count as in each
// other's way.
constexpr float kLineHeight = 1.3f;
constexpr float kBelowStickY = -2.2f;

// The list must not be empty, as at() throws for an index outside it.
const Sprite* AnyOf(const std::vector<const Sprite*>& pictures) {
  return pictures.at(Random::Cosmetic().Range(0, static_cast<int>(pictures.size())));
}

}  // namespace

void StabEffectUI::On_GameInitalizeStabEffectUI() {
  if (std::exchange(m_bInitalized, true)) return;
  for (int i = 0; i < InstanceCnt; ++i) {
    auto& sad = Instantiate(hitEffect_Sad, GetNode()).Get<HitEffect_Sad>();
    sad.On_InitHitEffect_SadPrefab();
    // Pooled widgets wait inactive until a reaction needs them.
    sad.GetNode().SetActive(false);
    hitEffect_Sads.emplace_back(sad);

    auto& smile = Instantiate(hitEffect_Smile, GetNode()).Get<HitEffect_Smile>();
    smile.On_InitHitEffect_SmilePrefab();
    smile.GetNode().SetActive(false);
    hitEffect_Smiles.emplace_back(smile);
  }
  SetLanguage(Game().LANGUEGE());
}

void StabEffectUI::SetLanguage(GAME_LANGUEGE eType) {
  InGameResourceManager& resources = *InGameResourceManager::Instance();
  hit_Effect_Sprite = resources.GetUISprites(eType, m_strHitKor, m_strHitEng);
  miss_Effect_Sprite = resources.GetUISprites(eType, m_strMissKor, m_strMissEng);
  // Gives the misses as many entries as the hits: a longer list is cut and a shorter one is filled
  // up with null. Lists of equal length stay as they are.
  miss_Effect_Sprite.resize(hit_Effect_Sprite.size());
}

// Takes back widgets that were still showing when the last game ended, so a new game starts with
// full pools and an empty screen.
void StabEffectUI::On_GameStartStabEffectUI() {
  On_GameInitalizeStabEffectUI();
  for (const auto& smile : hitEffect_Smiles) {
    smile->On_GameStartHitEffectSmileUI();
    smile->GetNode().SetActive(false);
  }
  for (const auto& sad : hitEffect_Sads) {
    sad->On_GameStartHitEffectSadUI();
    sad->GetNode().SetActive(false);
  }
}

void StabEffectUI::HitEffectActive(Vec2 worldPos, Vec2 worldTexturePos, float rotation,
                                   const std::array<Color, 3>& faceColor) {
  // Compares the IsUsing member of each widget with false and stops at the first match.
  const auto free = std::ranges::find(hitEffect_Smiles, false, &HitEffect_Smile::IsUsing);
  if (free == hitEffect_Smiles.end()) return;
  (*free)->HitEffectActive(RoomNear(worldPos), worldTexturePos, rotation, faceColor, AnyOf(hit_Effect_Sprite));
}

void StabEffectUI::MissEffectActive(Vec2 worldPos) {
  const auto free = std::ranges::find(hitEffect_Sads, false, &HitEffect_Sad::IsUsing);
  if (free != hitEffect_Sads.end()) (*free)->HitMissEffectActive(RoomNear(worldPos), AnyOf(miss_Effect_Sprite));
}

// Tries the wanted place, then below the stick, then a line lower, then a line above the wanted
// place. If all four are taken it returns the wanted place, so words may overlap but are still
// shown.
Vec2 StabEffectUI::RoomNear(Vec2 worldPos) const {
  // Going down by twice the offset mirrors the place to the other side of the food. The limit
  // keeps it clear of the stick: a result of -1.8 becomes -2.2, and the next try is then at -3.5.
  const float below = std::min(worldPos.y - 2 * NewFood::kFeedbackOffset.y, kBelowStickY);
  for (const float y : {worldPos.y, below, below - kLineHeight, worldPos.y + kLineHeight}) {
    const Vec2 place(worldPos.x, y);
    // Doubling the size makes the test one between centres: words 3 to the side and 1 up are in
    // the way, words 1.3 up are not. Free widgets are ignored, wherever they last stood.
    const auto inTheWay = [&](const auto& widget) {
      return widget->IsUsing && Rect::Around(place, kWordRoom * 2.0f).Contains(widget->WordsAt());
    };
    if (std::ranges::none_of(hitEffect_Smiles, inTheWay) && std::ranges::none_of(hitEffect_Sads, inTheWay))
      return place;
  }
  return worldPos;
}

// The lambda borrows the image from this routine's own frame, which lives until the awaited fade
// is over. Alpha follows the seconds passed: 0.25 leaves 0.75.
Routine StabEffectUI::hideMissEffect(Ref<ui::Image> image) {
  image->color = Color::White();
  co_await FadeAfter(delay, HidTimeLength, [&](float time) { image->color.a = Clamp01(1 - time); });
}

// Fades like hideMissEffect but also grows: at 0.5 seconds the alpha is 0.5 and the scale 1.5. The
// node is switched off only after the fade has ended.
Routine StabEffectUI::hideHitEffect(Ref<ui::Image> image, Ref<Node> rect) {
  image->color = Color::White();
  co_await FadeAfter(delay, HidTimeLength, [&](float time) {
    image->color.a = Clamp01(1 - time);
    rect->SetScale(1 + time);
  });
  rect->SetActive(false);
}

}  // namespace skewer
