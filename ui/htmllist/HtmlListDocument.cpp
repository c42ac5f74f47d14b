// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QStringList>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextOption>
#include <QUrl>
#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/htmllist/HtmlListImages.h"
#include "ui/htmllist/HtmlListLimits.h"
#include "ui/htmllist/HtmlListPictures.h"

namespace vorpex::ui {

bool IsPlainItem(const QString& markup) {
    return !markup.contains(u'<') && !markup.contains(u'&');
}

QString RoughPlainText(const QString& markup) {
    static const std::pair<QStringView, QChar> kEntities[] = {
        {u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}, {u"&nbsp;", u' '}};
    QString text;
    text.reserve(markup.size());
    const QStringView rest(markup);
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] == u'<') {
            const qsizetype end = rest.indexOf(u'>', i);
            if (end < 0) break;
            i = end;
            continue;
        }
        if (rest[i] == u'&') {
            const auto entity =
                std::find_if(std::begin(kEntities), std::end(kEntities),
                             [&](const auto& e) { return rest.mid(i).startsWith(e.first); });
            if (entity != std::end(kEntities)) {
                text += entity->second;
                i += entity->first.size() - 1;
                continue;
            }
        }
        text += rest[i];
    }
    return text;
}

HtmlListDocument::HtmlListDocument(const QString& markup, const QFont& font, qreal wrapWidth,
                                   HtmlListPictures* pictures)
    : HtmlListDocument(markup, font, std::optional<qreal>(wrapWidth), pictures) {}

HtmlListDocument::HtmlListDocument(const QString& markup, const QFont& font,
                                   std::optional<qreal> wrapWidth, HtmlListPictures* pictures)
    : ownPictures_(pictures == nullptr ? std::make_unique<HtmlListPictures>() : nullptr),
      pictures_(pictures == nullptr ? *ownPictures_ : *pictures) {
    setUndoRedoEnabled(false);
    setDocumentMargin(0);
    setDefaultFont(font);
    QTextOption option = defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    setDefaultTextOption(option);
    // A null page size keeps the layout idle until the text is within limits and our own
    // picture handler is in place: Qt's would open any file named, pipes and shares too.
    setPageSize(QSizeF(0, 0));
    // Without a provider of its own the document would fall back to the application-wide
    // one for whatever loadResource refuses.
    setResourceProvider([](const QUrl&) { return QVariant(); });
    documentLayout()->registerHandler(QTextFormat::ImageObject,
                                      new HtmlListImages(pictures_, this));
    if (IsPlainItem(markup)) {
        setPlainText(markup);
    } else {
        setHtml(WithoutDeepTables(markup));
        LimitSizes(*this);
    }
    if (wrapWidth) setTextWidth(*wrapWidth);
}

HtmlListDocument::~HtmlListDocument() = default;

QString PictureSpokenName(const QTextImageFormat& image) {
    const QString alt = image.stringProperty(QTextFormat::ImageAltText);
    if (!alt.trimmed().isEmpty()) return alt;
    // Tests are written on Windows too: either slash ends a folder.
    QString name = image.name();
    const qsizetype query = name.indexOf(u'?');
    if (query >= 0 && name.contains(u"://")) name.truncate(query);
    return name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
}

QString HtmlListDocument::PlainText() const {
    // The plain text holds one object character for each picture, in the order of the
    // document's fragments; each says its picture's name.
    QStringList names;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            QString name = PictureSpokenName(image);
            // Not drawn: the reader hears why.
            const PictureTrouble trouble = pictures_.Find(image.name()).trouble;
            if (trouble != PictureTrouble::None)
                name += QStringLiteral(" (%1)").arg(TroubleText(trouble));
            for (int i = 0; i < fragment.length(); ++i) names << name;
        }
    }
    const QString plain = toPlainText();
    QString text;
    text.reserve(plain.size());
    qsizetype picture = 0;
    for (const QChar c : plain) {
        if (c != QChar::ObjectReplacementCharacter) {
            text += c;
        } else if (picture < names.size()) {
            text += names[picture++];
        }
    }
    return text;
}

QString HtmlListDocument::PlainTextOf(const QString& markup, HtmlListPictures* pictures) {
    return HtmlListDocument(markup, QFont(), std::nullopt, pictures).PlainText();
}

QVariant HtmlListDocument::loadResource(int type, const QUrl& name) {
    // Background pictures come this way; style sheets and the rest are not read at all.
    if (type != QTextDocument::ImageResource) return {};
    const QImage& picture = pictures_.Find(name.toString()).image;
    if (picture.isNull()) return {};
    return picture;
}

}  // namespace vorpex::ui
