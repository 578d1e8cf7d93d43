#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/item_tables.h"
#include "platform/scene.h"

namespace skewer {

class Camera;
class NetworkView;
class ParticleSystem;
class Stage;

// Plays the field below it: by the player's taps, by the bot's timing, or by the opponent's messages.
class StageController final : public Component {
 public:
  using SkinNames = std::vector<std::string>;

  void InitCtrl();
  bool IsMine() const { return m_bIsMine; }
  void SetBotCtrl() { m_bIsBot = !m_bIsMine; }
  skewer::Stage& Stage();

  // The player's shot, which in a match the opponent sees too.
  void ShootStick();

  // The player's skills, called on the player's own controller. Each acts on the copy of the opponent's field at once
  // and is sent to the opponent.
  void SetFoodScaleMultifly(float scale, int skillId);
  void SetFoodRigelAlpha(float alpha, int skillId);
  void SetFakeFoodSkin(ESKILL_TYPE skillType, int skillId);
  void SetCameraReserve(int skillId);
  void SetBlind(int skillId);
  void SetThrowLevel(int targetLevel, int skillId);

  // What skills do to this field. The camera stays upside down until its next volley.
  void ReverseCamera();
  void ReleaseReverseCamera();
  void ShowBlindParticle();
  void ReleaseBlindParticle();

  bool m_bIsMine = false;
  // The bot fires this long after the moment that would bring its stick to the hold as the volley meets the line.
  float m_fBotStabStickOffsetTime = -0.1f;
  // How far its timing strays, in seconds, before the map's rating steadies it.
  float m_fBotDifficultyMuiltyply = 0.05f;

 protected:
  void OnStart() override { InitCtrl(); }
  void OnFrame() override;

 private:
  void SetUpSingleField();
  void SetUpMatchField();
  void SetUpOpponentField();
  void ReadInput();
  void PlayBot();

  // In stage_controller_messages.cpp, with the skills.
  void ListenToOpponent();
  void OnThrowFood(int foodId, const SkinNames& fakeSkins, float scale, float alpha, int throwerIndex, Vec2 velocity);
  void RPC_ShootStick();
  void RPC_ThrowFood(int foodId, std::optional<SkinNames> fakeSkins, float scale, float alpha, int throwerIndex,
                     Vec2 velocity);
  void RPC_SetFoodScaleMultifly(float scale, int skillId);
  void RPC_SetFoodRigelAlpha(float alpha, int skillId);
  void RPC_SetFakeFoodSkin(SkinNames skins, int skillId);
  void RPC_SetThrowLevel(int targetLevel, int skillId);
  void RPC_SetBlind(int skillId);
  void RPC_ReleaseBlindParticle();
  void RPC_OtherSetCameraReserve(int skillId);
  void RPC_SetCameraReserveRelease();

  bool m_bIsBot = false;
  Ref<skewer::Stage> m_Stage;
  Ref<Camera> m_StageCamera;
  float m_CameraSize = 5;
  Ref<Node> m_EffectTR;
  std::vector<Ref<ParticleSystem>> m_BlindParticles;
  Ref<NetworkView> m_VersaView;  // Only on the player's own controller, in a match.
  float m_fBotDifficultyOffset = 0.5f;
  bool m_bInitalized = false;
};

}  // namespace skewer
