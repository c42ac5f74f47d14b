// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/LinkOpener.h"

// Readable failure messages for the Qt types the tests compare.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* out) {
    *out << s.width() << 'x' << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}

namespace vorpex::ui::testing {

// Test files are Windows-1251: this writes one from readable text.
std::string Cp1251(const QString& text);

// A message box's text as read: without the zero-width breaks put into long runs.
QString SeenText(const QMessageBox& box);

// The one application object of the test program, on the offscreen platform.
QApplication& App();

class RecordingLinks : public platform::LinkOpener {
  public:
    void Open(const QString& address) override { opened.push_back(address); }
    std::vector<QString> opened;
};

// Test files written as raw bytes (Windows-1251, as the program reads them).
class TestFiles {
  public:
    TestFiles();
    QString Write(const QString& name, const std::string& bytes);
    QString PathOf(const QString& name) const;

  private:
    QTemporaryDir dir_;
};

// Deals with the dialogs that open while a test step runs (exec() does not return until
// they close): each dialog that appears gets the next queued action. A dialog nobody
// expected is recorded and closed, so a wrong step fails instead of hanging.
class DialogDriver : public QObject {
  public:
    using Action = std::function<void(QWidget& dialog)>;

    DialogDriver();

    DialogDriver& Then(Action action);
    bool AllHandled() const { return actions_.empty(); }
    const QStringList& Unexpected() const { return unexpected_; }

  private:
    void Poll();
    static QWidget* OpenDialog();

    std::deque<Action> actions_;
    QPointer<QWidget> handled_;
    int inactivePolls_ = 0;
    QStringList unexpected_;
    QTimer timer_;
};

// The control of the given type and object name under root. A missing one ends the
// test program: it is a broken window, and this may run inside a dialog's event loop.
template <typename Widget>
Widget& Find(const QObject& root, const char* name) {
    auto* widget = root.findChild<Widget*>(QLatin1String(name));
    if (widget == nullptr) qFatal("no control %s", name);
    return *widget;
}

}  // namespace vorpex::ui::testing
