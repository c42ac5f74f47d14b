// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <exception>
#include <utility>

namespace vorpex::ui {

// The application's title, which titles the error box. Kept here rather than as Qt's
// application display name, which some platforms append to every window's caption.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The message as the error box shows it: a full stop is added when the last character
// comes after '.' in code order.
QString WithFullStop(const QString& message);

// The application's error box: stop icon, OK, titled with the application's title. A run
// too long for a line (a long path) wraps anywhere, and a text too tall for the screen
// scrolls, the box and its button within the screen's free area.
class ErrorBox : public QMessageBox {
    Q_OBJECT
  public:
    explicit ErrorBox(const QString& message, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FitScreen();
};

void ShowErrorBox(const QString& message);

// Runs one event handler and shows any failure in the error box, so that nothing is
// thrown across Qt's event loop. Returns false when the handler failed.
template <typename Handler>
bool RunHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& failure) {
        ShowErrorBox(QString::fromUtf8(failure.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unexpected failure"));
    }
    return false;
}

}  // namespace vorpex::ui
