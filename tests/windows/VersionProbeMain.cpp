// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a file's version resource, so that tools/test-windows.sh can compare the
// installer's with the program's: the fixed file and product versions, then each
// standard text of the first translation as NAME=VALUE in UTF-8, or NAME missing.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Loads the version resource of the file named by the single argument into one buffer, then
// queries it for the fixed versions, the first translation and the named texts. The translation
// has to be read before the texts, because its two numbers form the path they are looked up under.
// Exit code 2 means a wrong argument count, 1 no resource or no translation; a missing text still
// ends in 0.
std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // Given -1 as the length, the size counts the closing NUL: "abc" gives 4, so a string of 3. A
    // failed conversion gives 0 and an empty string.
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

std::string Dotted(DWORD high, DWORD low) {
    return std::to_string(HIWORD(high)) + '.' + std::to_string(LOWORD(high)) + '.' +
           std::to_string(HIWORD(low)) + '.' + std::to_string(LOWORD(low));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    const DWORD size = GetFileVersionInfoSizeW(argv[1], nullptr);
    std::vector<BYTE> info(size);
    if (size == 0 || !GetFileVersionInfoW(argv[1], 0, size, info.data())) {
        std::printf("no version resource\n");
        return 1;
    }
    // VerQueryValueW hands out pointers into info, so info must outlive every use of them.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
        std::printf("version %s product %s\n",
                    Dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS).c_str(),
                    Dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS).c_str());
    }
    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translation), &length) ||
        length < sizeof *translation) {
        std::printf("no translation\n");
        return 1;
    }
    std::printf("translation %04x %u\n", static_cast<unsigned>(translation->language),
                static_cast<unsigned>(translation->codePage));
    wchar_t block[64];
    // Both numbers are written as four hex digits: language 0x0419 with code page 1251 gives
    // "041904e3".
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language,
             translation->codePage);
    for (const wchar_t* name : {L"Comments", L"CompanyName", L"FileDescription", L"FileVersion",
                                L"InternalName", L"LegalCopyright", L"LegalTrademarks",
                                L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        wchar_t* value = nullptr;
        // A text that is present but empty prints as "NAME=", which keeps it apart from a missing
        // one.
        if (VerQueryValueW(info.data(), (std::wstring(block) + name).c_str(),
                           reinterpret_cast<void**>(&value), &length))
            std::printf("%s=%s\n", Utf8(name).c_str(), Utf8(length > 0 ? value : L"").c_str());
        else
            std::printf("%s missing\n", Utf8(name).c_str());
    }
    return 0;
}
