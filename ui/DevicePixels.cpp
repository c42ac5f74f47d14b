// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DevicePixels.h"

#include <QWidget>
#include <cmath>

namespace vorpex::ui {

namespace {

bool Whole(int logical, qreal scale) {
    const qreal device = logical * scale;
    return std::abs(device - std::round(device)) < 1e-6;
}

// The nearest coordinate from logical in the direction step that lands on a whole pixel;
// every scale factor a desktop offers lands within a few.
int Snapped(int logical, int step, qreal scale) {
    for (int tries = 0; tries < 8; ++tries, logical += step) {
        if (Whole(logical, scale)) return logical;
    }
    return logical - 8 * step;
}

}  // namespace

QRect OnWholeDevicePixels(const QWidget& parent, const QRect& geometry) {
    const qreal scale = parent.devicePixelRatioF();
    if (scale == std::floor(scale) || geometry.isEmpty()) return geometry;
    const QPoint origin = parent.mapTo(parent.window(), QPoint(0, 0));
    const int left = Snapped(origin.x() + geometry.left(), 1, scale);
    const int top = Snapped(origin.y() + geometry.top(), 1, scale);
    const int right = Snapped(origin.x() + geometry.left() + geometry.width(), -1, scale);
    const int bottom = Snapped(origin.y() + geometry.top() + geometry.height(), -1, scale);
    if (right <= left || bottom <= top) return geometry;
    return QRect(left - origin.x(), top - origin.y(), right - left, bottom - top);
}

}  // namespace vorpex::ui
