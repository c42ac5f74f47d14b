// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "platform/desktop/DesktopLinkOpener.h"

namespace vorpex::platform {

void DesktopLinkOpener::Open(const QString& address) {
    const HWND owner = owner_ ? reinterpret_cast<HWND>(owner_->winId()) : nullptr;
    const std::wstring target = address.toStdWString();
    ShellExecuteW(owner, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace vorpex::platform
