// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextObjectInterface>

namespace vorpex::ui {

class HtmlListPictures;

// Lays out and draws the pictures of one item in place of Qt's own image handler, which
// would read any name it is given straight from the file system, network shares too.
// Pictures come from the question's store only; any other keeps the size the markup gives
// it, or none, and stays empty.
class HtmlListImages : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    HtmlListImages(HtmlListPictures& pictures, QObject* parent);

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;

  private:
    HtmlListPictures& pictures_;
};

}  // namespace vorpex::ui
