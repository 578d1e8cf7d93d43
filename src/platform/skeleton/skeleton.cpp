/*
 * Plays animations on numbered tracks and draws the posed skeleton. OnAnimate advances the tracks'
 * clocks and reports the ends; Draw, through PoseBones, works out the rest from m_data, m_skins
 * and m_tracks without storing it. A bone takes its setup pose, then what the skins add, then what
 * the tracks add. A slot's attachment is looked up in the skins after the tracks have chosen it.
 * Tracks are walked in ascending number, so where two set the same thing the higher one wins.
 */
#include "platform/skeleton.h"

#include <fmt/core.h>

#include "platform/faults.h"
#include "platform/graphics/draw_list.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/time.h"

namespace skewer {
namespace {

// What the animations have made of a slot.
struct SlotPose {
  int attachment;
  Color color = Color::White();
  float alpha = 1;

  // Every switch up to `time` is applied in turn, so the latest wins: with switches at 0.5 and 1,
  // a time of 0.7 shows the first. Whatever has no keys keeps what the slot or a lower track gave
  // it.
  void Apply(const SkeletonAnimation::SlotKeys& keys, float time) {
    for (const SkeletonAnimation::Switch& key : keys.switches) {
      if (key.time <= time) attachment = key.attachment;
    }
    if (!keys.color.IsEmpty()) color = keys.color.Evaluate(time);
    if (!keys.alpha.IsEmpty()) alpha = keys.alpha.Evaluate(time);
  }
};

// What the topmost skin that has an entry for the index says.
template <typename Entry>
const Entry* FindWorn(const SkeletonSkin& base, const std::vector<const SkeletonSkin*>& skins,
                      std::map<int, Entry> SkeletonSkin::* entries, int index) {
  const Entry* worn = nullptr;
  const auto look = [&](const SkeletonSkin& skin) {
    if (const auto found = (skin.*entries).find(index); found != (skin.*entries).end()) worn = &found->second;
  };
  // The base skin is asked first and each later find replaces the one before, so the last skin
  // worn wins and the base is the fallback.
  look(base);
  for (const SkeletonSkin* skin : skins) look(*skin);
  return worn;
}

}  // namespace

Skeleton::Skeleton(std::string_view name, int order) : Skeleton(SkeletonData::Load(name), order) {}

bool Skeleton::HasSkin(std::string_view name) const { return FindNamed(m_data.skins, name) != nullptr; }

void Skeleton::SetSkins(const std::vector<std::string>& names) {
  m_skins.clear();
  for (const std::string& name : names) {
    if (const SkeletonSkin* skin = FindNamed(m_data.skins, name)) {
      m_skins.push_back(skin);
    } else if (!name.empty()) {
      ReportFault(fmt::format("The skeleton \"{}\" has no skin \"{}\"", m_data.name, name));
    }
  }
}

std::vector<std::string> Skeleton::SkinNames() const {
  std::vector<std::string> names;
  for (const SkeletonSkin* skin : m_skins) names.push_back(skin->name);
  return names;
}

std::vector<std::string> Skeleton::AnimationNames() const {
  std::vector<std::string> names;
  for (const SkeletonAnimation& animation : m_data.animations) names.push_back(animation.name);
  return names;
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  if (const SkeletonAnimation* animation = FindNamed(m_data.animations, name)) {
    // The new Track starts at time 0 and not ended, so naming the animation that already plays
    // starts it over.
    m_tracks[track] = {animation, loop};
  } else {
    ReportFault(fmt::format("The skeleton \"{}\" has no animation \"{}\"", m_data.name, name));
  }
}

std::string Skeleton::CurrentAnimation(int track) const {
  const auto found = m_tracks.find(track);
  return found == m_tracks.end() ? "" : found->second.animation->name;
}

void Skeleton::OnAnimate() {
  const float step = (realTime ? Time::RealDelta() : Time::Delta()) * timeScale;
  if (step <= 0) return;

  std::vector<const SkeletonAnimation*> completed;
  for (auto& [index, track] : m_tracks) {
    if (track.ended) continue;
    const float length = track.animation->length;
    track.time += step;
    if (track.time < length) continue;
    // One of no length ends even if it should loop, which also keeps std::fmod from a zero
    // divisor. Otherwise a loop keeps the overshoot: with a length of 2, a step from 1.9 to 2.2
    // leaves 0.2. A step across several rounds still counts as one completion.
    track.ended = !track.loop || length <= 0;
    track.time = track.ended ? length : std::fmod(track.time, length);
    completed.push_back(track.animation);
  }
  // Afterwards, because handlers change the tracks.
  for (const SkeletonAnimation* animation : completed) onComplete.Raise(animation->name);
}

std::vector<Affine> Skeleton::PoseBones() const {
  std::vector<BonePose> animated(m_data.bones.size());
  for (const auto& [index, track] : m_tracks) {
    for (const SkeletonAnimation::BoneKeys& keys : track.animation->bones) {
      // Replaces what a lower track set for this part but leaves the bone's other parts alone, so
      // tracks can share a bone.
      animated[keys.bone].parts[keys.part] = keys.curve.Evaluate(track.time);
    }
  }

  std::vector<Affine> posed;
  posed.reserve(animated.size());
  for (const SkeletonData::Bone& bone : m_data.bones) {
    const int index = static_cast<int>(posed.size());
    BonePose pose = bone.setup;
    if (const BonePose* worn = FindWorn(m_data.baseSkin, m_skins, &SkeletonSkin::bones, index)) pose.Add(*worn);
    pose.Add(animated[index]);
    // Parents are stored before their children, so the parent's finished transform is already in
    // `posed`.
    posed.push_back(bone.parent < 0 ? pose.Transform() : posed[bone.parent] * pose.Transform());
  }
  return posed;
}

void Skeleton::Draw(DrawList& list) const {
  const std::vector<Affine> bones = PoseBones();
  const Blend blend = list.state.blend;
  for (int index = 0; index < std::ssize(m_data.slots); ++index) {
    const SkeletonData::Slot& slot = m_data.slots[index];
    SlotPose pose{slot.attachment};
    for (const auto& [number, track] : m_tracks) {
      const auto keys = track.animation->slots.find(index);
      if (keys != track.animation->slots.end()) pose.Apply(keys->second, track.time);
    }
    const auto* attachment = FindWorn(m_data.baseSkin, m_skins, &SkeletonSkin::attachments, pose.attachment);
    if (!attachment || !attachment->sprite) continue;

    Affine transform = bones[slot.bone] * attachment->transform;
    transform.origin *= list.state.unitsPerPixel;
    const Color color = tint * slot.color * attachment->color * pose.color;
    // Set for each slot, since the one before may have been additive; the caller's blend is put
    // back after the loop.
    list.state.blend = slot.additive ? Blend::Additive : blend;
    list.Add(*attachment->sprite, transform, color.WithAlpha(color.a * pose.alpha));
  }
  list.state.blend = blend;
}

}  // namespace skewer
