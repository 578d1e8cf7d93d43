/*
 * Checks body motion, ray casts and trigger calls by building nodes under one root and driving
 * whole frames of the engine. Shapes and bodies are set up first, then Steps or a timed wait lets
 * fixed steps pass, and results are read from node positions, from Hits or from what a Listener
 * has recorded. The expected distances are worked out from edges and radii, so a changed size or
 * position changes the numbers checked after it.
 */
#include "platform/physics.h"

#include "support/engine_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;

class Listener : public Component {
 public:
  std::vector<std::string> heard;
  std::function<void(Collider&)> onEnter;

  void OnTriggerEnter(Collider& other) override {
    // The name is taken down before onEnter runs, since a handler may destroy the other node.
    heard.push_back("+" + other.GetNode().Name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.GetNode().Name()); }
};

class PhysicsTest : public EngineTest {
 protected:
  Node& root = Build([](Node&) {});

  template <typename Shape, typename Size>
  Node& Place(std::string name, Vec2 position, Size size) {
    Node& node = root.AddChild(std::move(name));
    node.SetPosition(position);
    node.Add<Shape>(size);
    return node;
  }

  void Steps(int count) {
    const FrameClock& clock = driver.GetEngine().Clock();
    // Counts fixed steps rather than frames and stops after the first frame that reaches the
    // target, so a frame holding several steps could overshoot it.
    for (const auto last = clock.fixedSteps + count; clock.fixedSteps < last;) driver.RunFrames();
  }

  // Passes its arguments straight on, so a call may leave out the distance and the layers that
  // RayCastAll takes last.
  template <typename... Ray>
  static std::vector<std::pair<std::string, float>> Hits(Ray... ray) {
    std::vector<std::pair<std::string, float>> hits;
    for (const RayHit& hit : Physics::RayCastAll(ray...))
      hits.emplace_back(hit.collider->GetNode().Name(), hit.distance);
    return hits;
  }

  static auto Hit(std::string name, float distance) { return Pair(name, FloatNear(distance, 0.001f)); }
};

// Each body starts at the origin, overlapping the others, and must end at v*t + g*t*t/2. The
// turned and doubled parent gets the same formula because velocity and gravity are in world space.
TEST_F(PhysicsTest, BodiesFollowTheArcAtAnySpeedWhateverTheyMeetOrHangIn) {
  Physics::SetGravity({1, -30});
  Node& turned = root.AddChild("Turned");
  turned.SetRotation(90);
  turned.SetScale(2);

  struct Case {
    Node& parent;
    Vec2 velocity;
    float gravityScale;
    bool kinematic;
  };
  const Case cases[] = {
      {root, {3, 25}, 1, false}, {root, {3, 25}, 0.5f, false}, {turned, {3, 25}, 1, false}, {root, {400, 0}, 1, true}};
  std::vector<RigidBody*> bodies;
  for (const Case& each : cases) {
    Node& node = each.parent.AddChild("Body");
    node.Add<CircleCollider>(1);
    bodies.push_back(&node.Add<RigidBody>());
    bodies.back()->kinematic = each.kinematic;
    bodies.back()->gravityScale = each.gravityScale;
    bodies.back()->SetVelocity(each.velocity);
  }

  Steps(100);
  const float t = 100 * Time::kFixedStep;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    // A kinematic body ignores gravity even with a gravityScale of 1; a scale of 0.5 turns (1,
    // -30) into (0.5, -15).
    const Vec2 gravity = cases[i].kinematic ? Vec2(0) : Physics::Gravity() * cases[i].gravityScale;
    EXPECT_LT(Distance(bodies[i]->GetNode().WorldPosition(), gravity * t * t / 2.0f + cases[i].velocity * t), 0.002f)
        << i;
  }
}

TEST_F(PhysicsTest, FrozenSleepingAndInactiveBodiesStay) {
  Node& node = root.AddChild("Body");
  RigidBody& body = node.Add<RigidBody>();
  const auto moves = [&] {
    const Vec2 before = node.Position();
    Steps(2);
    return node.Position() != before;
  };

  EXPECT_TRUE(moves());
  body.SetFrozen(true);
  // A velocity set while frozen is not kept for later: it reads as zero once the body is released,
  // and gravity alone moves it again.
  body.SetVelocity({1, 0});
  EXPECT_FALSE(moves());
  body.SetFrozen(false);
  EXPECT_EQ(body.Velocity(), Vec2(0));
  EXPECT_TRUE(moves());
  body.Sleep();
  EXPECT_FALSE(moves());
  // Setting a velocity is what wakes the sleeping body.
  body.SetVelocity({1, 0});
  EXPECT_TRUE(moves());
  node.SetActive(false);
  EXPECT_FALSE(moves());
}

TEST_F(PhysicsTest, RaysGiveAllHitsOfTheirLayersNearestFirst) {
  const Vec2 field(1000, 0);
  // Along the ray, Far begins at 10 - 1 = 9 and Near at 4 - 1 = 3. Beside has its lower edge at
  // 1.01 - 1 = 0.01, just above the ray, and Around encloses the start, which counts as distance
  // 0.
  Place<BoxCollider>("Far", field + Vec2(10, 0), Vec2(2, 2));
  Place<CircleCollider>("Near", field + Vec2(4, 0), 1);
  Place<CircleCollider>("Behind", field + Vec2(-2, 0), 1);
  Place<BoxCollider>("Beside", field + Vec2(6, 1.01f), Vec2(2, 2));
  Place<CircleCollider>("Around", field + Vec2(-0.5f, 0), 1).SetLayer(Layer("Other"));
  driver.RunFrames();

  // The direction has length 5, yet distances come out in world units, so its length must not
  // scale them.
  const Vec2 right(5, 0);
  EXPECT_THAT(Hits(field, right), ElementsAre(Hit("Around", 0), Hit("Near", 3), Hit("Far", 9)));
  // The limit of 8.9 ends just short of Far at 9, and the layer leaves out Around.
  EXPECT_THAT(Hits(field, right, 8.9f, kDefaultLayer), ElementsAre(Hit("Near", 3)));
  EXPECT_THAT(Hits(field + Vec2(10.9f, 0), right, 1), ElementsAre(Hit("Far", 0)));
  EXPECT_EQ(Physics::RayCastAll(field, right).at(1).point, field + Vec2(3, 0));
}

// No frame runs between a change and the next cast, so a cast may not rely on shapes brought up to
// date by a step.
TEST_F(PhysicsTest, RaysSeeEveryChangeToANodeAtOnce) {
  Node& parent = root.AddChild("Parent");
  Node& box = Place<BoxCollider>("Box", {10, 5}, Vec2(2, 4));
  Node& ball = Place<CircleCollider>("Ball", {0, 10}, 1);
  driver.RunFrames();
  const auto toRight = [] { return Hits(Vec2(0), Vec2(1, 0)); };

  EXPECT_THAT(toRight(), IsEmpty());
  box.SetPosition({10, 0});
  EXPECT_THAT(toRight(), ElementsAre(Hit("Box", 9)));
  box.SetRotation(90);
  EXPECT_THAT(toRight(), ElementsAre(Hit("Box", 8)));
  // Offset and size both scale and turn with the node: the offset (0, 1) becomes (-2, 0), the
  // centre lies at 8, and half the turned length is 4, which puts the near edge at 4.
  box.Get<BoxCollider>().offset = {0, 1};
  box.SetScale(2);
  EXPECT_THAT(toRight(), ElementsAre(Hit("Box", 4)));
  box.SetParent(parent);
  parent.SetPosition({3, 0});
  EXPECT_THAT(toRight(), ElementsAre(Hit("Box", 7)));
  parent.SetActive(false);
  EXPECT_THAT(toRight(), IsEmpty());

  // A circle takes the larger scale without its sign: radius 1 * 3, so the near edge is at 10 - 3
  // = 7.
  ball.SetScale({-3, 2});
  EXPECT_THAT(Hits(Vec2(0), Vec2(0, 1)), ElementsAre(Hit("Ball", 7)));
  ball.Get<Collider>().SetEnabled(false);
  EXPECT_THAT(Hits(Vec2(0), Vec2(0, 1)), IsEmpty());
}

TEST_F(PhysicsTest, BothNodesHearOfAContactOnceAndOfItsEnd) {
  Listener& gate = Place<BoxCollider>("Gate", {5, 0}, Vec2(2, 2)).Add<Listener>();
  // Within reach of the gate's corner, but not touching it.
  Place<CircleCollider>("Bystander", {6.8f, 1.8f}, 1);
  Node& node = Place<CircleCollider>("Ball", {0, 0}, 0.5f);
  Listener& ball = node.Add<Listener>();
  RigidBody& body = node.Add<RigidBody>();
  body.kinematic = true;
  body.SetVelocity({5, 0});

  // The ball touches the gate at x = 3.5, after 0.7 s, and would leave it at 6.5, so after one
  // second it is inside.
  driver.Wait(1);
  EXPECT_THAT(gate.heard, ElementsAre("+Ball"));
  // Switching off and on with no frame between still counts as an end and a new contact.
  node.SetActive(false);
  node.SetActive(true);
  driver.Wait(1);
  EXPECT_THAT(gate.heard, ElementsAre("+Ball", "-Ball", "+Ball", "-Ball"));
  EXPECT_THAT(ball.heard, ElementsAre("+Gate", "-Gate", "+Gate", "-Gate"));
}

TEST_F(PhysicsTest, AHandlerMayDestroyMoveAndAddColliders) {
  Listener& hole = Place<CircleCollider>("Hole", {0, 0}, 5).Add<Listener>();
  Place<CircleCollider>("First", {-3, 0}, 1);
  Node& moved = Place<CircleCollider>("Moved", {0, 0}, 1);
  Node& destroyed = Place<CircleCollider>("Destroyed", {3, 0}, 1);
  // All three circles lie in the hole, but the first call removes or moves the other two, so their
  // contacts must not be reported from a list made earlier.
  hole.onEnter = [&](Collider& other) {
    if (other.GetNode().Name() == "Late") return hole.GetNode().Destroy();
    other.GetNode().Destroy();
    destroyed.Destroy();
    moved.SetPosition({50, 0});
  };
  Steps(3);
  EXPECT_THAT(hole.heard, ElementsAre("+First"));

  const Ref<Listener> kept = hole;
  // This contact destroys one of its nodes and adds a new collider from within the two handlers.
  // Afterwards the ray meets Added at 20 - 1 - 10 = 9 and Moved at 50 - 1 - 10 = 39.
  Place<CircleCollider>("Late", {0, 0}, 1).Add<Listener>().onEnter = [&](Collider&) {
    Instantiate([&](Node&) -> Node& { return Place<CircleCollider>("Added", {20, 0}, 1); }, root);
  };
  Steps(3);
  EXPECT_FALSE(kept);
  EXPECT_THAT(Hits(Vec2(10, 0), Vec2(1, 0)), ElementsAre(Hit("Added", 9), Hit("Moved", 39)));
}

}  // namespace
}  // namespace skewer
