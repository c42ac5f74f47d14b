#include "ui/PictureButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

namespace vorpex::ui {

PictureButton::PictureButton(const QString& resource, const QString& accessibleName,
                             QWidget* parent)
    : QAbstractButton(parent), renderer_(new QSvgRenderer(resource, this)) {
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a mouse click does not take the focus away from the answers.
    setFocusPolicy(Qt::TabFocus);
    resize(sizeHint());
}

QSize PictureButton::sizeHint() const {
    return renderer_->defaultSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    renderer_->render(&painter, QRectF(rect()));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace vorpex::ui
