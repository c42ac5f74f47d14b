// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace vorpex::ui::testing {

// What the X server holds for a window, read as any other client would read it.
class X11Properties {
  public:
    // False where the platform is not X11.
    static bool Available();

    // The names in an atom-list property (_NET_WM_ALLOWED_ACTIONS), empty if unset.
    static QStringList Atoms(const QWidget& window, const char* property);
    // The 32-bit values of a property (_MOTIF_WM_HINTS), empty if unset.
    static std::vector<std::uint32_t> Cardinals(const QWidget& window, const char* property);
    // Where the X server has the window's top-left corner on the screen, which can be a
    // few pixels from where Qt thinks it is until the window manager has settled it.
    static QPoint ScreenPosition(const QWidget& window);
    // The size the X server has for the window, which is what Qt thinks only once Qt has
    // heard every answer of the window manager.
    static QSize ServerSize(const QWidget& window);
    // The window manager's name for itself (_NET_WM_NAME of its check window).
    static QString WindowManager();
};

}  // namespace vorpex::ui::testing
