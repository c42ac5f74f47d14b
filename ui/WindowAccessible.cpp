// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace vorpex::ui {

namespace {

// Makes chosen widgets appear to accessibility tools as windows: MakeAccessibleWindow marks a
// widget with this property, and WindowFactory answers only for marked widgets.
const char* const kWindowProperty = "vorpexAccessibleWindow";

QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
    // Returning null leaves the object to Qt's other factories.
    if (!object->isWidgetType() || !object->property(kWindowProperty).toBool()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void MakeAccessibleWindow(QWidget& window) {
    // A static initialiser runs once, so later calls don't install the factory again; the comma
    // expression supplies the value true.
    static const bool installed = (QAccessible::installFactory(WindowFactory), true);
    (void)installed;
    window.setProperty(kWindowProperty, true);
}

}  // namespace vorpex::ui
