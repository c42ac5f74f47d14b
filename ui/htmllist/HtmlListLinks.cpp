#include "ui/htmllist/HtmlListLinks.h"

namespace vorpex::ui {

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
    if (!target.contains(u"://") && !target.contains(u"mailto:")) return false;
    const QString scheme = SchemeOf(target);
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

}  // namespace vorpex::ui
