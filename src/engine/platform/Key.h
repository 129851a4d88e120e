#pragma once

#include <optional>
#include <string>

namespace Ovyn {

/// A key by its place on the keyboard (its USB usage number), so that W A S D work under an Arabic layout too.
/// A phone's back button is `Escape`, and the number pad's enter key is `Return`.
enum class Key {
    // clang-format off
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space,
    Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    LeftControl = 224, LeftShift, LeftAlt, LeftSystem, RightControl, RightShift, RightAlt, RightSystem,
    // clang-format on
};

/// The key of a name such as "W", "Space" or "Left Shift".
std::optional<Key> FindKey(const std::string& name);

}  // namespace Ovyn
