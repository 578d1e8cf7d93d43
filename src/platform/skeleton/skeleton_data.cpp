/*
 * Turns a skeleton's JSON into lists that refer to each other by index, and keeps each loaded
 * skeleton in an engine service. Reader goes through bones, slots, skins and animations in that
 * order, because each section looks up names in the ones before it. Attachments have no section of
 * their own: they are numbered as slots, skins and animations mention them, and the base skin is
 * completed once all have been read. Unknown names and malformed values throw a JsonError, which
 * Load turns into a fault that names the file.
 */
#include "platform/skeleton/skeleton_data.h"

#include <fmt/core.h>

#include <charconv>
#include <set>

#include "base/json.h"
#include "platform/engine.h"
#include "platform/graphics/sprite.h"
#include "platform/resources.h"

namespace skewer {
namespace {

// Load hands out references into this map. A std::map leaves its elements in place when others are
// added, so they stay good while more skeletons load; std::less<> lets it be searched by
// string_view.
struct SkeletonLibrary : EngineService {
  std::map<std::string, SkeletonData, std::less<>> loaded;
};

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name) {
  throw JsonError(fmt::format("unknown {} \"{}\"", kind, name));
}

// A missing section reads as an empty object, so callers can loop over it without a check.
const Json::Object& MembersOf(const Json& parent, std::string_view key) {
  static const Json::Object none;
  const Json* found = parent.Find(key);
  return found ? found->AsObject() : none;
}

void AllowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
  for (const Json::Member& member : object.AsObject()) {
    if (std::ranges::count(keys, member.key) == 0) ThrowUnknown("key", member.key);
  }
}

float ReadFloat(const Json& json) { return static_cast<float>(json.AsNumber()); }

// Takes RRGGBB or RRGGBBAA. "FF8000" is read as "FF8000FF", giving the colour FF8000 with alpha 1,
// while "FF800080" gives it an alpha of 128/255. Digits that are not hexadecimal stop from_chars
// before `end` and are refused.
Color ReadColor(const Json& json) {
  const std::string digits = json.AsString().size() == 6 ? json.AsString() + "FF" : json.AsString();
  const char* end = digits.data() + digits.size();
  std::uint32_t rgba = 0;
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    ThrowUnknown("colour", json.AsString());
  }
  return Color::Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

// Also serves as the check on a pose's keys, since a name it does not know throws. "scale" stands
// for both axes.
std::vector<BonePose::Part> PartsNamed(std::string_view key) {
  if (key == "x") return {BonePose::kX};
  if (key == "y") return {BonePose::kY};
  if (key == "rotation") return {BonePose::kRotation};
  if (key == "scaleX") return {BonePose::kScaleX};
  if (key == "scaleY") return {BonePose::kScaleY};
  if (key == "scale") return {BonePose::kScaleX, BonePose::kScaleY};
  ThrowUnknown("key", key);
}

// Parts that are not mentioned stay at 0, or 1 for the scales, so adding this pose to another
// leaves them unchanged. `otherKeys` are those the caller reads itself.
BonePose ReadPose(const Json& json, std::initializer_list<std::string_view> otherKeys = {}) {
  BonePose pose;
  for (const auto& [key, value] : json.AsObject()) {
    if (std::ranges::count(otherKeys, key) > 0) continue;
    for (const BonePose::Part part : PartsNamed(key)) pose.parts[part] = ReadFloat(value);
  }
  return pose;
}

// Reads a list of [time, value], and lengthens the animation to hold it.
template <typename Key, typename ReadValue>
std::vector<Key> ReadKeys(const Json& json, SkeletonAnimation& animation, ReadValue readValue) {
  std::vector<Key> keys;
  for (const Json& key : json.AsArray()) {
    const Json::Array& pair = key.AsArray();
    // Times start at 0 or later and may repeat but not go back: 0, 0.5, 0.5 is accepted, 0.5, 0.2
    // is not. SlotPose::Apply relies on this order to let the latest switch win.
    if (pair.size() != 2 || ReadFloat(pair[0]) < (keys.empty() ? 0 : keys.back().time)) {
      throw JsonError(fmt::format("the key {} of \"{}\" is malformed or out of order", key.Dump(), animation.name));
    }
    keys.push_back({ReadFloat(pair[0]), readValue(pair[1])});
    animation.length = std::max(animation.length, keys.back().time);
  }
  if (keys.empty()) throw JsonError(fmt::format("\"{}\" has an empty list of keys", animation.name));
  return keys;
}

template <typename Named>
int IndexOf(const std::vector<Named>& all, std::string_view kind, std::string_view name) {
  const Named* found = FindNamed(all, name);
  if (!found) ThrowUnknown(kind, name);
  // FindNamed returns a pointer into the vector itself, so its distance from the start is the
  // index.
  return static_cast<int>(found - all.data());
}

class Reader {
 public:
  // Moves the result out of the reader, so it can be called only on an rvalue, and each file needs
  // a Reader of its own.
  SkeletonData Read(const Json& file) && {
    AllowOnly(file, {"bones", "slots", "skins", "animations"});
    for (const auto& [name, json] : MembersOf(file, "bones")) ReadBone(name, json);
    for (const auto& [name, json] : MembersOf(file, "slots")) ReadSlot(name, json);
    for (const auto& [name, json] : MembersOf(file, "skins")) ReadSkin(name, json);
    for (const auto& [name, json] : MembersOf(file, "animations")) ReadAnimation(name, json);

    // A copy: "default" also stays in the list of skins and can be worn by name.
    if (const SkeletonSkin* base = FindNamed(m_data.skins, "default")) m_data.baseSkin = *base;
    for (const auto& [name, index] : m_attachments) {
      // An attachment that no skin mentions shows the sprite of its own name. One that only a skin
      // such as "hat" mentions gets no entry here, so it is drawn only while that skin is worn.
      // This waits until the animations are read, because their keys can add attachments too.
      if (!m_skinned.contains(index)) m_data.baseSkin.attachments[index].sprite = Sprites::Get(name);
    }
    return std::move(m_data);
  }

 private:
  int BoneIndex(std::string_view name) const { return IndexOf(m_data.bones, "bone", name); }

  int AttachmentIndex(const Json& name) {
    if (name.IsNull() || name.AsString().empty()) return SkeletonAttachment::kNone;
    // Numbers go up from 0 in order of first mention, and a name met again gets the number it
    // already has.
    return m_attachments.try_emplace(name.AsString(), static_cast<int>(m_attachments.size())).first->second;
  }

  void ReadBone(const std::string& name, const Json& json) {
    const Json* parent = json.Find("parent");
    // The parent is sought among the bones read so far, so one that comes later in the file, or
    // the bone itself, throws. PoseBones depends on this order.
    m_data.bones.push_back({name, parent ? BoneIndex(parent->AsString()) : -1, ReadPose(json, {"parent"})});
  }

  void ReadSlot(const std::string& name, const Json& json) {
    AllowOnly(json, {"bone", "attachment", "color", "additive"});
    SkeletonData::Slot slot{name, BoneIndex(json.At("bone").AsString())};
    if (const Json* attachment = json.Find("attachment")) slot.attachment = AttachmentIndex(*attachment);
    if (const Json* color = json.Find("color")) slot.color = ReadColor(*color);
    if (const Json* additive = json.Find("additive")) slot.additive = additive->AsBool();
    m_data.slots.push_back(std::move(slot));
  }

  void ReadSkin(const std::string& name, const Json& json) {
    AllowOnly(json, {"bones", "attachments"});
    SkeletonSkin skin{name};
    for (const auto& [bone, pose] : MembersOf(json, "bones")) skin.bones[BoneIndex(bone)] = ReadPose(pose);
    for (const auto& [attachmentName, look] : MembersOf(json, "attachments")) {
      const int index = AttachmentIndex(attachmentName);
      m_skinned.insert(index);
      SkeletonAttachment& attachment = skin.attachments[index];
      attachment.sprite = Sprites::Get((look.IsString() ? look : look.At("sprite")).AsString());
      // A look is either just a sprite's name or an object with a sprite, an optional colour and
      // the parts of a pose. The plain name leaves the transform as it was made.
      if (look.IsObject()) attachment.transform = ReadPose(look, {"sprite", "color"}).Transform();
      if (const Json* color = look.Find("color")) attachment.color = ReadColor(*color);
    }
    m_data.skins.push_back(std::move(skin));
  }

  void ReadAnimation(const std::string& name, const Json& json) {
    AllowOnly(json, {"length", "bones", "slots"});
    SkeletonAnimation animation{name};
    for (const auto& [bone, keys] : MembersOf(json, "bones")) ReadBoneKeys(BoneIndex(bone), keys, animation);
    for (const auto& [slot, keys] : MembersOf(json, "slots")) {
      ReadSlotKeys(IndexOf(m_data.slots, "slot", slot), keys, animation);
    }
    // Comes after the keys so that it overrides the length they gave. With the last key at 1.2 and
    // a length of 1.5, a loop rests for 0.3 before it starts again.
    if (const Json* length = json.Find("length")) animation.length = ReadFloat(*length);
    m_data.animations.push_back(std::move(animation));
  }

  static void ReadBoneKeys(int bone, const Json& json, SkeletonAnimation& animation) {
    // One flag for all the bone's parts, looked up beforehand so that its place among the keys
    // does not matter.
    const Json* linear = json.Find("linear");
    for (const auto& [partName, list] : json.AsObject()) {
      if (partName == "linear") continue;
      const auto keys = ReadKeys<Curve::Key>(list, animation, ReadFloat);
      const Curve curve = linear && linear->AsBool() ? Curve::Linear(keys) : Curve(keys);
      for (const BonePose::Part part : PartsNamed(partName)) animation.bones.push_back({bone, part, curve});
    }
  }

  void ReadSlotKeys(int slot, const Json& json, SkeletonAnimation& animation) {
    AllowOnly(json, {"attachment", "color", "alpha"});
    SkeletonAnimation::SlotKeys& keys = animation.slots[slot];
    if (const Json* list = json.Find("attachment")) {
      // A null or empty name in a key becomes kNone, which is how an animation takes an attachment
      // off.
      const auto readAttachment = [this](const Json& name) { return AttachmentIndex(name); };
      keys.switches = ReadKeys<SkeletonAnimation::Switch>(*list, animation, readAttachment);
    }
    if (const Json* list = json.Find("color"))
      keys.color = Gradient(ReadKeys<Gradient::Key>(*list, animation, ReadColor));
    if (const Json* list = json.Find("alpha")) keys.alpha = Curve(ReadKeys<Curve::Key>(*list, animation, ReadFloat));
  }

  SkeletonData m_data;
  std::map<std::string, int> m_attachments;
  // The attachments that some skin names.
  std::set<int> m_skinned;
};

}  // namespace

// Rotations of 30, 10 and 5 add up to 45, while scales of 2 and 0.5 multiply to 1. The default
// pose therefore changes nothing.
void BonePose::Add(const BonePose& other) {
  for (const Part part : {kX, kY, kRotation}) parts[part] += other.parts[part];
  for (const Part part : {kScaleX, kScaleY}) parts[part] *= other.parts[part];
}

Affine BonePose::Transform() const {
  return Affine::From({parts[kX], parts[kY]}, parts[kRotation], {parts[kScaleX], parts[kScaleY]});
}

SkeletonData SkeletonData::Read(std::string name, const Json& file) {
  SkeletonData data = Reader().Read(file);
  data.name = std::move(name);
  return data;
}

const SkeletonData& SkeletonData::Load(std::string_view name) {
  auto& loaded = Engine::Current().Service<SkeletonLibrary>().loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const std::string path = fmt::format("Skeletons/{}.json", name);
  try {
    // The file is read and parsed before anything is stored, so a failure leaves no entry behind
    // and the next call tries again.
    return loaded.emplace(name, Read(std::string(name), Json::Parse(Resources::Read(path)))).first->second;
  } catch (const JsonError& error) {
    throw Resources::Damaged(path, error.what());
  }
}

}  // namespace skewer
