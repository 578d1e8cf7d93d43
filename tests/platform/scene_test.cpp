/*
 * Checks how scenes, components, routines, faults and preferences behave over driven frames.
 * Probes hand the name of each step to a callback, and most lifecycle tests compare the recorded
 * order or act from inside a step. Nodes are disabled when they are destroyed but get their
 * destroy step at the end of a frame, so tests run a frame before they expect a node to be gone.
 */
#include "platform/faults.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reports each of its steps by name.
class Probe : public Component {
 public:
  explicit Probe(std::function<void(Probe&, std::string)> report) : m_report(std::move(report)) {}

  Routine Tick() {
    for (;;) {
      // Waiting comes first, so the first "routine" is reported a frame after the start.
      co_await NextFrame();
      m_report(*this, "routine");
    }
  }

 private:
  void OnCreate() override { m_report(*this, "create"); }
  void OnEnable() override { m_report(*this, "enable"); }
  void OnStart() override {
    // The report may destroy the node or unload its scene, so StartRoutine must also cope with a
    // component that is already on its way out.
    m_report(*this, "start");
    StartRoutine(Tick());
  }
  void OnFixedStep() override { m_report(*this, "fixed"); }
  void OnFrame() override { m_report(*this, "frame"); }
  void OnLateFrame() override { m_report(*this, "late"); }
  void OnDisable() override { m_report(*this, "disable"); }
  void OnDestroy() override { m_report(*this, "destroy"); }

  std::function<void(Probe&, std::string)> m_report;
};

class SceneTest : public EngineTest {
 protected:
  ~SceneTest() override {
    // The probes write to steps through this fixture, so their last disable and destroy steps must
    // come while the member still exists. The frame lets the unloading finish before members are
    // destroyed.
    Scenes::Unload("Test");
    driver.RunFrames();
  }

  Probe& AddProbe(Node& node) {
    return node.Add<Probe>([this](Probe& p, std::string step) { steps.push_back(p.GetNode().Name() + " " + step); });
  }

  std::vector<std::string> steps;
};

TEST_F(SceneTest, StepsRunInOrderOnceTheSceneIsBuiltAndOnlyOnActiveNodes) {
  Node& root = Build([&](Node& root) {
    Node& parent = root.AddChild("parent");
    // The child's probe is added before its parent's, yet the parent is expected first: the order
    // follows the tree and not the order of adding.
    AddProbe(parent.AddChild("child"));
    AddProbe(parent);
    AddProbe(root.AddChild("hidden")).GetNode().SetActive(false);
    EXPECT_TRUE(steps.empty());
  });
  EXPECT_THAT(steps, ElementsAre("parent create", "parent enable", "child create", "child enable", "parent start",
                                 "child start", "parent frame", "child frame", "parent late", "child late"));
  // The probe on the hidden node is left out of the search, as it is from the steps.
  EXPECT_EQ(root.FindAllBelow<Probe>().size(), 2u);

  steps.clear();
  // Disabling comes ahead of the frame's other steps, while the destroy step waits until after the
  // last "late".
  root.Child("parent/child").Destroy();
  driver.RunFrames();
  EXPECT_THAT(steps, ElementsAre("child disable", "parent fixed", "parent frame", "parent routine", "parent late",
                                 "child destroy"));
}

TEST_F(SceneTest, ANodeOrItsSceneCanGoFromInsideAnyOfItsOwnSteps) {
  for (const bool unload : {false, true}) {
    for (const std::string when : {"create", "enable", "start", "fixed", "frame", "routine", "late", "click"}) {
      SCOPED_TRACE(when);
      Ref<Node> doomed;
      int destroyed = 0;
      const auto report = [&](Probe& probe, const std::string& step) {
        destroyed += step == "destroy";
        // Destroying raises "disable", which asks for the same removal again from within it; the
        // destroy step must still come just once.
        if (step == when || step == "disable") unload ? Scenes::Unload("Test") : probe.GetNode().Destroy();
      };
      Build([&](Node& root) {
        const auto node = ui::Builder(root).Canvas("Canvas").Child("Doomed");
        doomed = node;
        Probe& probe = node.Add<Probe>(report);
        node.Add<ui::Button>().onClick.Subscribe(probe, [&] { report(probe, "click"); });
      });
      // Tapping drives the frames in which the other steps occur too, so one call serves all eight
      // moments.
      driver.TapAt({0, 0});
      EXPECT_FALSE(doomed);
      EXPECT_EQ(destroyed, 1);
      // The probe's callback refers to locals of this round, so the scene has to be gone before
      // they are.
      Scenes::Unload("Test");
      driver.RunFrames(2);
    }
  }
}

TEST_F(SceneTest, AHeldLoadStopsAtExactlyNineTenthsAndASingleLoadSparesKeptNodes) {
  Node& root = Build([](Node& root) { root.AddChild("Kept").KeepAcrossLoads(); });
  const Ref<Node> dropped = root.AddChild("Dropped");
  Scenes::Register("Next", [](Node&) {});
  const auto load = Scenes::LoadInBackground("Next");
  // Without permission to activate, the load waits at 0.9 and the old scene stays whole, however
  // many frames pass.
  load->allowActivation = false;
  driver.RunFrames(10);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(dropped);

  load->allowActivation = true;
  driver.RunFrames();
  EXPECT_TRUE(load->isDone && Scenes::IsLoaded("Next") && Scenes::FindNode("Kept"));
  EXPECT_FALSE(dropped);
}

struct Counter : Component {
  int count = 0;

  Routine Step() {
    co_await Seconds(0.5f);
    ++count;
  }
  Routine Run(int limit) {
    for (;;) {
      co_await Step();
      // The loop has no other way out: it stops its own routine by name, from within it.
      if (count == limit) StopRoutine("Run");
    }
  }
};

TEST_F(SceneTest, RoutinesNestFollowTheTimeScaleAndEndByNameOrWithTheirNode) {
  Counter& counter = Build([](Node& root) { root.AddChild("Counter").Add<Counter>(); }).Child(0).Get<Counter>();
  counter.StartRoutine(counter.Run(3), "Run");
  // Steps end at 0.5 s and 1 s, which makes two. With the time scale at 0 the later wait adds
  // none, and at 1 again five seconds would allow ten, but the limit ends it at 3.
  driver.Wait(1);
  EXPECT_EQ(counter.count, 2);

  Time::SetScale(0);
  driver.Wait(5);
  EXPECT_EQ(counter.count, 2);
  Time::SetScale(1);
  driver.Wait(5);
  EXPECT_EQ(counter.count, 3);

  // The count is already 3, so a limit of 0 is never met; only switching the node off can end this
  // routine, and switching it on does not bring it back.
  counter.StartRoutine(counter.Run(0), "Run");
  counter.GetNode().SetActive(false);
  counter.GetNode().SetActive(true);
  driver.Wait(1);
  EXPECT_EQ(counter.count, 3);
}

TEST_F(SceneTest, AnExceptionIsAFaultAndTheFrameGoesOn) {
  const auto build = [&](Node& root) {
    root.AddChild("Faulty").Add<Probe>([](Probe& probe, const std::string& step) {
      // Looking up a missing child throws inside the start step, which is before the sound node
      // has had its own start.
      if (step == "start") probe.GetNode().Child("Missing");
    });
    AddProbe(root.AddChild("sound"));
  };
  EXPECT_THAT([&] { Build(build); }, ThrowsMessage<DriveError>(HasSubstr("Faulty has no child \"Missing\"")));
  // The sound probe still got through its last step, so the fault was raised to the caller only
  // after the frame was complete.
  EXPECT_EQ(steps.back(), "sound late");
}

TEST_F(SceneTest, WhatMovesInFixedStepsIsDrawnMovingEvenly) {
  struct Mover : Component {
    // At 60 units a second, and one unit expected per drawn frame, the drawn position must advance
    // evenly even in frames where the number of fixed steps differs.
    void OnFixedStep() override { GetNode().SetPosition(GetNode().Position() + Vec2(60 * Time::Delta(), 0)); }
  };
  Node& node = Build([](Node& root) { root.AddChild("Mover").Add<Mover>(); }).Child(0);
  driver.RunFrames(2);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = node.DrawnTransform().origin.x;
    driver.RunFrames();
    EXPECT_NEAR(node.DrawnTransform().origin.x - before, 1, 0.001);
  }
}

TEST_F(SceneTest, DamagedPreferencesReadAsDefaultsAndCanBeWrittenAgain) {
  const std::string path = dataFolder.Path() + "/preferences.json";
  // The text breaks off inside a key. Nothing is rescued from it, not even the BGM of 0 before the
  // break, and the next write replaces the file with the new value alone.
  WriteFileSafely(path, R"({"BGM": 0, "Lang)");
  EXPECT_EQ(Preferences::GetInt("BGM", 1), 1);
  Preferences::SetInt("Language", 23);
  EXPECT_EQ(ReadFile(path), R"({"Language":23})");
}

}  // namespace
}  // namespace skewer
