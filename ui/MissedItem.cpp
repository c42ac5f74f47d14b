// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MissedItem.h"

#include "ui/QuestionLabel.h"
#include "ui/htmllist/HtmlListDocument.h"

namespace vorpex::ui {

namespace {

// Plain text keeps its spaces as the answers list shows them; markup is the answer's own.
QString Plain(const QString& text) {
    return QStringLiteral("<span style=\"white-space: pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</span>");
}

QString Answer(const QString& text) {
    return IsPlainItem(text) ? Plain(text) : text;
}

// Each part in a block of its own, so that a tag an answer leaves open ends with it.
QString Part(const QString& content) {
    return QStringLiteral("<div>") + content + QStringLiteral("</div>");
}

}  // namespace

QString MissedItemMarkup(std::int32_t number, const QString& question,
                         const std::optional<QString>& picked,
                         const std::optional<QString>& right) {
    return Part(QStringLiteral("<b>") +
                Plain(QString::number(number) + QStringLiteral(". ") +
                      QuestionLabel::WithoutMnemonics(question)) +
                QStringLiteral("</b>")) +
           Part(QStringLiteral("Ваш ответ: ") +
                (picked ? Answer(*picked) : QStringLiteral("<i>не выбран</i>"))) +
           Part(QStringLiteral("Правильный ответ: ") +
                (right ? Answer(*right) : QStringLiteral("<i>у вопроса нет вариантов</i>")));
}

}  // namespace vorpex::ui
