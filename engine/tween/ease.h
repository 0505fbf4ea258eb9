#pragma once
// Easing curves: map a tween's linear progress 0..1 to the eased progress its value follows.
#include <optional>
#include <string_view>

namespace hp {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutBounce,
};

/// What a tween uses when nobody picks an ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for linear progress `t`; `t` is clamped to 0..1 first.
float evaluateEase(Ease ease, float t);

std::string_view easeName(Ease ease);
/// The ease of that name ("OutQuad"), or nothing for an unknown one.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace hp
