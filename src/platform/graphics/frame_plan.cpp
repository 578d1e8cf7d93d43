/*
 * Turns the running scenes into passes over one draw list: one for each running camera, from the
 * lowest depth up, then one for all canvases. Camera passes draw a collected list of renderers
 * sorted by sortingOrder, while canvases are drawn in tree order with masks. Both hand the list a
 * fresh state, let the renderers add to it and close the pass with EndPass, so each pass knows its
 * range of batches and shapes.
 */
#include "platform/graphics/frame_plan.h"

#include "platform/scene/world.h"
#include "platform/screen.h"
#include "platform/ui/glyph_atlas.h"

namespace skewer {
namespace {

// A renderer, or a sorting group with its members.
struct Item {
  // Counts only among the items of the same list; the members of a group are sorted on their own.
  int order;
  // Null marks a group, which has only its order and members.
  const Renderer* renderer = nullptr;
  Affine transform;
  float opacity = 1;
  std::vector<Item> members;
};

template <typename T>
const T* RunningOn(const Node& node) {
  const T* component = node.Peek<T>();
  return component && component->IsRunning() ? component : nullptr;
}

template <typename Visit>
void ForEachRenderer(const Node& node, Visit visit) {
  for (const auto& component : node.Components()) {
    const auto* renderer = dynamic_cast<const Renderer*>(component.get());
    if (renderer && renderer->IsRunning()) visit(*renderer);
  }
}

template <typename Visit>
void ForEachDrawnChild(const Node& node, Visit visit) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    // Leaves out the whole subtree below such a child. A node with its own Canvas is drawn from
    // Canvas::InOrder instead.
    if (child.IsActive() && child.Opacity() > 0 && !child.Peek<Canvas>()) visit(child);
  }
}

void Draw(const Renderer& renderer, const Affine& transform, float opacity, DrawList& list) {
  // The renderer may change the state while it draws, so all of it is put back for the next one.
  const DrawList::State outer = list.state;
  list.state.transform = transform;
  list.state.tint = renderer.material.color * Color::White().WithAlpha(opacity);
  list.state.blend = renderer.material.blend;
  RunStep(renderer, [&] { renderer.Draw(list); });
  list.state = outer;
}

void Collect(const Node& node, const Affine& transform, float opacity, std::vector<Item>& outer) {
  const auto* group = RunningOn<SortingGroup>(node);
  // The reference into `outer` stays valid because nothing is added to `outer` itself until this
  // call returns; everything below a group goes into its members.
  std::vector<Item>& items = group ? outer.emplace_back(group->sortingOrder).members : outer;
  ForEachRenderer(node, [&](const Renderer& r) { items.push_back({r.sortingOrder, &r, transform, opacity}); });
  ForEachDrawnChild(node, [&](const Node& child) {
    Collect(child, transform * child.DrawnTransform(), opacity * child.Opacity(), items);
  });
}

// A group is drawn as one: a member with order 100 in a group of order 0 still lies beneath an
// item of order 1. The layers are tested for each renderer, never for the group.
void DrawSorted(std::vector<Item>& items, LayerMask layers, DrawList& list) {
  // Stable, so items of equal order stay as Collect found them: a node before its children, and
  // earlier siblings beneath later ones.
  std::ranges::stable_sort(items, {}, &Item::order);
  for (Item& item : items) {
    if (!item.renderer) {
      DrawSorted(item.members, layers, list);
    } else if (item.renderer->GetNode().GetLayer() & layers) {
      Draw(*item.renderer, item.transform, item.opacity, list);
    }
  }
}

void DrawInTreeOrder(const Node& node, const Affine& transform, float opacity, DrawList& list) {
  // The node's own renderers come before its mask is applied, so a mask clips only what is below
  // it in the tree.
  ForEachRenderer(node, [&](const Renderer& renderer) { Draw(renderer, transform, opacity, list); });
  const Rect outerClip = list.state.clip;
  // Nested masks can only narrow the clip. A turned mask clips to the upright box around it.
  if (RunningOn<Mask>(node)) list.state.clip = outerClip.Intersection(transform.Bounds(node.LocalRect()));
  if (!list.state.clip.IsEmpty()) {
    ForEachDrawnChild(node, [&](const Node& child) {
      DrawInTreeOrder(child, transform * child.DrawnTransform(), opacity * child.Opacity(), list);
    });
  }
  // Undoes the mask, so that the node's siblings are not clipped by it.
  list.state.clip = outerClip;
}

void PlanCameras(FramePlan& plan, float sharpness) {
  auto cameras = Scenes::FindAll<Camera>();
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsRunning(); });
  if (cameras.empty()) return;
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });

  // Collected once for all cameras; the layers of each are applied only when drawing.
  std::vector<Item> items;
  for (const Node* root : Scenes::Roots()) {
    if (!root->Peek<Canvas>()) Collect(*root, {}, 1, items);
  }
  for (const Ref<Camera>& camera : cameras) {
    FramePlan::Pass pass{.view = camera->View(),
                         .viewport = camera->viewport,
                         .clearColor = camera->clearColor,
                         .firstBatch = plan.list.Batches().size(),
                         .firstShape = plan.list.Shapes().size()};
    if (const auto* glow = RunningOn<CameraGlow>(camera->GetNode())) pass.glow = glow->settings;
    if (const auto* blur = RunningOn<CameraBlur>(camera->GetNode())) pass.blurRadius = blur->radius;
    // A negative orthographicSize swaps the view's lower and upper edges. The bounds put them in
    // order, as the clip and the zoom need.
    const Rect seen = Affine().Bounds(pass.view);
    // Screen pixels for each sprite pixel, in layout terms. A full-height camera that sees twice
    // kHeight / kPixelsPerUnit units has a zoom of 0.5.
    const float zoom = pass.viewport.Size().y * Screen::kHeight / (seen.Size().y * kPixelsPerUnit);
    plan.list.state = {.clip = seen, .unitsPerPixel = 1 / kPixelsPerUnit, .sharpness = sharpness * zoom};
    DrawSorted(items, camera->layers, plan.list);
    // Called while the state still has this camera's unitsPerPixel, by which hidden parts are
    // judged.
    pass.endBatch = plan.list.EndPass();
    pass.endShape = plan.list.Shapes().size();
    plan.passes.push_back(pass);
  }
}

void PlanCanvases(FramePlan& plan, float sharpness) {
  // Without a clear colour, what the cameras drew stays visible beneath. The pass is added even
  // when there are no canvases.
  FramePlan::Pass pass{
      .view = Screen::Area(), .firstBatch = plan.list.Batches().size(), .firstShape = plan.list.Shapes().size()};
  plan.list.state = {.clip = pass.view, .sharpness = sharpness};
  for (const Canvas* canvas : Canvas::InOrder()) {
    const Node& node = canvas->GetNode();
    DrawInTreeOrder(node, node.WorldTransform(), node.Opacity(), plan.list);
  }
  pass.endBatch = plan.list.EndPass();
  pass.endShape = plan.list.Shapes().size();
  plan.passes.push_back(pass);
}

}  // namespace

void FramePlan::Make(float sharpness) {
  const ui::GlyphAtlas& glyphs = Engine::Current().Service<ui::GlyphAtlas>();
  // If the glyph atlas fills up on the way, the second attempt finds room in the fresh one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Read before planning starts, so that a change at any point on the way shows below. The
    // second plan is kept whatever the generation.
    const int generation = glyphs.Generation();
    list.Clear();
    passes.clear();
    PlanCameras(*this, sharpness);
    PlanCanvases(*this, sharpness);
    if (glyphs.Generation() == generation) return;
  }
}

}  // namespace skewer
