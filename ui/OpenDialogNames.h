// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>

namespace vorpex::ui {

// How the open dialog shows a folder entry's name: a name that is not UTF-8 outside
// Windows is most likely Windows-1251 (an old archive's test), and is shown so.
QString ShownName(const std::filesystem::path& name);

// A typed name as the system's own dialogs read it: "~" at its start is the home folder
// outside Windows.
QString ExpandTypedName(const QString& typed);

}  // namespace vorpex::ui
