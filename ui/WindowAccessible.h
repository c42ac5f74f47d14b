// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vorpex::ui {

// Makes a top-level widget a frame to a screen reader, as a main window is, rather than
// the filler Qt takes a plain widget for. Call before it is first asked about.
void MakeAccessibleWindow(QWidget& window);

}  // namespace vorpex::ui
