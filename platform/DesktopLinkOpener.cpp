// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopLinkOpener.h"

#ifdef _WIN32
// <shellapi.h> needs what <windows.h> declares.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace vorpex::platform {

// Hands an address to the desktop, through ShellExecuteW on Windows and QDesktopServices
// elsewhere, and drops the outcome of both.
DesktopLinkOpener::DesktopLinkOpener(QWindow* owner) : owner_(owner) {}

void DesktopLinkOpener::Open(const QString& address) {
#ifdef _WIN32
    // owner_ is a QPointer: it turns null once the window is destroyed, and the shell then gets no
    // owner.
    const HWND owner = owner_ ? reinterpret_cast<HWND>(owner_->winId()) : nullptr;
    const std::wstring target = address.toStdWString();
    ShellExecuteW(owner, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
#else
    QDesktopServices::openUrl(QUrl(address));
#endif
}

}  // namespace vorpex::platform
