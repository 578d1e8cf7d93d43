/*
 * Shows the face and words that answer a hit and the words of a miss, as widgets placed on the
 * screen over a point of the world. Each is first set up to find its images by child order.
 * Showing it sets IsUsing through PlaceWords, and a timed Free later hides it and clears the mark.
 */
#include "gameplay/hud/hit_effects.h"

#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/in_game_manager.h"
#include "platform/animator.h"
#include "platform/graphics/camera.h"
#include "platform/random.h"

namespace skewer {
namespace {

constexpr float kFaceAlpha = 0.5f;

void PlaceOver(Node& widget, Vec2 worldPos) { widget.SetWorldPosition(Camera::Main()->WorldToScreen(worldPos)); }

}  // namespace

Routine FadeAfter(float delay, float length, std::function<void(float)> apply) {
  for (float time = 0; time <= length; time += Time::Delta()) {
    // apply gets the time since the start, delay included, so its first value is already past
    // delay.
    if (time > delay) apply(time);
    co_await NextFrame();
  }
}

void HitWidget::FindText(int child) {
  TextTransform = GetNode().Child(child);
  TextImgaes = TextTransform->FindAllBelow<ui::Image>(Search::All);
}

void HitWidget::PlaceWords(Vec2 worldPos) {
  IsUsing = true;
  m_wordsAt = worldPos;
  PlaceOver(*TextTransform, worldPos);
}

void HitWidget::Free() {
  IsUsing = false;
  GetNode().SetActive(false);
}

void HitEffect_Smile::On_InitHitEffect_SmilePrefab() {
  // Child 0 is the face and child 1 the words; a sad widget has its words at 0.
  FaceTransform = GetNode().Child(0);
  FaceImgaes = FaceTransform->FindAllBelow<ui::Image>(Search::All);
  FindText(1);
}

void HitEffect_Smile::HitEffectActive(Vec2 worldPos, Vec2 worldTexturePos, float rotation,
                                      const std::array<Color, 3>& faceColor, const Sprite* text) {
  TextImgaes[0]->sprite = text;
  PlaceWords(worldPos);
  PlaceOver(*FaceTransform, worldTexturePos);
  FaceTransform->SetRotation(rotation);
  // Each colour's own alpha is replaced by 0.5, and FaceImgaes needs an image for each of the
  // three.
  for (std::size_t i = 0; i < faceColor.size(); ++i) FaceImgaes[i]->color = faceColor[i].WithAlpha(kFaceAlpha);
  hitAnimator->SetInteger("Rand", Random::Cosmetic().Range(0, kMotionCount));
  GetNode().SetActive(true);
  After(HidTimeLength, [this] { Free(); });
}

void HitEffect_Sad::On_InitHitEffect_SadPrefab() {
  FindText(0);
  m_SadEffectAni = GetNode().FindBelow<Animator>(Search::All);
  // Noted at set-up, so MissTextEffect can begin each fade from the same colour.
  m_TextColor = TextImgaes[1]->color;
}

void HitEffect_Sad::HitMissEffectActive(Vec2 worldPos, const Sprite* text) {
  GetNode().SetActive(true);
  TextImgaes[1]->sprite = text;
  m_SadEffectAni->Play("HitEffectUI_Sad");
  PlaceWords(worldPos);
  InGameManager::Instance()->InGameTimeManager().AddFunc({this, [this] { Free(); }}, m_fActiveTime);
}

Routine HitEffect_Sad::MissTextEffect(Ref<ui::Image> first, Ref<ui::Image> second) {
  first->color = second->color = m_TextColor;
  // The reference captures stay valid, since this routine waits here with first and second in its
  // frame until the fade is over.
  co_await FadeAfter(delay, HidTimeLength,
                     [&](float time) { first->color = second->color = m_TextColor.WithAlpha(Clamp01(1 - time)); });
  Free();
}

}  // namespace skewer
