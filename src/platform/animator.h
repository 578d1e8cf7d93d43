#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/curve.h"
#include "platform/scene/node.h"

namespace skewer {

// One value over a clip's time, in seconds. The functions of `animate` make them.
struct AnimationTrack {
  // Of a node below the animator's; empty for its own.
  std::string path;
  Curve curve;
  std::function<void(Node&, float)> apply;
};

namespace animate {

AnimationTrack X(std::string path, Curve curve);
AnimationTrack Y(std::string path, Curve curve);
AnimationTrack Rotation(std::string path, Curve curve);
AnimationTrack Scale(std::string path, Curve curve);
AnimationTrack ScaleX(std::string path, Curve curve);
AnimationTrack ScaleY(std::string path, Curve curve);
AnimationTrack Opacity(std::string path, Curve curve);

struct ActiveKey {
  float time;
  bool active;
};
AnimationTrack Active(std::string path, const std::vector<ActiveKey>& keys);

// Anything else. The setter lives as long as the animator.
AnimationTrack Value(std::function<void(float)> set, Curve curve);

}  // namespace animate

struct AnimationEvent {
  float time;
  // May do anything, also play another state or hide the node.
  Action action;
};

struct AnimationClip {
  std::vector<AnimationTrack> tracks;
  // In order of time.
  std::vector<AnimationEvent> events;
  bool loop = false;
  // Where it is 0 the clip lasts until its last key or event.
  float length = 0;
  // Each layer plays one state at a time; higher layers are applied later.
  int layer = 0;
  // A parameter that multiplies its speed. Below 0 it runs backwards. Until it is set it counts as 1.
  std::string speedParameter;
};

// Leads to the start of `to` as soon as all that it names holds.
struct AnimationTransition {
  // Empty for any other state of the same layer.
  std::string from;
  std::string to;
  // A parameter and the value it must have; true is 1. One that was never set has no value.
  std::string when;
  int is = 1;
  // Waits until the state has played to its end once.
  bool atEnd = false;
};

// Plays named states on its node and those below it.
//
//   auto& animator = node.Add<Animator>();
//   animator.AddState("Pop", {.tracks = {animate::Scale("Icon", {{0, 0}, {0.2f, 1.2f}, {0.3f, 1}})}});
//   animator.AddState("Sway", {.tracks = {animate::Rotation("Icon", {{0, -4}, {1, 4}, {2, -4}})}, .loop = true});
//   animator.AddTransition({.from = "Pop", .to = "Sway", .atEnd = true});
//
// Each layer starts in the first state that was added to it, and is back at the start of that one once the animator
// or its node has been disabled; parameters keep their values. A value stays as the last clip left it, so a state
// should key all that another may have left half way. A state or node that does not exist is reported as a fault.
class Animator : public Component {
 public:
  // Goes on while the game's time stands still.
  bool realTime = false;

  void AddState(std::string name, AnimationClip clip);
  // Where several hold, the first that was added wins.
  void AddTransition(AnimationTransition transition);

  // On the state's own layer, from that fraction of its length. It shows at once, or as soon as the node does.
  void Play(std::string_view state, float normalizedTime = 0);
  // Empty for a layer without states.
  std::string CurrentState(int layer = 0) const;

  void SetFloat(std::string name, float value) { m_parameters[std::move(name)] = value; }
  void SetInteger(std::string name, int value) { SetFloat(std::move(name), static_cast<float>(value)); }
  void SetBool(std::string name, bool value) { SetInteger(std::move(name), value); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

 private:
  using States = std::map<std::string, AnimationClip, std::less<>>;
  using State = States::value_type;

  struct Playhead {
    const State* first;
    const State* state;
    float time = 0;
    // It has not moved since its state was entered, so an event at its very place is still to come.
    bool fresh = true;
    bool reachedEnd = false;
    // Counts the states entered, which tells that an event has entered one.
    int entries = 0;

    void Enter(const State& entered, float at) { *this = {first, &entered, at, true, false, entries + 1}; }
  };

  const State* FindState(std::string_view name) const;
  void FollowTransitions(Playhead& playhead);
  void Advance(Playhead& playhead, float seconds);
  bool MoveTo(Playhead& playhead, float time, bool forwards);
  void Apply(const Playhead& playhead) const;

  States m_states;
  std::vector<AnimationTransition> m_transitions;
  std::map<std::string, float, std::less<>> m_parameters;
  std::map<int, Playhead> m_layers;
};

}  // namespace skewer
