// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OuterGeometry.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <algorithm>

#include "ui/WindowFrame.h"

namespace vorpex::ui {

namespace {

// A window manager may refuse a size (a screen too small for the minimum): after this
// many tries the window keeps what it was given.
constexpr int kMaxAttempts = 8;

// The largest side a window is given, in screen pixels, on a desktop smaller than that:
// far beyond a real window, yet one the window system can draw (64 MiB to draw into).
constexpr int kLargestSide = 4096;

}  // namespace

OuterGeometry::OuterGeometry(QWidget& window, QSize minimumOuter)
    : window_(window), minimumOuter_(minimumOuter) {
    window_.installEventFilter(this);
    Constrain();
}

QSize OuterGeometry::Minimum() const {
    // A screen smaller than the minimum (a high scale factor on a small screen) holds the
    // window to what it has, so that all of it can be reached.
    return minimumOuter_.boundedTo(window_.screen()->availableGeometry().size());
}

QSize OuterGeometry::Largest() const {
    // A size from a larger desktop comes back as it was; only one no window could have
    // (2147483647) is held, before it asks for gigabytes of backing store.
    const QScreen& screen = *window_.screen();
    const int side = qCeil(kLargestSide / screen.devicePixelRatio());
    return (screen.virtualSize() + frame_).expandedTo(QSize(side, side));
}

void OuterGeometry::Constrain() {
    window_.setMinimumSize((Minimum() - frame_).expandedTo(QSize(0, 0)));
    // Windows, told of no maximum, holds a window to about the desktop with a frame, while
    // it is created and on every resize.
    window_.setMaximumSize(Largest() - frame_);
}

QPoint OuterGeometry::CentredOn(const QRect& desktop, QSize outer) {
    const int x = desktop.x() + (desktop.width() - outer.width()) / 2;
    const int y = desktop.y() + (desktop.height() - outer.height()) / 2;
    return {std::max(x, desktop.left()), std::max(y, desktop.top())};
}

bool OuterGeometry::IsNormal() const {
    return (window_.windowState() &
            (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) == 0;
}

QSize OuterGeometry::OuterSize() const {
    if (wanted_.isValid()) return wanted_;
    const QSize client = IsNormal() ? window_.size() : window_.normalGeometry().size();
    return client + frame_;
}

void OuterGeometry::SetOuterSize(QSize outer) {
    const QSize minimum = Minimum();
    QSize bounded = outer.expandedTo(minimum).boundedTo(Largest());
    if (minimum.width() < minimumOuter_.width()) bounded.setWidth(minimum.width());
    if (minimum.height() < minimumOuter_.height()) bounded.setHeight(minimum.height());
    const bool onScreen = window_.isVisible() && IsNormal() && !wanted_.isValid();
    if (!onScreen) {
        wanted_ = bounded;
        attempts_ = 0;
    }
    Resize(bounded - frame_);
}

void OuterGeometry::Resize(QSize client) {
    resizing_ = true;
    window_.resize(client);
    resizing_ = false;
}

void OuterGeometry::SetFrame(QSize frame) {
    if (frame == frame_) return;
    frame_ = frame;
    Constrain();
}

void OuterGeometry::Watch() {
    QWindow* handle = window_.windowHandle();
    if (handle == nullptr || handle == watched_) return;
    if (watched_ != nullptr) watched_->removeEventFilter(this);
    watched_ = handle;
    handle->installEventFilter(this);
    reported_ = handle->size();
    answers_ = WatchSizeAnswers(*handle, [this](QSize answer) { Answered(answer); });
}

void OuterGeometry::Answered(QSize answer) {
    // The size Qt last reported, while the widget has another: the window system refused
    // a resize, and Qt will say nothing of it.
    if (answer != reported_ || answer == window_.size()) return;
    QMetaObject::invokeMethod(
        this, [this, answer] { Refused(answer); }, Qt::QueuedConnection);
}

void OuterGeometry::Refused(QSize kept) {
    if (!window_.isVisible() || !IsNormal() || watched_ == nullptr || watched_->size() != kept ||
        window_.size() == kept)
        return;
    // What the window manager allows is what the window gets: it is laid out for that,
    // keeps it and asks for nothing more.
    wanted_ = QSize();
    centre_ = false;
    Resize(kept);
}

bool OuterGeometry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
            case QEvent::Show:
                Watch();
                // Placed before it is mapped, by the frame it is expected to have; the
                // window manager's frame may still change the client size afterwards.
                if (centre_) {
                    const QSize outer = OuterSize();
                    window_.move(CentredOn(window_.screen()->availableGeometry(), outer));
                }
                break;
            case QEvent::WinIdChange:
                Watch();
                break;
            case QEvent::Resize:
                // A size set by the program itself replaces the one still pending. Not
                // what the system makes of it while the window is being created: Windows
                // holds a window to the screen plus a frame of a size not known yet.
                if (!event->spontaneous() && !resizing_ && wanted_.isValid() && IsNormal() &&
                    window_.isVisible())
                    wanted_ = window_.size() + frame_;
                break;
            default:
                break;
        }
    } else if (watched == watched_) {
        switch (event->type()) {
            case QEvent::Resize:
                reported_ = static_cast<QResizeEvent*>(event)->size();
                Follow();
                break;
            case QEvent::Expose:
            case QEvent::Move:
            case QEvent::WindowStateChange:
                Follow();
                break;
            default:
                break;
        }
    }
    return false;
}

void OuterGeometry::Follow() {
    // Only what the window system reports for a window on screen in the normal state
    // tells the real frame; events of the window itself come from there.
    if (!window_.isVisible() || !IsNormal() || watched_ == nullptr || !watched_->isExposed())
        return;
    SetFrame(FrameOf(window_));
    if (!wanted_.isValid()) return;
    const QSize client = wanted_ - frame_;
    // Centred as the system counts the outer rectangle, which may reach beyond Qt's frame;
    // Qt places a window by its own frame, so the move makes up the difference.
    const QPoint outerNow = OuterRectOf(window_).topLeft();
    const QPoint at =
        centre_ ? CentredOn(window_.screen()->availableGeometry(), wanted_) : outerNow;
    if ((watched_->size() == client && outerNow == at) || ++attempts_ > kMaxAttempts) {
        wanted_ = QSize();
        centre_ = false;
        return;
    }
    Resize(client);
    if (centre_) window_.move(watched_->framePosition() + (at - outerNow));
}

}  // namespace vorpex::ui
