#include "gameplay/hud/stab_effect_ui.h"

#include "framework/game_manager.h"
#include "gameplay/hud/hit_effects.h"
#include "gameplay/hud/in_game_resource_manager.h"
#include "platform/random.h"

namespace skewer {
namespace {

// The words are wider than a food, so neighbours take turns in two lanes this many units apart.
constexpr float kLaneHeight = 1.05f;

Vec2 InLane(Vec2 worldPos, int widget) { return worldPos + Vec2(0, widget % 2 == 0 ? 0 : kLaneHeight); }

const Sprite* AnyOf(const std::vector<const Sprite*>& pictures) {
  return pictures.at(Random::Cosmetic().Range(0, static_cast<int>(pictures.size())));
}

}  // namespace

void StabEffectUI::On_GameInitalizeStabEffectUI() {
  if (std::exchange(m_bInitalized, true)) return;
  for (int i = 0; i < InstanceCnt; ++i) {
    auto& sad = Instantiate(hitEffect_Sad, GetNode()).Get<HitEffect_Sad>();
    sad.On_InitHitEffect_SadPrefab();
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
  miss_Effect_Sprite.resize(hit_Effect_Sprite.size());
}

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
  for (int i = 0; i < std::ssize(hitEffect_Smiles); ++i) {
    if (hitEffect_Smiles[i]->IsUsing) continue;
    hitEffect_Smiles[i]->HitEffectActive(InLane(worldPos, i), worldTexturePos, rotation, faceColor,
                                         AnyOf(hit_Effect_Sprite));
    return;
  }
}

void StabEffectUI::MissEffectActive(Vec2 worldPos) {
  for (const auto& sad : hitEffect_Sads) {
    if (!sad->IsUsing) return sad->HitMissEffectActive(worldPos, AnyOf(miss_Effect_Sprite));
  }
}

Routine StabEffectUI::hideMissEffect(Ref<ui::Image> image) {
  image->color = Color::White();
  co_await FadeAfter(delay, HidTimeLength, [&](float time) { image->color.a = Clamp01(1 - time); });
}

Routine StabEffectUI::hideHitEffect(Ref<ui::Image> image, Ref<Node> rect) {
  image->color = Color::White();
  co_await FadeAfter(delay, HidTimeLength, [&](float time) {
    image->color.a = Clamp01(1 - time);
    rect->SetScale(1 + time);
  });
  rect->SetActive(false);
}

}  // namespace skewer
