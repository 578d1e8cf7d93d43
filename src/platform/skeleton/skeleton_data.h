#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/curve.h"
#include "base/gradient.h"
#include "base/math.h"

// A skeleton's file, as assets/Skeletons/README.md describes it. Bones, slots and attachments are known by index.
namespace skewer {

class Json;
struct Sprite;

struct BonePose {
  enum Part { kX, kY, kRotation, kScaleX, kScaleY, kPartCount };

  std::array<float, kPartCount> parts{0, 0, 0, 1, 1};

  // Scales multiply and the rest adds.
  void Add(const BonePose& other);
  Affine Transform() const;
};

struct SkeletonAttachment {
  static constexpr int kNone = -1;

  const Sprite* sprite = nullptr;
  Affine transform;
  Color color = Color::White();
};

struct SkeletonSkin {
  std::string name;
  std::map<int, BonePose> bones;
  std::map<int, SkeletonAttachment> attachments;
};

struct SkeletonAnimation {
  struct BoneKeys {
    int bone;
    BonePose::Part part;
    Curve curve;
  };

  struct Switch {
    float time;
    int attachment;
  };

  struct SlotKeys {
    std::vector<Switch> switches;
    Gradient color;
    Curve alpha;
  };

  std::string name;
  float length = 0;
  std::vector<BoneKeys> bones;
  std::map<int, SlotKeys> slots;
};

struct SkeletonData {
  struct Bone {
    std::string name;
    // Always an earlier bone; -1 for none.
    int parent = -1;
    BonePose setup;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    int attachment = SkeletonAttachment::kNone;
    Color color = Color::White();
    bool additive = false;
  };

  // Reads the file on first use and keeps it as long as the engine. Throws a FatalError if it is missing or damaged.
  static const SkeletonData& Load(std::string_view name);
  // Throws a JsonError.
  static SkeletonData Read(std::string name, const Json& file);

  std::string name;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  // What is worn beneath every choice of skins.
  SkeletonSkin baseSkin;
  std::vector<SkeletonSkin> skins;
  std::vector<SkeletonAnimation> animations;
};

template <typename Named>
const Named* FindNamed(const std::vector<Named>& all, std::string_view name) {
  const auto found = std::ranges::find(all, name, &Named::name);
  return found == all.end() ? nullptr : &*found;
}

}  // namespace skewer
