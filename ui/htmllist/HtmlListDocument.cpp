#include "ui/htmllist/HtmlListDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTextOption>
#include <QUrl>

#include "ui/htmllist/HtmlListImages.h"
#include "ui/htmllist/HtmlListLimits.h"
#include "ui/htmllist/HtmlListResources.h"

namespace vorpex::ui {

bool IsPlainItem(const QString& markup) {
    return !markup.contains(u'<') && !markup.contains(u'&');
}

HtmlListDocument::HtmlListDocument(const QString& markup, const QFont& font, qreal wrapWidth) {
    setUndoRedoEnabled(false);
    setDocumentMargin(0);
    setDefaultFont(font);
    QTextOption option = defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    setDefaultTextOption(option);
    setTextWidth(wrapWidth);
    // Without a provider of its own the document would fall back to the application-wide
    // one for whatever loadResource refuses.
    setResourceProvider([](const QUrl&) { return QVariant(); });
    // Built before the layout exists, so nothing is laid out before it is within limits.
    if (IsPlainItem(markup)) {
        setPlainText(markup);
    } else {
        setHtml(WithoutDeepTables(markup));
        LimitSizes(*this);
    }
    // Creating the layout lays the text out once with Qt's own picture handler; ours
    // replaces it and the text is laid out again.
    documentLayout()->registerHandler(QTextFormat::ImageObject, new HtmlListImages(this));
    if (!IsPlainItem(markup)) markContentsDirty(0, characterCount());
}

QString HtmlListDocument::PlainText() const {
    QString text = toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

QVariant HtmlListDocument::loadResource(int type, const QUrl& name) {
    // Background pictures come this way; style sheets and the rest are not read at all.
    if (type != QTextDocument::ImageResource) return {};
    const QImage picture = LoadLocalPicture(name.toString());
    if (picture.isNull()) return {};
    return picture;
}

}  // namespace vorpex::ui
