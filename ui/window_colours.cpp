/*
 * Builds a palette from a constant table with one row per colour role. WindowColours spreads a
 * row's two colours over Qt's three colour groups, the first to Active and Inactive, the second to
 * Disabled. The row count is checked against NColorRoles at compile time, which is why the Accent
 * row depends on the Qt version.
 */
#include "ui/window_colours.h"

#include <QColor>
#include <iterator>

namespace solveur {
namespace {

// Rows name their role, so their order is free, but the size check only counts them: a role must
// not appear twice.
struct RoleColours {
  QPalette::ColorRole role;
  QRgb shown;     // in an active or an inactive window
  QRgb disabled;  // on a disabled control
};

// clang-format off
constexpr RoleColours kRoles[] = {
    {QPalette::WindowText,      0xff000000, 0xffbebebe},
    {QPalette::Button,          0xffefefef, 0xffefefef},
    {QPalette::Light,           0xffffffff, 0xffffffff},
    {QPalette::Midlight,        0xffcacaca, 0xffcacaca},
    {QPalette::Dark,            0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid,             0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text,            0xff000000, 0xffbebebe},
    {QPalette::BrightText,      0xffffffff, 0xffffffff},
    {QPalette::ButtonText,      0xff000000, 0xffbebebe},
    {QPalette::Base,            0xffffffff, 0xffefefef},
    {QPalette::Window,          0xffefefef, 0xffefefef},
    {QPalette::Shadow,          0xff767676, 0xffb1b1b1},
    {QPalette::Highlight,       0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link,            0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited,     0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase,   0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole,          0xff000000, 0xff000000},
    {QPalette::ToolTipBase,     0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText,     0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent,          0xff308cc6, 0xff919191},
#endif
};
// clang-format on
static_assert(std::size(kRoles) == QPalette::NColorRoles, "every role has its colours");

}  // namespace

QPalette WindowColours() {
  // Every role set, so that none is resolved against the theme's palette.
  QPalette colours;
  for (const RoleColours& role : kRoles) {
    // fromRgba keeps the alpha byte, which QColor's QRgb constructor ignores: PlaceholderText,
    // 0x80000000, stays half-transparent black instead of turning opaque.
    const QColor shown = QColor::fromRgba(role.shown), disabled = QColor::fromRgba(role.disabled);
    colours.setColor(QPalette::Active, role.role, shown);
    // Same colour as Active, so losing the focus changes nothing.
    colours.setColor(QPalette::Inactive, role.role, shown);
    colours.setColor(QPalette::Disabled, role.role, disabled);
  }
  return colours;
}

}  // namespace solveur
