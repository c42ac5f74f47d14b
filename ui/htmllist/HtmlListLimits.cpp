// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListLimits.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace vorpex::ui {
namespace {

// Keeps markup from asking the text layout for extreme sizes or deeply nested tables. It works on
// both sides of parsing: WithoutDeepTables edits the markup before it is parsed, and LimitSizes
// then goes through the parsed blocks, text runs and frames. Formats are cut in a copy and written
// back only when a value was out of range, so ordinary text is left as parsed. HtmlListDocument
// runs both while its page size is null, before the layout has worked with the uncut values.
constexpr int kMaxTables = 8;
constexpr qreal kMaxLength = 2048;    // pixels: margins, indents, paddings, spacings
constexpr qreal kMaxPointSize = 192;  // a glyph several rows high
constexpr int kMaxPixelSize = 256;
constexpr qreal kMaxPercent = 1000;  // proportional line heights and letter spacing
constexpr int kMaxIndent = 64;       // indent levels

// Cuts the property to within limit either way; true when it had to. Read as the kind of
// number the limit is, whole or not, as Qt keeps that property.
template <typename Number>
bool Clamp(QTextFormat& format, int property, Number limit) {
    // An absent property stays absent: writing one would replace the default with an explicit
    // value.
    if (!format.hasProperty(property)) return false;
    Number value{};
    if constexpr (std::is_integral_v<Number>) {
        value = format.intProperty(property);
    } else {
        value = format.doubleProperty(property);
    }
    // Negative values are legal here, as in a hanging indent, so the range is symmetric: with a
    // limit of 2048, 5000 becomes 2048 and -5000 becomes -2048.
    const Number cut = std::clamp(value, -limit, limit);
    if (cut == value) return false;
    format.setProperty(property, cut);
    return true;
}

// Clamp for properties stored as a QTextLength, which carries its own unit. The unit is kept and
// the range starts at zero: 250 percent becomes 100 percent, a fixed 5000 becomes 2048, and -5
// becomes 0.
bool ClampLength(QTextFormat& format, int property) {
    if (!format.hasProperty(property)) return false;
    const QTextLength length = format.lengthProperty(property);
    const qreal limit = length.type() == QTextLength::PercentageLength ? 100 : kMaxLength;
    const qreal raw = length.rawValue();
    const qreal cut = std::clamp(raw, 0.0, limit);
    if (cut == raw) return false;
    format.setProperty(property, QTextLength(length.type(), cut));
    return true;
}

// Edits the caller's copy and returns whether it must be written back. The results are joined with
// |=, which never skips a call, so one cut does not stop the others.
bool LimitBlock(QTextFormat& format) {
    bool changed = false;
    for (const int property :
         {QTextFormat::BlockTopMargin, QTextFormat::BlockBottomMargin, QTextFormat::BlockLeftMargin,
          QTextFormat::BlockRightMargin, QTextFormat::TextIndent}) {
        changed |= Clamp(format, property, kMaxLength);
    }
    // Counted in levels rather than pixels; at Qt's default of 40 px a level, 64 levels come to
    // 2560 px.
    changed |= Clamp(format, QTextFormat::BlockIndent, kMaxIndent);
    // The type decides the unit of the line height: 1500 is cut to 1000 as a percentage but stands
    // as pixels, where the limit is 2048.
    const bool proportional =
        format.intProperty(QTextFormat::LineHeightType) == QTextBlockFormat::ProportionalHeight;
    changed |= Clamp(format, QTextFormat::LineHeight, proportional ? kMaxPercent : kMaxLength);
    return changed;
}

bool LimitChar(QTextFormat& format) {
    bool changed = Clamp(format, QTextFormat::FontPointSize, kMaxPointSize);
    changed |= Clamp(format, QTextFormat::FontPixelSize, kMaxPixelSize);
    // Qt takes letter spacing as a percentage when no type is set, so a missing type counts as
    // one.
    const bool percent =
        !format.hasProperty(QTextFormat::FontLetterSpacingType) ||
        format.intProperty(QTextFormat::FontLetterSpacingType) == QFont::PercentageSpacing;
    changed |= Clamp(format, QTextFormat::FontLetterSpacing, percent ? kMaxPercent : kMaxLength);
    changed |= Clamp(format, QTextFormat::FontWordSpacing, kMaxLength);
    // A picture is a character in the text, so its sides sit in the character format.
    // HtmlListImages clamps again when laying out, because a side worked out from the picture's
    // proportions is not stored here.
    changed |= Clamp(format, QTextFormat::ImageWidth, kMaxPictureSide);
    changed |= Clamp(format, QTextFormat::ImageHeight, kMaxPictureSide);
    return changed;
}

// Limits the frame itself, then its cells if it is a table, then its child frames, so one call on
// the root frame reaches the whole tree. The recursion is as deep as the frames are nested.
void LimitFrame(QTextFrame& frame) {
    QTextFrameFormat format = frame.frameFormat();
    bool changed = false;
    for (const int property :
         {QTextFormat::FrameBorder, QTextFormat::FrameMargin, QTextFormat::FramePadding,
          QTextFormat::FrameTopMargin, QTextFormat::FrameBottomMargin, QTextFormat::FrameLeftMargin,
          QTextFormat::FrameRightMargin, QTextFormat::TableCellSpacing,
          QTextFormat::TableCellPadding}) {
        changed |= Clamp(format, property, kMaxLength);
    }
    changed |= ClampLength(format, QTextFormat::FrameWidth);
    changed |= ClampLength(format, QTextFormat::FrameHeight);
    if (format.hasProperty(QTextFormat::TableColumnWidthConstraints)) {
        QList<QTextLength> widths = format.toTableFormat().columnWidthConstraints();
        for (QTextLength& width : widths) {
            // Only fixed widths are in pixels; a column of 9000 becomes 2048, while percentage and
            // variable columns pass unchanged.
            if (width.type() == QTextLength::FixedLength && width.rawValue() > kMaxLength) {
                width = QTextLength(QTextLength::FixedLength, kMaxLength);
                changed = true;
            }
        }
        if (changed)
            format.setProperty(QTextFormat::TableColumnWidthConstraints,
                               QVariant::fromValue(widths));
    }
    if (changed) frame.setFrameFormat(format);

    if (auto* table = qobject_cast<QTextTable*>(&frame)) {
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                // Cell paddings are kept in each cell's own format, not the table's. A cell
                // spanning two columns comes up twice, but the second time its paddings are
                // already within limits and nothing is written.
                QTextTableCell cell = table->cellAt(row, column);
                QTextCharFormat cellFormat = cell.format();
                bool cellChanged = false;
                for (const int property :
                     {QTextFormat::TableCellTopPadding, QTextFormat::TableCellBottomPadding,
                      QTextFormat::TableCellLeftPadding, QTextFormat::TableCellRightPadding}) {
                    cellChanged |= Clamp(cellFormat, property, kMaxLength);
                }
                if (cellChanged) cell.setFormat(cellFormat);
            }
        }
    }
    for (QTextFrame* child : frame.childFrames()) LimitFrame(*child);
}

}  // namespace

// Counts opening table tags, whether nested or side by side. Up to eight, the markup comes back
// untouched; from the ninth on, all the table tags go and only the cells' contents remain.
QString WithoutDeepTables(const QString& markup) {
    static const QRegularExpression table(QStringLiteral("<\\s*table"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (markup.count(table) <= kMaxTables) return markup;
    // The word boundary keeps longer names that merely begin like a table tag, so "tr" does not
    // match "track".
    static const QRegularExpression tags(
        QStringLiteral(
            "<\\s*/?\\s*(table|thead|tbody|tfoot|tr|td|th|caption|colgroup|col)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    QString flat = markup;
    // A space takes the place of each tag, or the text of neighbouring cells would run together:
    // "A</td><td>B" becomes "A  B", not "AB".
    flat.replace(tags, QStringLiteral(" "));
    return flat;
}

void LimitSizes(QTextDocument& document) {
    // Gather first: changing a format while walking the fragments would move them.
    std::vector<std::pair<QTextBlock, QTextBlockFormat>> blocks;
    // Runs are kept as position and length, which stay valid while formats are applied, since that
    // adds and removes no characters.
    std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat blockFormat = block.blockFormat();
        if (LimitBlock(blockFormat)) blocks.emplace_back(block, blockFormat);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat charFormat = fragment.charFormat();
            if (LimitChar(charFormat))
                runs.push_back({{fragment.position(), fragment.length()}, charFormat});
        }
    }
    for (auto& [block, format] : blocks) QTextCursor(block).setBlockFormat(format);
    for (auto& [range, format] : runs) {
        QTextCursor cursor(&document);
        // The first call sets the anchor and the second extends the selection: a run at 10 of
        // length 5 selects 10 to 15.
        cursor.setPosition(range.first);
        cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
        // Replaces the run's whole format, which is why a full copy with the cuts made in it was
        // stored, not just the changed properties.
        cursor.setCharFormat(format);
    }
    LimitFrame(*document.rootFrame());
}

}  // namespace vorpex::ui
