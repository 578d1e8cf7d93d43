/*
 * Checks that a pool lends only what it made beforehand, and gives null for an unknown name or
 * when all is lent out. Crumb notes the calls it gets in a string, so the test can read them back.
 */
#include "framework/dormant/object_pool_manager.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

struct Crumb final : ManagedObject {
  void InitObject() override { history += "made"; }
  void ResetObject() override {}
  void ReleaseObject() override { history += ", returned"; }

  std::string history;
};

using ObjectPool = EngineTest;

TEST_F(ObjectPool, LendsWhatItMadeAndTakesItBack) {
  auto& pool = Build([](Node& root) { root.Add<ObjectPoolManager>(); }).Get<ObjectPoolManager>();
  pool.m_ListPrefabs = {
      {"Crumb", [](Node& parent) -> Node& { return parent.AddChild("Crumb").Add<Crumb>().GetNode(); }}};
  pool.m_iStartCreatCount = 2;
  pool.CreatManagedObject();
  EXPECT_FALSE(pool.GetObject<Crumb>("Loaf"));

  const Ref<Crumb> first = pool.GetObject<Crumb>("Crumb");
  pool.ReturnObject(first);
  EXPECT_EQ(first->history, "made, returned");
  // A returned object queues behind those still waiting: with two made, the other one comes first,
  // then this one, then nothing.
  EXPECT_NE(pool.GetObject<Crumb>("Crumb"), first);
  EXPECT_EQ(pool.GetObject<Crumb>("Crumb"), first);
  EXPECT_FALSE(pool.GetObject<Crumb>("Crumb"));
}

}  // namespace
}  // namespace skewer
