/*
 * Checks how many particles a system emits, when they vanish and where they are drawn. `Start`
 * adds a system that plays at once, the driver advances time, and the tests read the particle
 * count or the sprites that `DrawnSprites` collects.
 */
#include "platform/particles.h"

#include "platform/drawn_sprites.h"
#include "platform/random.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

class ParticlesTest : public EngineTest {
 protected:
  Node& root = Build([](Node&) {});

  ParticleSystem& Start(ParticleSettings settings) {
    // Set here for every test, replacing whatever the caller gave for these two.
    settings.sprite = Sprites::Get("circle");
    settings.playOnEnable = true;
    return root.AddChild("Particles").Add<ParticleSystem>(std::move(settings));
  }
};

TEST_F(ParticlesTest, EmitsByRateAndBurstsForItsDuration) {
  struct Case {
    ParticleSystem& system;
    int count;
  };
  // Counts at 2.5 s with cycles of one second. Looping at 10.1 gives 25, and 50 at double speed.
  // The looped bursts fall at 0, 0.7, 1, 1.7 and 2: 5 + 2 + 5 + 2 + 5 = 19. In the last case all
  // have died.
  const Case cases[] = {
      {Start({.rate = 10.5f, .life = 99}), 10},
      {Start({.rate = 500.5f, .life = 99}), 500},
      {Start({.loop = true, .rate = 10.1f, .life = 99}), 25},
      {Start({.loop = true, .rate = 10.1f, .life = 99, .simulationSpeed = 2}), 50},
      {Start({.bursts = {{0, 5}, {0.7f, 2}}, .life = 99}), 7},
      {Start({.loop = true, .bursts = {{0, 5}, {0.7f, 2}}, .life = 99}), 19},
      {Start({.bursts = {{0, 5000}}, .life = 99}), ParticleSystem::kMostParticles},
      {Start({.rate = 10, .life = 1}), 0},
  };
  // A copy, so drawing from it later shows what the game's stream should give next.
  RandomStream game = Random::Stream();
  driver.Wait(2.5f);
  for (const Case& each : cases) {
    EXPECT_EQ(each.system.ParticleCount(), each.count) << &each - cases;
    // A system that no longer emits still counts as playing while particles live.
    EXPECT_EQ(each.system.IsPlaying(), each.count > 0) << &each - cases;
  }
  EXPECT_EQ(Random::Stream().Next(), game.Next()) << "particles must not use up the game's chance";
}

TEST_F(ParticlesTest, StopLetsParticlesLiveWhileRestartAndHidingClearThem) {
  ParticleSystem& system = Start({.loop = true, .duration = 9, .bursts = {{0, 3}}});
  driver.Wait(0.2f);
  // Does nothing while the system plays, but after a `Stop` it begins anew and adds a second burst
  // of 3 to the living.
  system.Play();
  driver.Wait(0.2f);
  EXPECT_EQ(system.ParticleCount(), 3);
  system.Stop();
  system.Play();
  driver.RunFrames();
  EXPECT_EQ(system.ParticleCount(), 6);
  system.Restart();
  driver.RunFrames();
  system.Stop();
  driver.Wait(0.5f);
  EXPECT_EQ(system.ParticleCount(), 3);

  system.GetNode().SetActive(false);
  EXPECT_FALSE(system.IsPlaying());
  system.GetNode().SetActive(true);
  // Shown again, the system plays from its start, but stopped game time emits nothing until it
  // follows real time.
  Time::SetScale(0);
  driver.RunFrames();
  EXPECT_EQ(system.ParticleCount(), 0);
  system.settings.realTime = true;
  driver.RunFrames();
  EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticlesTest, AParticleFliesGrowsAndFadesWithOrWithoutItsNode) {
  for (const ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
    ParticleSystem& system = Start({.bursts = {{0, 1}},
                                    .shape = EmitterShape::Cone(0, 0),
                                    .space = space,
                                    .life = 2,
                                    .speed = 3,
                                    .gravity = {0, -2},
                                    .size = 2,
                                    .sizeOverLife = {{0, 1}, {1, 3}},
                                    .color = Color::Hex(0xFFFF00),
                                    .colorOverLife = {{0, Color::White()}, {1, Color::Hex(0xFF00FF)}}});
    system.GetNode().SetPosition({10, 0});
    driver.RunFrames();
    // The particle was born at x = 10. Local ones move along with the node, world ones do not.
    system.GetNode().SetPosition({20, 0});
    driver.Wait(1);

    const DrawnSprite drawn = DrawnSprites(system, 1 / kPixelsPerUnit).at(0);
    // After 1 s it has flown 3 along x and fallen 2 / 2 = 1, so x is 20 + 3 or 10 + 3.
    EXPECT_LT(Distance(drawn.bounds.Centre(), {space == ParticleSpace::Local ? 23 : 13, -1}), 0.05f);
    // Half its life is over, so the growth is 2 and the size 2 * 2. The tint's green is halfway
    // from 255 to 0.
    EXPECT_NEAR(drawn.bounds.Size().x, 4, 0.05);
    EXPECT_THAT(drawn.color, testing::ElementsAre(255, testing::AnyOf(127, 128), 0, 255));
  }
}

TEST_F(ParticlesTest, AFastEmitterLeavesAnEvenTrail) {
  ParticleSystem& system = Start({.rate = 600, .space = ParticleSpace::World});
  driver.RunFrames();
  // Drops the particles emitted before the emitter moved.
  system.Clear();
  for (const float x : {10.0f, 20.0f}) {
    system.GetNode().SetPosition({x, 0});
    driver.RunFrames();
  }
  const auto drawn = DrawnSprites(system);
  ASSERT_GT(drawn.size(), 15u);
  // Ten particles share each step of 10 units, so neighbours lie 1 apart, also where two frames
  // meet.
  for (std::size_t i = 1; i < drawn.size(); ++i)
    EXPECT_NEAR(drawn[i].bounds.min.x - drawn[i - 1].bounds.min.x, 1, 0.01);
}

}  // namespace
}  // namespace skewer
