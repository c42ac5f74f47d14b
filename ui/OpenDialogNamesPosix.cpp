// SPDX-License-Identifier: GPL-3.0-or-later
#include <QByteArrayView>
#include <QDir>
#include <string>

#include "platform/files/NativePath.h"
#include "ui/Cp1251.h"
#include "ui/OpenDialogNames.h"

namespace vorpex::ui {

// Decides by a name's raw bytes: valid UTF-8, plain ASCII included, converts as a native path, and
// the rest goes through the Windows-1251 table.
QString ShownName(const std::filesystem::path& name) {
    const std::string& bytes = name.native();
    if (!QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8()) {
        return FromCp1251(bytes);
    }
    return platform::FromNativePath(name);
}

QString ExpandTypedName(const QString& typed) {
    // "~/a.tst" keeps its slash after the home path; "~name" stays as typed.
    if (typed == u"~" || typed.startsWith(u"~/")) return QDir::homePath() + typed.sliced(1);
    return typed;
}

}  // namespace vorpex::ui
