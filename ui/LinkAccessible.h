// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorpex::ui {

// Makes the program's link controls (LinkLabel, PictureButton) links to a screen reader:
// the link role, and a press action that does what a click does. Idempotent and cheap;
// each of those controls calls it when it is created.
void InstallLinkAccessibility();

}  // namespace vorpex::ui
