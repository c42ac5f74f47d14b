// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListPictures.h"

#include <optional>

#include "ui/htmllist/HtmlListLimits.h"

namespace vorpex::ui {

// Looks a picture up by its name as written, then by the file's identity, so two names for one
// file share one decoded image. Failures are kept too, so a refused name is not tried again until
// Clear.
const HtmlListPictures::Picture& HtmlListPictures::Find(const QString& name) {
    auto named = byName_.find(name);
    if (named != byName_.end()) return *named;
    Picture picture;
    if (std::optional<PictureBytes> file = ReadLocalPictureFile(name, picture.trouble)) {
        auto known = byFile_.find(file->identity);
        if (known == byFile_.end()) {
            const int side = static_cast<int>(kMaxPictureSide);
            // With 20 << 20 pixels held, this file may take 12 << 20.
            DecodedPicture decoded = DecodePicture(file->bytes, side, kMaxPixels - pixels_);
            pixels_ += qint64{decoded.image.width()} * decoded.image.height();
            known = byFile_.insert(file->identity,
                                   {decoded.natural, std::move(decoded.image), decoded.trouble});
        }
        picture = *known;
    }
    // The reference points into byName_; a later insertion may invalidate it.
    return *byName_.insert(name, picture);
}

void HtmlListPictures::Clear() {
    byName_.clear();
    byFile_.clear();
    pixels_ = 0;
}

}  // namespace vorpex::ui
