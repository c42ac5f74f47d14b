// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include "ui/htmllist/HtmlListResources.h"

namespace vorpex::ui {

// The pictures of one question, shared by all its answers: each file read and decoded
// once however many answers name it, and the decoded pixels of a question bounded. A
// local picture that is refused, or comes past the bound, says why; a stand-in shows.
class HtmlListPictures {
  public:
    // Far beyond what a screenful of answers can show: a few large photographs.
    static constexpr qint64 kMaxPixels = qint64{32} << 20;

    struct Picture {
        QSize natural;  // invalid when there is no picture
        QImage image;   // at most kMaxPictureSide a side
        PictureTrouble trouble = PictureTrouble::None;
    };

    const Picture& Find(const QString& name);
    void Clear();

    qint64 DecodedPixels() const { return pixels_; }

  private:
    QHash<QString, Picture> byName_;
    QHash<QString, Picture> byFile_;
    qint64 pixels_ = 0;
};

}  // namespace vorpex::ui
