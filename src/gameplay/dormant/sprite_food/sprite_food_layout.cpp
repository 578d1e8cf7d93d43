/*
 * Builds the node trees of the round and the square sprite food in code, and registers them with
 * the food pool together with the face pictures. ProvideSpriteFoods only stores two callbacks, so
 * no food exists until the pool instantiates one. BuildFood then makes the root, its collider, the
 * food component and the physics, sorting and sound parts, and has BuildTexture and BuildSplashes
 * hang the pictures and effects below it. The animator finds its target by node path, so the names
 * given in BuildTexture and the paths in BuildFood must change together.
 */
#include "gameplay/dormant/sprite_food/sprite_food_layout.h"

#include "framework/sound/audio_controller.h"
#include "gameplay/dormant/sprite_food/food.h"
#include "gameplay/food/food_manager.h"
#include "platform/animator.h"
#include "platform/graphics/sprite.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "ui/common/theme.h"

namespace skewer {
namespace {

void BuildTexture(Node& food) {
  Node& texture = food.AddChild("Texture");
  texture.AddChild("Body").Add<SpriteRenderer>();
  Node& face = texture.AddChild("FaceTex");
  face.AddChild("FaceBase").Add<SpriteRenderer>().size = Vec2(1.3f);
  // With the body and the face base above, these renderers are created in the order of Food's Part
  // enum. The space in "Face _Shadow" belongs to the node's name.
  for (const auto& [name, height] : {std::pair{"Face", 0.1f}, {"Face_Light", -0.13f}, {"Face _Shadow", -0.19f}}) {
    face.AddChild(name).Add<SpriteRenderer>().GetNode().SetPosition({0, height});
  }
  texture.AddChild("Skin");
}

void BuildSplashes(Node& food) {
  Node& effect = food.AddChild("Effect");
  for (const char* sprite : {"particle_splash", "particle_star"}) {
    effect.AddChild("Splash").Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get(sprite),
                                                                   .duration = 0.1f,
                                                                   .bursts = {{.count = 8}},
                                                                   .life = 0.5f,
                                                                   .speed = {5, 9},
                                                                   .size = {0.3f, 0.6f},
                                                                   .color = theme::kGold});
  }
}

Node& BuildFood(Node& parent, FOOD_SHAPE_TYPE shape) {
  Node& node = parent.AddChild(shape == FST_RECT ? "RectFood" : "Food");
  // Added before the picture and the effects because RectFood expects the collider on its first
  // child.
  Node& collider = node.AddChild("Collider");
  Food* food = nullptr;
  if (shape == FST_RECT) {
    collider.Add<BoxCollider>(Vec2(2, 1.7f));
    food = &node.Add<RectFood>();
  } else {
    collider.Add<CircleCollider>(1.05f);
    food = &node.Add<CircleFood>();
  }
  food->FaceBaseColor = theme::kCream.WithAlpha(0.6f);
  food->GrayScaleMat.color = Color::Hex(0x808080);
  node.Add<RigidBody>();
  node.Add<SortingGroup>();
  node.Add<AudioController>(std::vector<std::string_view>{"Food_Land_01", "Food_Land_02"});
  BuildTexture(node);
  BuildSplashes(node);

  auto& animator = node.Add<Animator>();
  // "Fly" holds the body at scale 1, while "Caught" starts it at 1.25 and shrinks it back to 1
  // within 0.2 seconds.
  animator.AddState("Fly", {.tracks = {animate::Scale("Texture/Body", {{0, 1}})}});
  animator.AddState("Caught", {.tracks = {animate::Scale("Texture/Body", {{0, 1.25f}, {0.2f, 1}})}});
  animator.AddTransition({.to = "Caught", .when = "toCatch", .is = true});
  animator.AddTransition({.to = "Fly", .when = "toCatch", .is = false});
  return node;
}

}  // namespace

void ProvideSpriteFoods(FoodManager& pool) {
  // The keys are what AddFoodItem looks up with an item row's prefab_name.
  pool.foodsprefabs = {{"Food", [](Node& parent) -> Node& { return BuildFood(parent, FST_CIRCLE); }},
                       {"RectFood", [](Node& parent) -> Node& { return BuildFood(parent, FST_RECT); }}};
  // Eyes, cheeks and mouth of the normal, the caught and the missed face, then what they lie on.
  pool.m_FoodFaces.clear();
  // The order is fixed by Food::Face, whose values are offsets into this list: 0, 3 and 6 each
  // start a run of three. The caught face, for example, takes indexes 3 to 5, from "face_eyes_joy"
  // to "face_mouth_open", and "glow" follows at index 9.
  for (const char* name : {"face_eyes_open", "face_cheeks", "face_mouth_smile", "face_eyes_joy", "face_cheeks",
                           "face_mouth_open", "face_eyes_shock", "face_cheeks", "face_mouth_gasp", "glow"}) {
    pool.m_FoodFaces.push_back(Sprites::Get(name));
  }
}

}  // namespace skewer
