// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LinkAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/LinkLabel.h"
#include "ui/PictureButton.h"

namespace vorpex::ui {

namespace {

// Gives link widgets an accessibility interface with the link role. LinkFactory compares the class
// name it is handed and wraps a match in LinkAccessible, whose press action is passed on to the
// widget as a click.
class LinkAccessible : public QAccessibleWidget {
  public:
    explicit LinkAccessible(QWidget* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (auto* label = qobject_cast<LinkLabel*>(widget())) {
            // A QLabel has no click() to call, so the signal is emitted directly; mouse and space
            // bar end in the same signal.
            emit label->clicked();
        } else if (auto* picture = qobject_cast<PictureButton*>(widget())) {
            picture->click();
        }
    }
};

QAccessibleInterface* LinkFactory(const QString& className, QObject* object) {
    // The cast below is valid only for widgets, so other objects leave here.
    if (!object->isWidgetType()) return nullptr;
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()) ||
        className == QLatin1String(PictureButton::staticMetaObject.className()))
        return new LinkAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallLinkAccessibility() {
    // A static local is initialised once, so repeated calls install a single factory.
    static const bool installed = (QAccessible::installFactory(LinkFactory), true);
    (void)installed;
}

}  // namespace vorpex::ui
