/*
 * Builds the node tree of a field's background and stores references to its parts in one
 * StageBackGroundEffect, which later switches them. Each look has a layer of its own under the
 * root: normal, multiple event and fever, with a plain cover beside them. The component is added
 * first because the builders fill its fields. When all is built, everything but the normal layer
 * is switched off.
 */
#include "gameplay/stage_look/stage_layout.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/hud/picture_names.h"
#include "gameplay/stage_look/fuel.h"
#include "gameplay/stage_look/scenery.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "platform/animator.h"
#include "ui/common/theme.h"

namespace skewer {
namespace {

using namespace scenery;

constexpr Color kPink = Color::Hex(0xFF5FA2);

// The next stick waits at the left edge, warming its tip over the gas. The field's pool of sticks dresses it.
void BuildWaitingStick(Node& layer, StageBackGroundEffect& background) {
  // The tip lies 1.9 units in from the left edge of the view: at -7.1 if the view is 18 units
  // wide.
  const float tipX = -kView.x / 2 + 1.9f;
  auto& stick = AddPicture(layer, "Stick", "stick_bamboo", kWaitingStickOrder);
  // The position is that of the sprite's middle, so half its width in units is taken off to bring
  // its right end to tipX. A picture 600 pixels wide, at 100 pixels per unit, would sit 3 units
  // left of it.
  stick.GetNode().SetPosition({tipX - stick.sprite->size.x / kPixelsPerUnit / 2, 0});
  background.m_StickSpriteRenderer = stick;

  // The flame is drawn one order behind the stick. The sprite set here is the one that FuelInit
  // keeps as the fallback for items without a picture.
  auto& gas = AddParticles(layer, "Fuel", {tipX - 0.9f, -0.75f}, kWaitingStickOrder - 1,
                           {.sprite = Sprites::Get("gas_flame"),
                            .playOnEnable = true,
                            .loop = true,
                            .rate = 9,
                            .shape = EmitterShape::Box({1, 0.2f}, 90),
                            .life = {0.6f, 0.9f},
                            .speed = {1.8f, 2.8f},
                            .rotation = {-14, 14},
                            .size = {0.6f, 1},
                            .sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0.3f}}});
  auto& fuel = gas.GetNode().Add<Fuel>();
  for (const GasItemData& item : Game().DataManager().serializeableGasItemDatas.datas) {
    // Items whose sprite is not found are left out, so the list holds no null for EquipFuel to
    // read a name from.
    if (const Sprite* sprite = Sprites::Get(item.prefab_sprite_name)) fuel.m_FuelSprite.push_back(sprite);
  }
}

void BuildNormalLayer(Node& root, StageBackGroundEffect& background) {
  Node& layer = root.AddChild("Normal");
  background.normalBackPerent = layer;
  // Outside single player NextBackGournd does nothing, so this picture stays until
  // SetBackGroundSprite replaces it.
  background.m_BackGroundRenderer = AddCover(layer, "Picture", "bg_stage_1", kPictureOrder);
  background.m_ListBGTex = NumberedSprites("bg_stage_{}", 1, 3);
  AddPicture(layer, "CentreLine", "guide_line", kGuideOrder).color.a = 0.55f;
  BuildWaitingStick(layer, background);
}

// The life is set by the slowest drop: from one unit above the view it has kView.y + 1 units to
// fall. With a view 10 units high and speeds from 5 to 7, each drop lives 11 / 5 = 2.2 seconds,
// and the faster ones end below the bottom edge.
ParticleSettings Rain(std::string_view sprite, float rate, Between speed, Between size) {
  return {.sprite = Sprites::Get(sprite),
          .loop = true,
          .rate = rate,
          .shape = EmitterShape::Box({kView.x, 1}, -90),
          .life = (kView.y + 1) / speed.from,
          .speed = speed,
          .rotation = {0, 360},
          .spin = {-260, 260},
          .size = size};
}

// The rain is small and sparse, so that none of it is taken for a food.
void BuildMultipleEventLayer(Node& root, StageBackGroundEffect& background) {
  Node& layer = root.AddChild("MultiPle");
  background.multiPleBackPerent = layer;
  background.m_MultiPleParticle = AddParticles(layer, "Burst", {0, 0}, kBehindFoods,
                                               {.sprite = Sprites::Get("particle_confetti"),
                                                .bursts = {{.count = 90}},
                                                .shape = {.box = {10, 0.5f}},
                                                .life = {0.8f, 1.4f},
                                                .speed = {8, 26},
                                                .gravity = {0, -14},
                                                .drag = 3,
                                                .rotation = {0, 360},
                                                .spin = {-600, 600},
                                                .size = {0.3f, 0.5f},
                                                .color = theme::kGold,
                                                .otherColor = kPink});

  // One unit above the top edge, which is the extra unit that Rain counts into the life.
  const Vec2 sky(0, kView.y / 2 + 1);
  auto& front = AddParticles(layer, "RainFront", sky, kBehindFoods, Rain("rain_star", 4, {5, 7}, {0.5f, 0.8f}));
  // The back rain lies at the guide's order, behind the front rain, and is slower, smaller and
  // denser, with 22 drops a second against 4.
  auto& back =
      AddParticles(layer, "RainBack", sky, kGuideOrder, Rain("particle_confetti", 22, {3.5f, 6}, {0.2f, 0.36f}));
  back.settings.color = theme::kBlue;
  back.settings.otherColor = kPink;
  background.m_MultiPleParticleRainFront = front;
  background.m_MultiPleParticleRainBack = back;

  auto& lights = AddCover(layer, "Lights", "party_lights", kLightsOrder);
  // With the bleed the lights are 1.05 * 1.08 = 1.134 views wide, which leaves 0.067 of a view to
  // spare on each side. That covers the sweep of one unit if the view is at least 15 units wide.
  lights.size.x *= 1.08f;
  // The lights are listed with the rain, so SetRainAlpha sets their alpha as well.
  background.RainPaticleRenderers = {Ref<Renderer>(front), Ref<Renderer>(back), Ref<Renderer>(lights)};
  auto& animator = layer.Add<Animator>();
  animator.AddState("LightsOn", {.tracks = {animate::Opacity("Lights", {{0, 0}, {0.3f, 1}})}});
  // It ends at -1, where it began, so the loop shows no jump. Its own animator layer lets it run
  // beside LightsOn.
  animator.AddState("Sweep", {.tracks = {animate::X("Lights", {{0, -1}, {1, 1}, {2, -1}})}, .loop = true, .layer = 1});
}

}  // namespace

StageBackGroundEffect& BuildStageBackGround(Node& stage) {
  Node& root = stage.AddChild("BackGround");
  auto& background = root.Add<StageBackGroundEffect>();
  BuildNormalLayer(root, background);
  BuildMultipleEventLayer(root, background);
  BuildFeverLayer(root, background);

  // One order above the background picture and still behind the guide line, the sticks and the
  // foods.
  auto& nightfall = AddCover(root, "Fall", "white", kLightsOrder);
  nightfall.color = theme::kBackdrop;
  background.m_FallBackGround = nightfall.GetNode();

  // The loop reads AmorFatiBackPerent, so BuildFeverLayer must have set it by now.
  for (const auto& layer :
       {background.multiPleBackPerent, background.AmorFatiBackPerent, background.m_FallBackGround}) {
    layer->SetActive(false);
  }
  return background;
}

}  // namespace skewer
