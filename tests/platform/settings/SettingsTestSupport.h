// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <string>

#include "app/WindowPlacement.h"
#include "platform/settings/RegIniFile.h"

namespace vorpex::testing {

// Gives the settings tests the section's full path as the file spells it, root key included, and a
// way to load a stored placement into a plain record.
inline constexpr char kSectionKey[] = "HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex";

// The result owns its bytes, so constData() on the temporary lasts just for the full expression it
// is used in.
inline QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

struct Window : app::PlacementTarget {
    int width = 0, height = 0;
    bool maximised = false;
    void SetOuterWidth(int w) override { width = w; }
    void SetOuterHeight(int h) override { height = h; }
    void Maximise() override { maximised = true; }
};

inline Window Restore(platform::RegIniFile& settings) {
    Window window;
    app::RestorePlacement(settings, window);
    return window;
}

}  // namespace vorpex::testing
