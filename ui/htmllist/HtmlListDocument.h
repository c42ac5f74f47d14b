#pragma once

#include <QFont>
#include <QString>
#include <QTextDocument>
#include <memory>

namespace vorpex::ui {

// Whether an item is shown as written: it holds no tag ("<") and no entity ("&").
bool IsPlainItem(const QString& markup);

// The laid-out text of one item: plain text as written, anything else through Qt's rich
// text. Resources come from local files only and are never asked of anyone else.
class HtmlListDocument : public QTextDocument {
    Q_OBJECT
  public:
    HtmlListDocument(const QString& markup, const QFont& font, qreal wrapWidth);

    // The text without markup, as a screen reader should say it.
    QString PlainText() const;

  protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace vorpex::ui
