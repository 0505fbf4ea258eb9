#pragma once
// The keys the game reads, with the names replay timelines use for them.
#include <optional>
#include <string_view>

namespace hp {

// clang-format off
enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Space, Escape, Return, Tab, Backspace,
  LeftShift, RightShift, LeftControl, RightControl,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count,
  Enter = Return,
};
// clang-format on

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

/// The timeline name of a key: "W", "0", "UpArrow", "Space", "Return", "F1" ...
std::string_view keyName(KeyCode key);
/// The key of a timeline name. Case does not matter; "Enter", "Esc", "Up", "Down", "Left" and
/// "Right" are accepted as well. Empty for an unknown name (and for "None").
std::optional<KeyCode> parseKeyName(std::string_view name);

}  // namespace hp
