// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorpex::ui {

// The main window's outer sizes in pixels, its frame included: the size it opens at when
// nothing is stored, and the smallest it may be.
inline constexpr int kDesignWidth = 552;
inline constexpr int kDesignHeight = 475;
inline constexpr int kMinimumWidth = 500;
inline constexpr int kMinimumHeight = 475;

}  // namespace vorpex::ui
