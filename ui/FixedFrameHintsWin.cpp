// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FixedFrameHints.h"

namespace vorpex::ui {

// The dialog frame that Qt makes from the window flags has no other buttons to ask away.
void AskForFixedFrame(QWidget&) {}

}  // namespace vorpex::ui
