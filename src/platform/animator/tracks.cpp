/*
 * Builds the tracks that clips are made of, each pairing a node path and a curve with the function
 * that puts the curve's value on the node.
 */
#include "platform/animator.h"

namespace skewer::animate {

AnimationTrack X(std::string path, Curve curve) {
  // The other axis is read back when the track is applied, so an X and a Y track can move one node
  // together.
  return {std::move(path), std::move(curve), [](Node& node, float x) { node.SetPosition({x, node.Position().y}); }};
}

AnimationTrack Y(std::string path, Curve curve) {
  return {std::move(path), std::move(curve), [](Node& node, float y) { node.SetPosition({node.Position().x, y}); }};
}

AnimationTrack Rotation(std::string path, Curve curve) {
  return {std::move(path), std::move(curve), &Node::SetRotation};
}

AnimationTrack Scale(std::string path, Curve curve) {
  return {std::move(path), std::move(curve), [](Node& node, float scale) { node.SetScale(scale); }};
}

AnimationTrack ScaleX(std::string path, Curve curve) {
  return {std::move(path), std::move(curve), [](Node& node, float x) { node.SetScale({x, node.Scale().y}); }};
}

AnimationTrack ScaleY(std::string path, Curve curve) {
  return {std::move(path), std::move(curve), [](Node& node, float y) { node.SetScale({node.Scale().x, y}); }};
}

AnimationTrack Opacity(std::string path, Curve curve) { return {std::move(path), std::move(curve), &Node::SetOpacity}; }

AnimationTrack Active(std::string path, const std::vector<ActiveKey>& keys) {
  // Two keys at one time make a step.
  std::vector<Curve::Key> steps;
  for (const ActiveKey& key : keys) {
    // Repeats the old value at the new time. Off at 0 and on at 2 become 0, 0 and 1 at times 0, 2
    // and 2; a plain slope would count as on just after 0.
    if (!steps.empty()) steps.push_back({key.time, steps.back().value});
    steps.push_back({key.time, key.active ? 1.0f : 0.0f});
  }
  return {std::move(path), Curve::Linear(std::move(steps)), [](Node& node, float on) { node.SetActive(on > 0); }};
}

AnimationTrack Value(std::function<void(float)> set, Curve curve) {
  // The empty path resolves to the animator's own node, which is then ignored.
  return {"", std::move(curve), [set = std::move(set)](Node&, float value) { set(value); }};
}

}  // namespace skewer::animate
