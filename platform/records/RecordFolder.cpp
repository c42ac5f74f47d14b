// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/records/RecordFolder.h"

#include <atomic>
#include <chrono>
#include <random>

namespace vorpex::platform {

namespace {

// Puts a record into a folder in a fixed order: check the folder, write a temporary file, rename
// it to a random final name, sync the folder. Readers therefore never see a half-written file
// under a final name. The os functions do the system's part and throw FolderWriteError themselves;
// the code here draws the names, repeats the rename when a name is taken, and words the error.
std::string FolderName(const std::filesystem::path& folder) {
    const std::u8string name = folder.u8string();
    return {name.begin(), name.end()};
}

// Each known fault returns its own sentence. Other leaves the switch and is the only one to show
// the system's code. There is no default, so a compiler can warn when a new fault has no text.
std::string Message(FolderFault fault, const std::filesystem::path& folder, long code) {
    const std::string name = "«" + FolderName(folder) + "»";
    const std::string head = "Результаты не сохранены: ";
    switch (fault) {
        case FolderFault::Missing:
            return head + "папки " + name + " нет.";
        case FolderFault::NotAFolder:
            return head + name + " — не папка.";
        case FolderFault::Denied:
            return head + "нет права записывать в папку " + name + ".";
        case FolderFault::ReadOnly:
            return head + "папка " + name + " открыта только для чтения.";
        case FolderFault::Full:
            return head + "в папке " + name + " не хватило места.";
        case FolderFault::Other:
            break;
    }
    return head + "не удалось записать файл в папку " + name + " (ошибка системы " +
           std::to_string(code) + ").";
}

}  // namespace

FolderWriteError::FolderWriteError(FolderFault fault, const std::filesystem::path& folder,
                                   long systemCode)
    : std::runtime_error(Message(fault, folder, systemCode)), fault_(fault) {}

std::string RandomNamePart() {
    // Seeded afresh in every process: the clock and a counter keep two draws of one
    // process apart even where random_device is weak. Names stay unique without it,
    // since a taken name is never replaced but drawn again.
    static std::atomic<std::uint64_t> counter{0};
    std::random_device device;
    std::seed_seq seed{
        device(), device(),
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()),
        static_cast<unsigned>(counter++)};
    std::mt19937_64 draw(seed);
    const std::uint64_t value = draw();
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string part;
    // Takes four bits at a time from the top, which keeps leading zeros: 0x2F becomes
    // 000000000000002f.
    for (int shift = 60; shift >= 0; shift -= 4) part += kDigits[(value >> shift) & 0xF];
    return part;
}

std::filesystem::path WriteNewFile(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view extension, std::string_view bytes) {
    // Comes first so that a missing folder, or a file in its place, is reported as such before
    // anything is created.
    os::CheckFolder(folder);
    const std::filesystem::path temporary = os::WriteTemporary(folder, stem, bytes);
    // With 64 random bits a taken name means another writer's file: draw again.
    for (int attempt = 0;; ++attempt) {
        const std::filesystem::path target = RandomNameIn(folder, "", stem, extension);
        // False means only that the name is taken: the temporary file is still there and the next
        // round uses it again. On other failures RenameToNew removes it and throws.
        if (os::RenameToNew(temporary, target, folder)) {
            os::SyncFolder(folder);
            return target;
        }
        // Attempts 0 to 100 make 101 names. The temporary file must be removed here, as no later
        // step would do it; the code is 0 because no system error is being reported.
        if (attempt == 100) {
            os::Remove(temporary);
            throw FolderWriteError(FolderFault::Other, folder, 0);
        }
    }
}

std::filesystem::path RandomNameIn(const std::filesystem::path& folder, std::string_view before,
                                   std::string_view stem, std::string_view after) {
    const std::string name =
        std::string(before) + std::string(stem) + "-" + RandomNamePart() + std::string(after);
    // The char8_t string makes the path take the bytes as UTF-8; plain char would be read in the
    // active code page on Windows.
    return folder / std::u8string(name.begin(), name.end());
}

}  // namespace vorpex::platform
