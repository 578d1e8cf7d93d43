/*
 * Plays clips on a node and its children, with one playhead for each layer. On each animation
 * frame a playhead follows at most one transition, then advances by the scaled time, which applies
 * the clip's tracks and raises the events it passes. Events and tracks can call back into the
 * animator, so MoveTo compares the playhead's entry count before and after them. States must be
 * added before the transitions that name them.
 */
#include "platform/animator.h"

#include <fmt/core.h>

#include "platform/faults.h"
#include "platform/time.h"

namespace skewer {

void Animator::AddState(std::string name, AnimationClip clip) {
  // A length of 0 is replaced by the latest end found: tracks of 1 and 2 seconds with an event at
  // 2.5 give 2.5.
  if (clip.length == 0) {
    for (const AnimationTrack& track : clip.tracks) clip.length = std::max(clip.length, track.curve.Length());
    for (const AnimationEvent& event : clip.events) clip.length = std::max(clip.length, event.time);
  }
  const auto [state, added] = m_states.try_emplace(std::move(name), std::move(clip));
  if (!added) ReportFault(fmt::format("The animator on {} has \"{}\" twice", GetNode().Path(), state->first));
  // The first state added to a layer is where that layer starts and what OnDisable rewinds it to.
  // Playheads point into m_states, so its entries must not move.
  m_layers.try_emplace(state->second.layer, Playhead{&*state, &*state});
}

void Animator::AddTransition(AnimationTransition transition) {
  // A transition gets in only if its target exists, so FollowTransitions can dereference the
  // lookup unchecked.
  if (FindState(transition.to) && (transition.from.empty() || FindState(transition.from))) {
    m_transitions.push_back(std::move(transition));
  }
}

void Animator::Play(std::string_view name, float normalizedTime) {
  const State* state = FindState(name);
  if (!state) return;
  Playhead& playhead = m_layers.at(state->second.layer);
  playhead.Enter(*state, Clamp01(normalizedTime) * state->second.length);
  if (IsRunning()) Apply(playhead);
}

std::string Animator::CurrentState(int layer) const {
  const auto found = m_layers.find(layer);
  return found == m_layers.end() ? "" : found->second.state->first;
}

void Animator::OnEnable() {
  for (const auto& [layer, playhead] : m_layers) Apply(playhead);
}

void Animator::OnDisable() {
  for (auto& [layer, playhead] : m_layers) playhead.Enter(*playhead.first, 0);
}

void Animator::OnAnimate() {
  const float seconds = realTime ? Time::RealDelta() : Time::Delta();
  for (auto& [layer, playhead] : m_layers) {
    // A lower layer's event may have hidden the node.
    if (!IsRunning()) return;
    FollowTransitions(playhead);
    // Looked up after the transition, so a state just entered moves at its own speed. Without the
    // parameter time runs unscaled; a negative value plays backwards.
    const auto speed = m_parameters.find(playhead.state->second.speedParameter);
    Advance(playhead, speed == m_parameters.end() ? seconds : seconds * speed->second);
  }
}

const Animator::State* Animator::FindState(std::string_view name) const {
  if (const auto found = m_states.find(name); found != m_states.end()) return &*found;
  ReportFault(fmt::format("The animator on {} has no state \"{}\"", GetNode().Path(), name));
  return nullptr;
}

void Animator::FollowTransitions(Playhead& playhead) {
  const auto& [name, clip] = *playhead.state;
  for (const AnimationTransition& transition : m_transitions) {
    // An empty source matches every state except the target, which would otherwise be entered
    // again on each frame.
    if (transition.from.empty() ? transition.to == name : transition.from != name) continue;
    if (transition.atEnd && !playhead.reachedEnd) continue;
    if (!transition.when.empty()) {
      const auto parameter = m_parameters.find(transition.when);
      if (parameter == m_parameters.end() || parameter->second != static_cast<float>(transition.is)) continue;
    }
    const State& next = *FindState(transition.to);
    if (next.second.layer != clip.layer) continue;
    playhead.Enter(next, 0);
    Apply(playhead);
    return;
  }
}

void Animator::Advance(Playhead& playhead, float seconds) {
  if (seconds == 0) return;
  const AnimationClip& clip = playhead.state->second;
  const bool forwards = seconds > 0;
  const float end = forwards ? clip.length : 0;
  const float target = playhead.time + seconds;
  if (forwards ? target < end : target > end) {
    MoveTo(playhead, target, forwards);
    return;
  }

  // A clip that is over leaves its nodes to others.
  const bool loops = clip.loop && clip.length > 0;
  if (!loops && playhead.time == end && !playhead.fresh) return;
  // Set before the events are raised: if one of them enters another state, that state must not be
  // marked as finished.
  playhead.reachedEnd = true;
  if (!MoveTo(playhead, end, forwards) || !loops) return;
  // Goes on from the opposite end. With a looping clip of 1 second at 0.9, a step of 0.3 moves to
  // 1, jumps to 0 and then moves to 0.2; backwards from 0.1 it moves to 0, jumps to 1 and ends at
  // 0.8. Whole extra laps are dropped by fmod.
  playhead.time = clip.length - end;
  playhead.fresh = true;
  MoveTo(playhead, playhead.time + std::fmod(target - end, clip.length), forwards);
}

// Shows the clip at that time and raises the events on the way there. False if one of them took the playhead away.
bool Animator::MoveTo(Playhead& playhead, float time, bool forwards) {
  const int entries = playhead.entries;
  const float from = std::exchange(playhead.time, time);
  const bool fresh = std::exchange(playhead.fresh, false);
  const std::vector<AnimationEvent>& events = playhead.state->second.events;
  Apply(playhead);
  for (std::size_t i = 0; i < events.size() && playhead.entries == entries; ++i) {
    const AnimationEvent& event = events[forwards ? i : events.size() - 1 - i];
    // Both ends count, but an event exactly at the start was raised on arrival there, so it is
    // skipped unless the playhead is fresh.
    const bool onTheWay = event.time >= std::min(from, time) && event.time <= std::max(from, time);
    if (onTheWay && (fresh || event.time != from)) event.action();
  }
  return playhead.entries == entries;
}

void Animator::Apply(const Playhead& playhead) const {
  // A track may hide the animator's own node, which rewinds the playhead.
  const float time = playhead.time;
  for (const AnimationTrack& track : playhead.state->second.tracks) {
    if (const Ref<Node> node = track.path.empty() ? GetNode() : GetNode().FindChild(track.path)) {
      track.apply(*node, track.curve.Evaluate(time));
    } else {
      ReportFault(fmt::format("The animator on {} finds no \"{}\"", GetNode().Path(), track.path));
    }
  }
}

}  // namespace skewer
