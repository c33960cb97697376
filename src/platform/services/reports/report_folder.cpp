/*
 * Saves a bug report as a folder of files. `Send` makes the folder, has `FilesOf` flatten the
 * report into a list of files, and writes one per frame, reporting progress after each. The
 * metadata is copied when `CreateReport` runs, so a later `SetMetadata` does not reach a report
 * that already exists.
 */
#include "platform/services/reports/report_folder.h"

#include <QSysInfo>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/application.h"
#include "platform/runtime/json.h"

namespace qd {
namespace {

std::vector<ReportAttachment> FilesOf(const UserReport& report) {
    Json record{{"summary", report.Summary},
                {"fields", report.Fields},
                {"dimensions", report.Dimensions},
                {"deviceMetadata", report.DeviceMetadata}};
    // The record keeps only names and content types, as the bytes go into files of their own.
    // Without attachments it has no "attachments" entry.
    for (const ReportAttachment& attachment : report.Attachments)
        record["attachments"][attachment.FileName] = attachment.ContentType;

    std::vector<ReportAttachment> files = report.Attachments;
    files.push_back({.FileName = "screenshot.png", .Bytes = report.Screenshot});
    files.push_back({.FileName = "thumbnail.png", .Bytes = report.Thumbnail});
    files.push_back({.FileName = "report.json", .Bytes = ToJsonText(record, JsonNulls::Write, 2)});
    return files;
}

/// Named after the time, and numbered from the second report of the same second on.
std::optional<std::filesystem::path> CreateFolder(const std::filesystem::path& root) {
    std::string time = FormatDateTime(Time::UtcNow());
    // Some file systems do not allow colons in names.
    std::ranges::replace(time, ':', '-');
    std::error_code error;
    for (int number = 1; !error; ++number) {
        const auto folder = root / (number == 1 ? time : fmt::format("{} ({})", time, number));
        // For a folder that already exists this returns false and sets no error, so the loop goes
        // on: after "T" it tries "T (2)", then "T (3)". A real failure sets `error`, which ends
        // the loop with no folder.
        if (std::filesystem::create_directories(folder, error)) return folder;
    }
    return std::nullopt;
}

} // namespace

ReportFolder::ReportFolder(Application& application)
    : _root(application.ProfileFolder() / "reports"),
      _metadata{{"Platform", QSysInfo::kernelType().toStdString()},
                {"OperatingSystem", QSysInfo::prettyProductName().toStdString()},
                {"Processor", QSysInfo::currentCpuArchitecture().toStdString()}} {}

// Replaces an earlier value of the same name, including those set by the constructor.
void ReportFolder::SetMetadata(const std::string& name, const std::string& value) {
    _metadata[name] = value;
}

UserReport ReportFolder::CreateReport() const {
    return {.DeviceMetadata = _metadata};
}

Task<bool> ReportFolder::Send(UserReport report, std::function<void(float)> progress) {
    co_await NextFrame();
    const auto folder = CreateFolder(_root);
    if (!folder) co_return false;

    const auto files = FilesOf(report);
    float written = 0;
    for (const ReportAttachment& file : files) {
        // Flushed within the condition, so that a write error such as a full disk is noticed for
        // this file. The files written before it stay in the folder.
        if (!(std::ofstream(*folder / file.FileName, std::ios::binary) << file.Bytes << std::flush)) co_return false;
        // One attachment makes four files with the two images and the record, so the progress is
        // 0.25, 0.5, 0.75 and 1.
        progress(++written / static_cast<float>(files.size()));
        co_await NextFrame();
    }
    co_return true;
}

} // namespace qd
