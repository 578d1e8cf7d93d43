#pragma once

#include <optional>
#include <vector>

#include "base/curve.h"
#include "base/gradient.h"
#include "platform/graphics/renderer.h"

namespace skewer {

// One number, or two between which each particle draws its own.
struct Between {
  float from;
  float to;

  constexpr Between(float only = 0) : from(only), to(only) {}
  constexpr Between(float low, float high) : from(low), to(high) {}
};

// Where around the node particles appear, and which way they set off. Angles are degrees from the node's right.
struct EmitterShape {
  // In all directions.
  static EmitterShape Point() { return {}; }
  // Anywhere inside, outwards.
  static EmitterShape Circle(float radius) { return {.radius = {0, radius}}; }
  // On the rim, outwards; a negative speed draws them in.
  static EmitterShape Ring(float radius) { return {.radius = radius}; }
  // Anywhere inside, all one way.
  static EmitterShape Box(Vec2 size, float angle) { return {.box = size, .angle = angle}; }
  // In a fan `spread` degrees wide.
  static EmitterShape Cone(float angle, float spread) { return {.angle = {angle - spread / 2, angle + spread / 2}}; }

  Vec2 box{0};
  Between radius = 0;
  Between angle{0, 360};
};

// Local particles move with their node. World particles stay behind, and fall the same way however it is turned.
enum class ParticleSpace { Local, World };

// Lengths are in the node's own units, so layout pixels under a canvas.
//
//   node.Add<ParticleSystem>(ParticleSettings{
//       .sprite = Sprites::Get("sparkle"), .bursts = {{.count = 12}}, .life = {0.3f, 0.6f}, .speed = {4, 9}});
struct ParticleSettings {
  struct Burst {
    float time = 0;
    int count = 0;
  };

  const Sprite* sprite = nullptr;
  Blend blend = Blend::Normal;

  // Otherwise it waits for Play.
  bool playOnEnable = false;
  bool loop = false;
  // How long it emits; with `loop`, how often the bursts repeat.
  float duration = 1;
  // Particles a second.
  float rate = 0;
  std::vector<Burst> bursts;
  EmitterShape shape;
  ParticleSpace space = ParticleSpace::Local;

  Between life = 1;
  Between speed = 0;
  Vec2 gravity{0};
  // How quickly speed dies away: at 1, about a third is left after a second.
  float drag = 0;
  Between rotation = 0;
  // Degrees a second.
  Between spin = 0;
  // Turns the sprite's right along its flight, for streaks.
  bool alignToVelocity = false;

  // The sprite's width.
  Between size = 1;
  // The curves and the gradient run from birth at 0 to death at 1, and multiply. Empty ones change nothing.
  Curve sizeOverLife;
  Color color = Color::White();
  // Where given, each particle starts with a colour between `color` and this.
  std::optional<Color> otherColor;
  Gradient colorOverLife;
  Curve alphaOverLife{{0.6f, 1}, {1, 0}};

  float simulationSpeed = 1;
  // Goes on while the game's time stands still.
  bool realTime = false;
};

// Emits and draws particles. Disabling it, or its node, stops and clears it.
class ParticleSystem : public Renderer {
 public:
  // Beyond this many alive, no more are emitted.
  static constexpr int kMostParticles = 1000;

  // May be changed at any time.
  ParticleSettings settings;

  explicit ParticleSystem(ParticleSettings startSettings = {}, int order = 0);

  // Starts emitting from the beginning, unless it is emitting already.
  void Play();
  // Stops emitting; the particles live out their lives.
  void Stop() { m_emitting = false; }
  void Clear() { m_particles.clear(); }
  // Stop, Clear and Play.
  void Restart();

  // Emitting, or with particles alive.
  bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }

  void Draw(DrawList& list) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    Color color;
    float life;
    float age = 0;
  };

  void Advance(Particle& particle, float seconds, float speedKept) const;
  void EmitDue(float seconds);
  void EmitBursts(float from, float to, const Affine& emitter);
  void Emit(const Affine& emitter, float age);

  std::vector<Particle> m_particles;
  bool m_emitting = false;
  float m_time = 0;
  // The part of a particle that the rate has earned so far.
  float m_owed = 0;
  std::optional<Vec2> m_lastOrigin;
};

}  // namespace skewer
