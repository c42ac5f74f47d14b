// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <functional>
#include <memory>

class QWindow;

namespace vorpex::ui {

// Qt reports the window system's answer to a resize only when it differs from the last
// one, so a widget whose resize an X11 window manager refused keeps the size it asked
// for. This hands on every answer about one top-level window, before Qt takes it in.
class SizeAnswers {
  public:
    SizeAnswers() = default;
    SizeAnswers(const SizeAnswers&) = delete;
    SizeAnswers& operator=(const SizeAnswers&) = delete;
    virtual ~SizeAnswers() = default;
};

// Calls answered with each size, as Qt counts sizes, that the window system answers for
// window with, while the result lives; nothing where Qt reports every answer itself.
std::unique_ptr<SizeAnswers> WatchSizeAnswers(QWindow& window, std::function<void(QSize)> answered);

}  // namespace vorpex::ui
