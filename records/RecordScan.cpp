// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordScan.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "records/RecordJson.h"

namespace vorpex::records {

namespace {

// Feeds result records from a folder, or from one given file, into a report builder. ScanRecords
// lists the folder, sorts the paths and hands them to a single Reader, which loads, parses and
// adds each record. A file that cannot be used goes to the skipped callback and the scan moves on.
// The Reader keeps its byte buffer and JsonDocument from file to file, so files are read strictly
// one after another.
bool IsRecordName(const std::filesystem::path& file) {
    const std::u8string name = file.filename().u8string();
    return !name.empty() && name[0] != u8'.' && file.extension() == ".json";
}

class Reader {
  public:
    Reader(ReportBuilder& builder,
           const std::function<void(const std::filesystem::path&, const std::string&)>& skipped)
        : builder_(builder), skipped_(skipped) {}

    void Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return skipped_(file, "не открывается");
        in.seekg(0, std::ios::end);
        // tellg gives -1 on failure, hence the test for a negative size.
        const std::streamoff size = in.tellg();
        if (size < 0) return skipped_(file, "не читается");
        // Checked before the buffer grows, so a huge file costs no memory.
        if (static_cast<std::uintmax_t>(size) > kMaxRecordBytes) {
            return skipped_(file, "больше 64 МиБ: это не запись результатов");
        }
        bytes_.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        if (!in.read(bytes_.data(), size)) return skipped_(file, "не читается");
        try {
            const RunRecord record = RecordFromJson(bytes_, doc_);
            // The optional is used untested because RecordFromJson has already refused a timestamp
            // that TimestampUtcMs cannot read.
            builder_.Add(record, *TimestampUtcMs(record.timestamp));
        } catch (const RecordError& e) {
            skipped_(file, e.what());
        }
    }

  private:
    // The builder and callback are held by reference and must outlive the Reader.
    ReportBuilder& builder_;
    const std::function<void(const std::filesystem::path&, const std::string&)>& skipped_;
    JsonDocument doc_;
    std::string bytes_;
};

}  // namespace

bool ScanRecords(
    const std::filesystem::path& where, ReportBuilder& builder,
    const std::function<void(const std::filesystem::path&, const std::string&)>& skipped,
    const std::function<std::string(const std::error_code&)>& cause) {
    Reader reader(builder, skipped);
    std::error_code error;
    // A file named directly is read whatever its name. An error here is not acted on, since
    // opening the path as a folder sets it anew.
    if (std::filesystem::is_regular_file(where, error)) {
        reader.Read(where);
        return true;
    }
    std::vector<std::filesystem::path> files;
    std::filesystem::directory_iterator entries(where, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (IsRecordName(entries->path())) files.push_back(entries->path());
    }
    // Looked at before the first file is read, so a listing that broke off midway adds nothing to
    // the builder.
    if (error) {
        skipped(where, cause(error));
        return false;
    }
    // In name order, so that reports and messages come out the same each time.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) reader.Read(file);
    return true;
}

}  // namespace vorpex::records
