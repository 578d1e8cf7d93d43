#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "platform/graphics/renderer.h"

namespace skewer {

struct SkeletonAnimation;
struct SkeletonData;
struct SkeletonSkin;

// A character of bones and sprites from assets/Skeletons, in the world or under a canvas. Its pose is worked out
// afresh from the setup pose, the skins and the tracks whenever it is drawn, so every change shows at once and no
// animation leaves anything behind. A skin or animation that does not exist is reported as a fault and ignored.
class Skeleton : public Renderer {
 public:
  // Multiplies all its sprites.
  Color tint = Color::White();
  // 0 holds the pose.
  float timeScale = 1;
  // Goes on while the game's time stands still.
  bool realTime = false;
  // Raised with an animation's name when it reaches its end, which a looping one does every time round.
  Event<const std::string&> onComplete;

  explicit Skeleton(std::string_view name, int order = 0);
  // The data must outlive it.
  explicit Skeleton(const SkeletonData& data, int order = 0) : m_data(data) { sortingOrder = order; }

  bool HasSkin(std::string_view name) const;
  // Wears these in place of what it wore; where they differ, later ones win. Empty names are skipped.
  void SetSkins(const std::vector<std::string>& names);
  void SetSkin(std::string name) { SetSkins({std::move(name)}); }
  std::vector<std::string> SkinNames() const;

  // In the order of the file.
  std::vector<std::string> AnimationNames() const;
  // Plays it from its start in place of what the track played. One that does not loop holds its last pose.
  void SetAnimation(int track, std::string_view name, bool loop);
  // Empty where the track plays nothing.
  std::string CurrentAnimation(int track = 0) const;
  // Empties all tracks.
  void SetToSetupPose() { m_tracks.clear(); }

  void Draw(DrawList& list) const override;

 protected:
  void OnAnimate() override;

 private:
  struct Track {
    const SkeletonAnimation* animation;
    bool loop;
    float time = 0;
    bool ended = false;
  };

  std::vector<Affine> PoseBones() const;

  const SkeletonData& m_data;
  std::vector<const SkeletonSkin*> m_skins;
  std::map<int, Track> m_tracks;
};

}  // namespace skewer
