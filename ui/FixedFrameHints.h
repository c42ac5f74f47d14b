// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vorpex::ui {

// Tells the window manager, before the window is mapped, that its frame may be moved and
// closed but not resized, minimised or maximised, where Qt's own hints say less.
void AskForFixedFrame(QWidget& window);

}  // namespace vorpex::ui
