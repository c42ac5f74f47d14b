// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QObject>
#include <QtGlobal>

namespace vorpex::testing {

// The control of the given type and object name under root. A missing one ends the
// test program: it is a broken window, and this may run inside a dialog's event loop.
template <typename Widget>
Widget& Find(const QObject& root, const char* name) {
    auto* widget = root.findChild<Widget*>(QLatin1String(name));
    if (widget == nullptr) qFatal("no control %s", name);
    return *widget;
}

}  // namespace vorpex::testing
