/*
 * Ages, emits and draws the sprites of one particle effect. OnAnimate moves the living particles
 * first, then lets EmitDue create those that fell due within the frame, and last drops the ones
 * whose age has reached their life. EmitDue carries the time, the owed fraction and the last
 * origin from frame to frame, and Play starts them afresh. Draw changes no particle: it works out
 * size, turn and colour from the age.
 */
#include "platform/graphics/draw_list.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/scene/node.h"
#include "platform/time.h"

namespace skewer {
namespace {

float Pick(Between range) {
  return range.from == range.to ? range.from : Random::Cosmetic().Range(range.from, range.to);
}

float Factor(const Curve& curve, float time) { return curve.IsEmpty() ? 1 : curve.Evaluate(time); }

// A node that moves in fixed steps is drawn a little behind where it is, and its trail must start there too.
Affine DrawnWorldTransform(const Node& node) {
  return node.Parent() ? DrawnWorldTransform(*node.Parent()) * node.DrawnTransform() : node.DrawnTransform();
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings startSettings, int order) : settings(std::move(startSettings)) {
  sortingOrder = order;
}

void ParticleSystem::Play() {
  if (std::exchange(m_emitting, true)) return;
  m_time = 0;
  m_owed = 0;
  // Else a system that moved while it was stopped would lay its first particles along the way from
  // its old place.
  m_lastOrigin.reset();
}

void ParticleSystem::Restart() {
  Stop();
  Clear();
  Play();
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnAnimate() {
  if (!IsPlaying()) return;
  const float seconds = (settings.realTime ? Time::RealDelta() : Time::Delta()) * settings.simulationSpeed;
  if (seconds <= 0) return;

  // An exponential, so the drag comes out alike however the time is cut into frames: a drag of 2
  // keeps about 0.37 of the speed after half a second.
  const float speedKept = std::exp(-settings.drag * seconds);
  for (Particle& particle : m_particles) Advance(particle, seconds, speedKept);
  if (m_emitting) EmitDue(seconds);
  // After emitting, because a newborn may have outlived its life already. What is left has a life
  // above its age, so Draw does not divide by 0.
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Advance(Particle& particle, float seconds, float speedKept) const {
  particle.velocity = particle.velocity * speedKept + settings.gravity * seconds;
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
  particle.age += seconds;
}

void ParticleSystem::EmitDue(float seconds) {
  const Affine emitter = settings.space == ParticleSpace::World ? DrawnWorldTransform(GetNode()) : Affine();
  const Vec2 lastOrigin = std::exchange(m_lastOrigin, emitter.origin).value_or(emitter.origin);

  // Each is born at its own moment within the frame, so a fast emitter leaves a line rather than clumps.
  const float emitting = settings.loop ? seconds : std::min(seconds, settings.duration - m_time);
  // The fraction below 1 is carried over. At a rate of 10 and a looping frame of 0.25 s, 0 owed
  // becomes 2.5: two are born, aged 0.15 and 0.05 s, and 0.5 stays owed.
  for (m_owed += settings.rate * emitting; m_owed >= 1; --m_owed) {
    const float age = (m_owed - 1) / settings.rate + seconds - emitting;
    Emit({emitter.x, emitter.y, Lerp(emitter.origin, lastOrigin, age / seconds)}, age);
  }

  // The end is left out, so a burst on the border of two frames fires once. With a duration of 1,
  // a looping frame from 0.9 to 1.1 wraps to 0.1, and the second call covers 0 to 0.1.
  EmitBursts(m_time, m_time + seconds, emitter);
  m_time += seconds;
  if (m_time < settings.duration) return;
  m_emitting = settings.loop;
  if (settings.loop && settings.duration > 0) {
    m_time = std::fmod(m_time, settings.duration);
    EmitBursts(0, m_time, emitter);
  }
}

void ParticleSystem::EmitBursts(float from, float to, const Affine& emitter) {
  for (const ParticleSettings::Burst& burst : settings.bursts) {
    if (burst.time < from || burst.time >= to) continue;
    for (int i = 0; i < burst.count; ++i) Emit(emitter, 0);
  }
}

void ParticleSystem::Emit(const Affine& emitter, float age) {
  if (ParticleCount() >= kMostParticles) return;
  const EmitterShape& shape = settings.shape;
  const Vec2 direction = Direction(Pick(shape.angle));
  // Drawn by area, or a circle would crowd its middle.
  const float radius = std::sqrt(Pick({shape.radius.from * shape.radius.from, shape.radius.to * shape.radius.to}));
  const Vec2 inBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};

  Particle particle{
      .position = emitter * (inBox * shape.box + direction * radius),
      .velocity = emitter.Vector(direction * Pick(settings.speed)),
      .rotation = Pick(settings.rotation),
      .spin = Pick(settings.spin),
      .size = Pick(settings.size) * Length(emitter.x),
      .color = settings.otherColor ? Lerp(settings.color, *settings.otherColor, Pick({0, 1})) : settings.color,
      .life = Pick(settings.life),
  };
  // OnAnimate has already moved the others, so a newborn catches up on its own age here.
  Advance(particle, age, std::exp(-settings.drag * age));
  m_particles.push_back(particle);
}

void ParticleSystem::Draw(DrawList& list) const {
  if (!settings.sprite) return;
  if (settings.space == ParticleSpace::World) list.state.transform = Affine();
  if (settings.blend != Blend::Normal) list.state.blend = settings.blend;

  // Makes the sprite as wide as the particle's size: 64 pixels at 0.01 units are 0.64 wide, so a
  // size of 0.32 gives a scale of 0.5.
  const float spriteWidth = settings.sprite->size.x * list.state.unitsPerPixel;
  for (const Particle& particle : m_particles) {
    const float t = particle.age / particle.life;
    const float scale = particle.size * Factor(settings.sizeOverLife, t) / spriteWidth;
    const float rotation = particle.rotation + (settings.alignToVelocity ? AngleOf(particle.velocity) : 0);
    Color color = particle.color * settings.colorOverLife.Evaluate(t);
    color.a *= Factor(settings.alphaOverLife, t);
    list.Add(*settings.sprite, Affine::From(particle.position, rotation, Vec2(scale)), color);
  }
}

}  // namespace skewer
