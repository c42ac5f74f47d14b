// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormsTestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include "tests/engine/Cp1251.h"
#include "ui/ErrorBox.h"

namespace vorpex::ui::testing {

std::string Cp1251(const QString& text) {
    return vorpex::testing::Cp1251FromUtf16(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

QString SeenText(const QMessageBox& box) {
    return box.text().remove(QChar(0x200B));
}

QApplication& App() {
    static int argc = 1;
    static char name[] = "vorpex_ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        SetApplicationTitle(QStringLiteral("Универсальный ворпекс!"));
        return created;
    }();
    return *app;
}

TestFiles::TestFiles() = default;

QString TestFiles::Write(const QString& name, const std::string& bytes) {
    const QString path = PathOf(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write test file");
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

QString TestFiles::PathOf(const QString& name) const {
    return dir_.filePath(name);
}

DialogDriver::DialogDriver() {
    App();
    connect(&timer_, &QTimer::timeout, this, &DialogDriver::Poll);
    timer_.start(5);
}

DialogDriver& DialogDriver::Then(Action action) {
    actions_.push_back(std::move(action));
    return *this;
}

QWidget* DialogDriver::OpenDialog() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // The new-test question is a box of its own that leaves the main window usable.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMessageBox*>(window) != nullptr) return window;
    }
    return nullptr;
}

void DialogDriver::Poll() {
    QWidget* dialog = OpenDialog();
    if (dialog == nullptr || (dialog == handled_ && dialog->isVisible())) return;
    // A dialog is shown a moment before it is active and has its focus; steps that look
    // at the focus need the active one. A second is plenty for any platform to activate it.
    if (!dialog->isActiveWindow() && ++inactivePolls_ < 200) return;
    inactivePolls_ = 0;
    if (actions_.empty()) {
        unexpected_ << dialog->windowTitle();
        if (auto* box = qobject_cast<QDialog*>(dialog)) {
            box->done(QDialog::Rejected);
        } else {
            dialog->close();
        }
        return;
    }
    const Action action = std::move(actions_.front());
    actions_.pop_front();
    // Marked first: an action may wait for the dialog, and this runs again meanwhile.
    handled_ = dialog;
    action(*dialog);
    handled_ = dialog->isVisible() ? dialog : nullptr;
}

}  // namespace vorpex::ui::testing
