// The key codes that the window's key-down event receives.
#pragma once

namespace solveur {

// The window system's virtual-key codes, as the key table of the coefficient
// fields names them.
namespace vk {
inline constexpr int kReturn = 13;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
}  // namespace vk

// The virtual-key code of a Qt key (Qt::Key), or 0 for a key that has none
// (punctuation and letters beyond A to Z, whose codes depend on the layout).
int VirtualKeyCode(int qtKey);

}  // namespace solveur
