#pragma once
// The ride's per-frame rules (points per held frame, the share of its distance a rotation speed
// closes each frame, the turn the counter sums, the track motor's steps along the ramp) were tuned
// at 60 frames a second. A longer frame (30 a second with the low graphics) stands for as many
// 60 fps frames, and the ride runs it as that many steps, so a jump rides and scores the same at
// either rate.
namespace hp::ride_clock {

inline constexpr double kReferenceFrameRate = 60;
inline constexpr int kMaxSteps = 20;

/// How many 1/60 s frames this frame's time stands for (1 at 60 fps, 2 at 30); not whole at odd
/// rates.
double referenceFrames();
/// The same as a whole number of steps, at least 1.
int referenceSteps();

}  // namespace hp::ride_clock
