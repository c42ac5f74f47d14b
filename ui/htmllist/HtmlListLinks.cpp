// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListLinks.h"

#include <QStringList>
#include <QUrl>

namespace vorpex::ui {

// Scans up to the first colon and gives up at the first character a scheme can't hold, so
// "C:\a.png" gives "c", while "a/b:c" and a name with no colon give nothing.
QString SchemeOf(const QString& address) {
    // RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    const auto isAlpha = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    if (address.isEmpty() || !isAlpha(address[0])) return {};
    for (qsizetype i = 1; i < address.size(); ++i) {
        const QChar c = address[i];
        if (c == u':') return address.left(i).toLower();
        if (!isAlpha(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.') {
            return {};
        }
    }
    return {};
}

bool IsOpenableLink(const QString& target) {
    // A scheme alone is not enough: "http:x" has the scheme http but is refused here for want of
    // "://".
    if (!target.contains(u"://") && !target.contains(u"mailto:")) return false;
    const QString scheme = SchemeOf(target);
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

namespace {

bool AsksForAttachment(QStringView parameter) {
    // Without a "=", indexOf gives -1 and left(-1) keeps the whole parameter, so a bare "attach"
    // is caught too.
    QString name = parameter.left(parameter.indexOf(u'=')).toString();
    // Decoded until nothing changes, so no layer of encoding hides the name.
    for (QString decoded; (decoded = QUrl::fromPercentEncoding(name.toUtf8())) != name;) {
        // "%2561ttach" becomes "%61ttach" on the first pass and "attach" on the second; the third
        // changes nothing and ends the loop.
        name = decoded;
    }
    return name.contains(u"attach", Qt::CaseInsensitive);
}

}  // namespace

QString WithoutMailAttachments(const QString& address) {
    if (SchemeOf(address) != u"mailto") return address;
    const qsizetype query = address.indexOf(u'?');
    if (query < 0) return address;
    QStringList kept;
    for (const QStringView parameter : QStringView(address).sliced(query + 1).split(u'&')) {
        if (!AsksForAttachment(parameter)) kept << parameter.toString();
    }
    const QString head = address.left(query);
    // "mailto:a?attach=x&subject=y" becomes "mailto:a?subject=y"; when no parameter is kept, the
    // question mark goes as well.
    return kept.isEmpty() ? head : head + u'?' + kept.join(u'&');
}

}  // namespace vorpex::ui
