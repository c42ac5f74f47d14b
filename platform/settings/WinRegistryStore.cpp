// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/WinRegistryStore.h"

#include <windows.h>

#include <QByteArray>
#include <QString>
#include <limits>
#include <string>
#include <vector>

#include "platform/settings/RegistryDocument.h"

namespace vorpex::platform {
namespace {

// Reads and writes values under HKEY_CURRENT_USER through the Win32 registry calls, converting
// between the UTF-8 of the interface and the UTF-16 of the wide functions. Each operation
// normalises the key path, opens its own handle and closes it on return, so nothing is kept
// between calls. Data of string types is converted when read, other types pass through as raw
// bytes.
std::wstring Wide(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdWString();
}

// Closes the key on every way out of a scope. Copying is deleted because two owners would close
// the same handle twice.
class KeyHandle {
  public:
    KeyHandle() = default;
    KeyHandle(const KeyHandle&) = delete;
    KeyHandle& operator=(const KeyHandle&) = delete;
    ~KeyHandle() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    // For the API to fill in. A handle already held would be overwritten without being closed, so
    // use it once per object.
    HKEY* Out() { return &key_; }
    HKEY Get() const { return key_; }

  private:
    HKEY key_ = nullptr;
};

bool IsStringType(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

std::vector<std::uint8_t> Utf16DataToUtf8(const std::vector<BYTE>& data) {
    // A stray odd byte cannot be part of a UTF-16 string; it is dropped.
    const auto units = static_cast<qsizetype>(data.size() / 2);
    std::u16string text(static_cast<std::size_t>(units), u'\0');
    for (qsizetype i = 0; i < units; ++i) {
        // Low byte first: the bytes 0x41 0x04 become the unit 0x0441.
        text[static_cast<std::size_t>(i)] =
            static_cast<char16_t>(data[static_cast<std::size_t>(2 * i)] |
                                  (data[static_cast<std::size_t>(2 * i + 1)] << 8));
    }
    // The explicit length keeps NULs inside and at the end, such as those between the strings of a
    // REG_MULTI_SZ.
    const QByteArray utf8 = QString::fromUtf16(text.data(), units).toUtf8();
    return {utf8.begin(), utf8.end()};
}

}  // namespace

bool WinRegistryStore::CreateKey(std::string_view keyPath) {
    KeyHandle key;
    const std::wstring path = Wide(NormaliseKeyPath(keyPath));
    // An existing key is opened and counts as success, but only if it grants full access.
    return RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_ALL_ACCESS, nullptr, key.Out(), nullptr) == ERROR_SUCCESS;
}

std::optional<RegistryValue> WinRegistryStore::ReadValue(std::string_view keyPath,
                                                         std::string_view name) {
    KeyHandle key;
    const std::wstring path = Wide(NormaliseKeyPath(keyPath));
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, key.Out()) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::wstring valueName = Wide(name);
    DWORD type = REG_NONE;
    DWORD size = 0;
    // Without a buffer the call reports just the type and the size in bytes.
    LONG result = RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, nullptr, &size);
    std::vector<BYTE> data;
    // The value may grow between the two calls; ask again with the size reported.
    while (result == ERROR_SUCCESS || result == ERROR_MORE_DATA) {
        data.resize(size);
        DWORD got = size;
        result = RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type,
                                  data.empty() ? nullptr : data.data(), &got);
        if (result == ERROR_SUCCESS) {
            // The value may have shrunk since its size was asked, so the unused tail is cut off.
            data.resize(got);
            break;
        }
        // After ERROR_MORE_DATA, got holds the size needed now; on other errors the loop condition
        // ends the loop.
        size = got;
    }
    // A missing value ends here too: the first query fails and the loop is skipped.
    if (result != ERROR_SUCCESS) return std::nullopt;
    RegistryValue value{static_cast<std::uint32_t>(type), {}};
    if (IsStringType(type)) {
        value.data = Utf16DataToUtf8(data);
    } else {
        value.data.assign(data.begin(), data.end());
    }
    return value;
}

bool WinRegistryStore::WriteString(std::string_view keyPath, std::string_view name,
                                   std::string_view text) {
    KeyHandle key;
    const std::wstring path = Wide(NormaliseKeyPath(keyPath));
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, key.Out(), nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const std::wstring valueName = Wide(name);
    const std::wstring data = Wide(text);
    // REG_SZ is stored with its terminating NUL.
    const std::size_t bytes = (data.size() + 1) * sizeof(wchar_t);
    // The API takes the size as a DWORD; without this test the cast below would cut a larger one
    // short.
    if (bytes > std::numeric_limits<DWORD>::max()) return false;
    // c_str() supplies the NUL that bytes counts, so "ab" is stored as 6 bytes.
    return RegSetValueExW(key.Get(), valueName.c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(data.c_str()),
                          static_cast<DWORD>(bytes)) == ERROR_SUCCESS;
}

}  // namespace vorpex::platform
