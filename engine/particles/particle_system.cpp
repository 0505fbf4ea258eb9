/*
 * Spawns, ages, moves and lists the particles of one emitter. While enabled it is registered with
 * the world's registry, which calls simulate: the living move first, then the emission cycle
 * spawns from the rate and the bursts. Births from emit and simulate alike go through spawn, which
 * holds the cap. The cycle clock and the fraction of a particle still owed carry over between
 * steps.
 */
#include "engine/particles/particle_system.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/particles/particle_registry.h"

namespace hp {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kTau = 6.28318530718f;

// Uniform over the unit sphere, because slices of equal height have equal area. The max keeps
// rounding from putting a negative under the root.
Vec3 randomDirection(Rng& rng) {
  const float z = rng.range(-1.0f, 1.0f);
  const float phi = rng.range(0.0f, kTau);
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

}  // namespace

int ParticleSystem::bound() const { return std::max(maxParticles, 0); }

bool ParticleSystem::isEmitting() const { return playing_ && (loop || cycleTime_ < duration); }

void ParticleSystem::onEnable() {
  gameObject().world().get<ParticleRegistry>().add(*this);
  if (playOnAwake) play();
}

void ParticleSystem::onDisable() { gameObject().world().get<ParticleRegistry>().remove(*this); }

void ParticleSystem::play() {
  playing_ = true;
  // A delay of 2 starts the clock at -2; simulate emits nothing until it passes 0.
  cycleTime_ = -std::max(startDelay, 0.0f);
  emitDebt_ = 0;
}

void ParticleSystem::stop(StopBehavior behavior) {
  playing_ = false;
  if (behavior == StopBehavior::StopEmittingAndClear) clear();
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) { spawn(count); }

void ParticleSystem::spawn(int count) {
  const int room = bound() - int(particles_.size());
  // Room is negative when maxParticles was lowered below the live count. Births over the cap are
  // dropped, not owed.
  count = std::min(count, room);
  if (count <= 0) return;
  if (!seeded_) {
    // Seeded on first use, so a seed set right after the component was added still counts.
    rng_.reseed(randomSeed != 0 ? randomSeed : gameObject().world().get<ParticleRegistry>().nextSeed());
    seeded_ = true;
  }
  const Mat4 toWorld = transform().localToWorldMatrix();
  const Quat worldRotation = transform().rotation();
  for (int i = 0; i < count; ++i) {
    Vec3 position{0};
    Vec3 direction = axes::up;
    switch (shape.type) {
      case EmitterShapeType::Sphere: {
        direction = randomDirection(rng_);
        // The cube root spreads points evenly through the volume: a draw of 0.125 gives half the
        // radius, and that inner ball holds an eighth of the volume.
        const float r = shape.fromShell ? 1.0f : std::cbrt(rng_.value());
        position = direction * (shape.radius * r);
        break;
      }
      case EmitterShapeType::Cone: {
        // Uniform over the base disc; the further out, the more the direction leans outwards.
        const float u = std::sqrt(rng_.value());
        const float phi = rng_.range(0.0f, kTau);
        const Vec3 outward{std::cos(phi), 0, std::sin(phi)};
        position = outward * (shape.radius * u);
        // With angle 30, a particle halfway out leans 15 degrees. At radius 0 all start at the
        // centre, so the lean gets a draw of its own.
        const float lean =
            glm::radians(std::clamp(shape.angle, 0.0f, 90.0f)) * (shape.radius > 0 ? u : std::sqrt(rng_.value()));
        direction = axes::up * std::cos(lean) + outward * std::sin(lean);
        break;
      }
      case EmitterShapeType::Box:
        position = Vec3(rng_.range(-0.5f, 0.5f), rng_.range(-0.5f, 0.5f), rng_.range(-0.5f, 0.5f)) * shape.boxSize;
        break;
    }
    Particle p;
    const float speed = startSpeed.draw(rng_);
    // The floor keeps age / lifetime finite in collectBillboards.
    p.lifetime = std::max(startLifetime.draw(rng_), 1e-3f);
    p.startSize = std::max(startSize.draw(rng_), 0.0f);
    p.startColor = startColor;
    // World particles are placed once, at birth, and no longer follow the emitter; local ones are
    // transformed each time they are listed.
    if (simulationSpace == SimulationSpace::World) {
      p.position = Vec3(toWorld * Vec4(position, 1.0f));
      p.velocity = worldRotation * direction * speed;
    } else {
      p.position = position;
      p.velocity = direction * speed;
    }
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float deltaTime) {
  if (deltaTime <= 0) return;
  // Age and move the living first, so particles born this step start at their birthplace.
  Vec3 gravity = Vec3(0, -kGravity * gravityModifier, 0);
  // Local velocities need gravity in the emitter's frame, so that a tilted emitter's particles
  // still fall towards world down.
  if (simulationSpace == SimulationSpace::Local) gravity = transform().inverseTransformDirection(gravity);
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += deltaTime;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so that one is aged too. Order is not
      // kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
    ++i;
  }

  // A stopped system gets this far, so its living particles still move and die.
  if (!playing_) return;
  float from = cycleTime_;
  float to = cycleTime_ + deltaTime;
  // The floor keeps a zero duration from making a cycle the loop could never advance through.
  const float cycle = std::max(duration, 1e-3f);
  // One pass per emission cycle the step touches (a long step may cross several).
  for (int guard = 0; guard < 64; ++guard) {
    const float end = std::min(to, cycle);
    const float start = std::max(from, 0.0f);
    if (end > start) {
      emitDebt_ += rateOverTime * (end - start);
      // At rate 10 a step of 0.25 owes 2.5: two are born and 0.5 is kept, so the next such step
      // bears three.
      const int whole = int(emitDebt_);
      emitDebt_ -= float(whole);
      spawn(whole);
    }
    for (const auto& burst : bursts) {
      for (int k = 0; k < std::max(burst.cycles, 1); ++k) {
        const float at = burst.time + float(k) * std::max(burst.interval, 0.0f);
        // The start is included and the end is not, so a burst exactly on a step boundary fires
        // once, in the later step. Bursts at or past the cycle's end never fire.
        if (at >= std::max(from, 0.0f) && at < end && at < cycle) spawn(burst.count);
      }
    }
    if (to < cycle) break;
    if (!loop) {
      // Past the cycle: no more emission; the system ends once its last particle dies.
      cycleTime_ = to;
      if (particles_.empty()) playing_ = false;
      return;
    }
    // With a cycle of 5, a step from 4.9 to 5.2 covers 4.9 to 5 first, then 0 to 0.2 of the next
    // cycle.
    from -= cycle;
    to -= cycle;
    from = std::max(from, 0.0f);
  }
  cycleTime_ = to;
}

void ParticleSystem::collectBillboards(std::vector<ParticleBillboard>& out) const {
  const Mat4 toWorld = transform().localToWorldMatrix();
  for (const Particle& p : particles_) {
    // Stays below 1, since simulate removes a particle once its age reaches its lifetime.
    const float t = p.age / p.lifetime;
    const Color tint = colorOverLifetime.evaluate(t);
    ParticleBillboard b;
    b.position = simulationSpace == SimulationSpace::World ? p.position : Vec3(toWorld * Vec4(p.position, 1.0f));
    b.size = p.startSize * sizeOverLifetime.evaluate(t);
    b.color = {p.startColor.r * tint.r, p.startColor.g * tint.g, p.startColor.b * tint.b, p.startColor.a * tint.a};
    out.push_back(b);
  }
}

}  // namespace hp
