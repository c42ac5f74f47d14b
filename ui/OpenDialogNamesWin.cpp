// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/NativePath.h"
#include "ui/OpenDialogNames.h"

namespace vorpex::ui {

// Names convert directly and typed text comes back unchanged, so "~" stays an ordinary character.
QString ShownName(const std::filesystem::path& name) {
    return platform::FromNativePath(name);
}

QString ExpandTypedName(const QString& typed) {
    return typed;
}

}  // namespace vorpex::ui
