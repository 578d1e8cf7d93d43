/*
 * Builds the node trees that the food pool copies, one for a food and one for the bomb. Both start
 * from AddFlyer, which gives them the layer, body and sorting group of a flying thing, and then
 * add their own colliders, behaviour and pictures on child nodes. The behaviours look some of
 * these parts up later by type or by child name, so the trees and those lookups have to change
 * together.
 */
#include "gameplay/food/food_layout.h"

#include "framework/sound/audio_controller.h"
#include "gameplay/food/charater_bomb.h"
#include "gameplay/food/new_food.h"
#include "platform/audio.h"
#include "platform/graphics/sprite.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/skeleton.h"
#include "ui/common/theme.h"

namespace skewer {
namespace {

// A food points its right axis along its flight. Turned by this it stands upright as it falls through the centre line.
constexpr float kUpright = 90;
constexpr int kBombOrder = 3000;

Node& AddFlyer(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  // FoodCenter's trigger ignores other layers, so without this one a fallen flyer would not be
  // taken back there.
  node.SetLayer(Layer(kFoodLayer));
  node.Add<RigidBody>();
  node.Add<SortingGroup>();
  return node;
}

void BuildExplosion(Node& node) {
  node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("smoke"),
                                            .bursts = {{.count = 18}},
                                            .life = {0.8f, 1.4f},
                                            .speed = {6, 18},
                                            .drag = 3,
                                            .rotation = {0, 360},
                                            .spin = {-90, 90},
                                            .size = {2.5f, 4.5f}});
  // The flash opens at 0.3 of its size, about 3.3 units, reaches the full 11 after 15 percent of
  // its 0.7 seconds, about 0.1 seconds, and swells on to about 12.65.
  node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("explosion"),
                                            .bursts = {{.count = 1}},
                                            .life = 0.7f,
                                            .size = 11,
                                            .sizeOverLife = {{0, 0.3f}, {0.15f, 1}, {1, 1.15f}}});
  node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("particle_star"),
                                            .bursts = {{.count = 24}},
                                            .life = {0.6f, 1.2f},
                                            .speed = {12, 28},
                                            .gravity = {0, -14},
                                            .drag = 1.5f,
                                            .spin = {-400, 400},
                                            .size = {0.5f, 1.1f},
                                            .color = theme::kGold,
                                            .otherColor = theme::kRed});
}

}  // namespace

Node& BuildFood(Node& parent) {
  Node& food = AddFlyer(parent, "Food");
  // The shape is known only once the food gets its row. Both colliders are therefore present, and
  // NewFood::EnableCollider turns on the one that fits.
  food.Add<CircleCollider>();
  food.Add<BoxCollider>();
  food.Add<NewFood>();

  // The skeleton has a node of its own because the row's scale is set on it, while the scale of a
  // skill goes on the root. The root's rotation follows the flight: straight down is -90, and with
  // the 90 here the picture stands at 0.
  Node& body = food.AddChild("Body");
  body.SetRotation(kUpright);
  body.Add<Skeleton>("food");

  // NewFood::InitFood finds this child by its exact name. It has no sprite until SetAmorFati
  // supplies one.
  Node& letter = food.AddChild("Amorfati");
  letter.SetRotation(kUpright);
  letter.Add<SpriteRenderer>(nullptr, 1);
  return food;
}

Node& BuildBomb(Node& parent) {
  Node& node = AddFlyer(parent, "Bomb");
  node.Get<SortingGroup>().sortingOrder = kBombOrder;
  // A little smaller than its picture: a graze should not cost the game.
  node.Add<CircleCollider>(0.85f);
  auto& bomb = node.Add<CharaterBomb>();
  bomb.m_BombSprite = Sprites::Get("bomb");
  bomb.m_AmorFatiSprite = Sprites::Get("bomb_fever");

  node.AddChild("Face").Add<SpriteRenderer>();
  // The particles and the sound share a child, apart from the face, so that the face can be hidden
  // while the explosion plays.
  Node& explosion = node.AddChild("Explosion");
  BuildExplosion(explosion);
  explosion.Add<AudioController>(std::vector<std::string_view>{"Bomb_Blast_01", "Bomb_Blast_02"});
  return node;
}

}  // namespace skewer
