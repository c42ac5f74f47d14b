// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <memory>

#include "ui/SizeAnswers.h"

class QWidget;
class QWindow;

namespace vorpex::ui {

// Keeps a top-level window's outer size (its frame included, as the placement store
// keeps it) and centres its first normal showing on the desktop by that outer frame.
// The window manager's frame is known only once the window is on screen, and on X11 a
// window first shown maximised is restored by the manager to the client size it was
// mapped with; so a size asked for before then is applied again, from what the window
// system reports, until the window has it, or until a window manager refuses it.
class OuterGeometry : public QObject {
  public:
    // Watches window from now on; window outlives it.
    OuterGeometry(QWidget& window, QSize minimumOuter);

    // For a maximised or minimised window, the size it comes back to.
    QSize OuterSize() const;
    // Never below the minimum, nor beyond the largest size a window is given (the desktop
    // with its frame, at least 4096 screen pixels a side); on a screen smaller than the
    // minimum, the screen's available size where it is smaller.
    void SetOuterSize(QSize outer);

    // The outer frame's top-left that centres outer on desktop; a window larger than the
    // desktop starts at its top-left, so the title bar stays reachable.
    static QPoint CentredOn(const QRect& desktop, QSize outer);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QSize Minimum() const;
    QSize Largest() const;
    void Constrain();
    void Watch();
    void Follow();
    void Answered(QSize answer);
    void Refused(QSize kept);
    bool IsNormal() const;
    void Resize(QSize client);
    void SetFrame(QSize frame);

    QWidget& window_;
    const QSize minimumOuter_;
    QPointer<QWindow> watched_;
    std::unique_ptr<SizeAnswers> answers_;
    QSize reported_;      // the window's size as Qt last reported it
    QSize frame_{0, 0};   // as last seen on screen in the normal state
    QSize wanted_;        // not yet established on screen
    bool centre_ = true;  // the first normal showing is still to be centred
    bool resizing_ = false;
    int attempts_ = 0;
};

}  // namespace vorpex::ui
