// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace vorpex::testing {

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

// A message box's text as read: without the zero-width breaks put into long runs.
QString SeenText(const QMessageBox& box);

}  // namespace vorpex::testing
