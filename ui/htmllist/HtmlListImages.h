#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTextObjectInterface>

namespace vorpex::ui {

// Lays out and draws the pictures of one item in place of Qt's own image handler, which
// would read any name it is given straight from the file system, network shares too.
// Pictures come from local files only; any other keeps the size the markup gives it, or
// none, and stays empty.
class HtmlListImages : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    explicit HtmlListImages(QObject* parent = nullptr);

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;

  private:
    const QImage& Picture(const QString& name);
    QSizeF NaturalSize(QTextDocument* doc, int posInDocument, const QTextFormat& format);

    QHash<QString, QImage> pictures_;
};

}  // namespace vorpex::ui
