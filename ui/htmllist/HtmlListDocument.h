// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QTextDocument>
#include <memory>
#include <optional>

class QTextImageFormat;

namespace vorpex::ui {

class HtmlListPictures;

// Whether an item is shown as written: it holds no tag ("<") and no entity ("&").
bool IsPlainItem(const QString& markup);

// Markup without its tags and with the common entities read, at a small fraction of the
// cost of the document's own plain text, which it matches for simple markup.
QString RoughPlainText(const QString& markup);

// What a reader says for a picture: its alt text, else its file name.
QString PictureSpokenName(const QTextImageFormat& image);

// The laid-out text of one item: plain text as written, anything else through Qt's rich
// text. Pictures and other resources come only through the program's own loader, the
// question's picture store, and are never asked of anyone else.
class HtmlListDocument : public QTextDocument {
    Q_OBJECT
  public:
    // Laid out at wrapWidth (-1: not wrapped). Without a store of the question's, the
    // document keeps one of its own.
    HtmlListDocument(const QString& markup, const QFont& font, qreal wrapWidth,
                     HtmlListPictures* pictures = nullptr);
    ~HtmlListDocument() override;

    // The text without markup, as a screen reader should say it: a picture by its alt text
    // or file name, and why it is not drawn when it is not.
    QString PlainText() const;
    // The same for markup never laid out, which costs a fraction of laying it out; with the
    // question's picture store, a picture not drawn is told as its row would tell it.
    static QString PlainTextOf(const QString& markup, HtmlListPictures* pictures = nullptr);

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    HtmlListDocument(const QString& markup, const QFont& font, std::optional<qreal> wrapWidth,
                     HtmlListPictures* pictures);

    std::unique_ptr<HtmlListPictures> ownPictures_;
    HtmlListPictures& pictures_;
};

}  // namespace vorpex::ui
