#pragma once
// A CPU particle emitter. One emission cycle lasts `duration`; looping systems start the next
// cycle at once, others stop emitting and stay alive until their last particle dies. Particles
// are born from a shape, fly with their start speed under gravity and fade through colour and
// size over their life. The live count never exceeds `maxParticles`. Randomness comes from the
// system's own seeded generator, so a run with a fixed seed repeats exactly.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/particles/particle_curves.h"

namespace hp {

enum class SimulationSpace { Local, World };
enum class EmitterShapeType { Sphere, Cone, Box };
enum class StopBehavior { StopEmitting, StopEmittingAndClear };

struct EmitterShape {
  EmitterShapeType type = EmitterShapeType::Cone;
  /// Sphere and cone base radius.
  float radius = 0.5f;
  /// Cone half-angle in degrees; the cone opens along the object's local +Y.
  float angle = 25.0f;
  /// Box extents; box particles fly along local +Y.
  Vec3 boxSize{1, 1, 1};
  /// Sphere: born on the surface rather than inside.
  bool fromShell = false;
};

struct ParticleBurst {
  /// Seconds into the emission cycle.
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
};

struct Particle {
  Vec3 position{0};  // in the simulation space
  Vec3 velocity{0};
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  Color startColor;
};

/// What the renderer draws for one particle: a camera-facing square.
struct ParticleBillboard {
  Vec3 position{0};  // world space
  float size = 1;
  Color color;
};

class ParticleSystem : public Component {
 public:
  // Main settings.
  float duration = 1.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0;
  RandomRange startLifetime{1.0f};
  RandomRange startSpeed{5.0f};
  RandomRange startSize{0.5f};
  Color startColor = Color::white();
  /// Multiplies the world's gravity (9.81 down).
  float gravityModifier = 0;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  /// Emission pauses while this many particles live.
  int maxParticles = 1000;
  bool useUnscaledTime = false;
  /// 0 draws a seed from the world's particle seed stream; read at the first emission.
  std::uint64_t randomSeed = 0;

  // Emission.
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  EmitterShape shape;

  // Over the particle's life.
  ColorGradient colorOverLifetime;
  FloatCurve sizeOverLifetime;
  /// Additive blending in the renderer (glows, fire) instead of alpha blending.
  bool additive = false;

  /// Starts the emission cycle from its beginning (live particles stay; see clear()).
  void play();
  void stop(StopBehavior behavior = StopBehavior::StopEmitting);
  /// Removes every live particle at once; playing continues.
  void clear();
  /// Emits `count` particles now, whether playing or not (within the bound).
  void emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  /// Playing, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  std::size_t particleCount() const { return particles_.size(); }
  /// Seconds into the current emission cycle (negative during the start delay).
  float time() const { return cycleTime_; }

  const std::vector<Particle>& particles() const { return particles_; }
  /// Appends this system's particles, placed in world space with their current size and colour.
  void collectBillboards(std::vector<ParticleBillboard>& out) const;

  /// Advances by `deltaTime` seconds; the frame calls it for every live system.
  void simulate(float deltaTime);

  void onEnable() override;
  void onDisable() override;

 private:
  void spawn(int count);
  int bound() const;

  std::vector<Particle> particles_;
  Rng rng_;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  bool playing_ = false;
  bool seeded_ = false;
};

}  // namespace hp
