/*
 * Starts the built-in backend when no address is given, then the game on top of it. A backend
 * failure is kept as an exception instead of thrown on, so that the game still opens and can show
 * it. The same code sorts such failures into problems for the screen and moves a damaged database
 * out of the way.
 */
#include "composition/launch.h"

#include <QDateTime>
#include <system_error>

#include "local_backend/backend_thread.h"
#include "local_backend/core/database.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

// Must lie in the folder that `Launch` passes as `DataFolder`, or setting the database aside would
// miss it.
std::filesystem::path DatabaseFile(const std::filesystem::path& profileFolder) {
    return profileFolder / "backend" / "backend.sqlite";
}

LaunchProblem ProblemOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const server::DatabaseError& failure) {
        switch (failure.Problem) {
        case server::DatabaseError::Kind::Damaged: return LaunchProblem::DamagedDatabase;
        case server::DatabaseError::Kind::Full: return LaunchProblem::DiskFull;
        case server::DatabaseError::Kind::ReadOnly: return LaunchProblem::ReadOnlyProfile;
        case server::DatabaseError::Kind::Other: return LaunchProblem::Other;
        }
    } catch (const std::system_error& failure) {
        // Comparing with std::errc matches the system's own codes too, such as ENOSPC.
        if (failure.code() == std::errc::no_space_on_device) return LaunchProblem::DiskFull;
        if (failure.code() == std::errc::read_only_file_system || failure.code() == std::errc::permission_denied)
            return LaunchProblem::ReadOnlyProfile;
    } catch (...) {
    }
    return LaunchProblem::Other;
}

} // namespace

Launch::Launch(GameOptions options) {
    // Mends a backend that cannot start ending the game with no window, its reason only on the console.
    std::exception_ptr failure;
    if (options.Environment.BackendRestApiUrl.empty()) {
        try {
            // True only when a folder was made, so an existing profile keeps its permissions.
            if (std::filesystem::create_directories(options.ProfileFolder))
                std::filesystem::permissions(options.ProfileFolder, std::filesystem::perms::owner_all);
            _backend = std::make_unique<server::BackendThread>(
                server::BackendOptions{.DataFolder = options.ProfileFolder / "backend",
                                       .Production = options.Environment.Purpose == EnvironmentPurpose::Production});
            // Must be set before the game is made, because `Game` copies the environment in its
            // constructor.
            options.Environment.BackendRestApiUrl = _backend->Url();
        } catch (...) {
            failure = std::current_exception();
        }
    }

    _game.emplace(options);
    // Waits only after the game is made, so the backend can start up meanwhile.
    if (_backend && !failure) {
        try {
            _backend->WaitUntilServing();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!failure) return;
    const std::string reason = Describe(failure);
    Console::Write(LogType::Error, "The built-in backend cannot start: " + reason);
    _game->ShowLaunchFailure(ProblemOf(failure), reason);
}

// Defined here, where `BackendThread` is complete, as the unique_ptr needs. The game is destroyed
// before the backend that it talks to.
Launch::~Launch() = default;

LaunchChoice Launch::Choice() {
    return _game->Root().Resolve<LaunchFailureModel>().Choice;
}

void Launch::SetDatabaseAside(const std::filesystem::path& profileFolder) {
    const std::filesystem::path file = DatabaseFile(profileFolder);
    const std::string stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss").toStdString();
    const std::filesystem::path aside = file.parent_path() / ("backend.damaged-" + stamp + ".sqlite");
    // SQLite finds its log and shared memory by the database's name plus these endings, so they
    // are renamed in step.
    for (const char* journal : {"", "-wal", "-shm"}) {
        std::filesystem::path from = file;
        from += journal;
        std::filesystem::path to = aside;
        to += journal;
        std::error_code missing;
        // The error is ignored, since the side files need not exist.
        std::filesystem::rename(from, to, missing);
    }
    Console::Write(LogType::Warning, "The damaged database is set aside as " + aside.filename().string());
}

} // namespace qd
