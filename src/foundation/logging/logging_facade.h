#pragma once

#include <filesystem>

#include "platform/runtime/owner.h"

namespace qd {

class Application;

/// While it lives, every logger's lines and the console's own messages are written to an HTML file. Each start of the
/// program starts a new file and keeps the three before it. Rows are flushed at once, so the file can be read at any
/// time.
class LoggingFacade : public Owner {
public:
    explicit LoggingFacade(Application& application);

    /// "Log.html" in the profile, unless QD_LOG_FILE_PATH names another file.
    const std::filesystem::path& GetLogFilePath() const { return _path; }

private:
    const std::filesystem::path _path;
};

} // namespace qd
