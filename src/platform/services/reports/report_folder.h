#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/task.h"

namespace qd {

class Application;

struct ReportAttachment {
    std::string FileName;
    std::string ContentType;
    std::string Bytes;
};

struct UserReport {
    std::string Summary;
    std::map<std::string, std::string> DeviceMetadata;
    std::map<std::string, std::string> Dimensions;
    std::map<std::string, std::string> Fields;
    /// Both are PNG files.
    std::string Screenshot;
    std::string Thumbnail;
    std::vector<ReportAttachment> Attachments;
};

/// Collects bug and crash reports.
class IBugReportService {
public:
    virtual ~IBugReportService() = default;

    /// A value that every later report carries.
    virtual void SetMetadata(const std::string& name, const std::string& value) = 0;
    /// An empty report with the device's metadata.
    virtual UserReport CreateReport() const = 0;
    /// Whether it arrived. `progress` runs from 0 to 1.
    virtual Task<bool> Send(UserReport report, std::function<void(float)> progress) = 0;
};

/// Stands in for that service: each report becomes a folder under "reports" in the profile.
class ReportFolder final : public IBugReportService, public Owner {
public:
    explicit ReportFolder(Application& application);

    void SetMetadata(const std::string& name, const std::string& value) override;
    UserReport CreateReport() const override;
    Task<bool> Send(UserReport report, std::function<void(float)> progress) override;

private:
    const std::filesystem::path _root;
    std::map<std::string, std::string> _metadata;
};

} // namespace qd
