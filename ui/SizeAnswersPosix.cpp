// SPDX-License-Identifier: GPL-3.0-or-later
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <utility>

#include "ui/SizeAnswers.h"

namespace vorpex::ui {
namespace {

// A window manager answers each configure request with a configure notify, a synthetic
// one when it leaves the window as it was (ICCCM 4.1.5).
class XcbSizeAnswers : public SizeAnswers, public QAbstractNativeEventFilter {
  public:
    XcbSizeAnswers(QWindow& window, std::function<void(QSize)> answered)
        : window_(&window),
          id_(static_cast<xcb_window_t>(window.winId())),
          answered_(std::move(answered)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || window_ == nullptr) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7FU) != XCB_CONFIGURE_NOTIFY) return false;
        const auto* notify = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (notify->window != id_) return false;
        // As Qt turns the window system's pixels into its own.
        answered_(QSize(notify->width, notify->height) / window_->devicePixelRatio());
        return false;
    }

  private:
    QPointer<QWindow> window_;
    const xcb_window_t id_;
    const std::function<void(QSize)> answered_;
};

}  // namespace

std::unique_ptr<SizeAnswers> WatchSizeAnswers(QWindow& window,
                                              std::function<void(QSize)> answered) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    return std::make_unique<XcbSizeAnswers>(window, std::move(answered));
}

}  // namespace vorpex::ui
