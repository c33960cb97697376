/*
 * Starts the client from the command line. Options are read under a short-lived core application,
 * then the windowed one takes over and each round of the loop builds a `Launch` and runs it until
 * the event loop ends. The choice made on the failure screen decides whether to quit, try again or
 * start with a new database.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>
#include <iostream>

#include "composition/launch.h"
#include "foundation/build_info/build_meta_data.h"
#include "platform/runtime/console.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/memory_pools.h"

namespace {

qd::GameOptions ReadOptions(const QStringList& arguments) {
    const QCommandLineOption profile("profile", "The folder for everything that this installation stores.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption backend("backend", "Plays on a running quendrel-backend in place of the built-in one.",
                                     "URL");
    QCommandLineParser parser;
    parser.setApplicationDescription("Collect footballer cards and play penalty duels with them.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({profile, backend});
    parser.process(arguments);
    if (!parser.positionalArguments().empty()) parser.showHelp(EXIT_FAILURE);

    qd::GameOptions options{.ProfileFolder = parser.value(profile).toStdString(),
                            .Environment = qd::LoadDefaultEnvironment()};
    if (parser.isSet(backend)) {
        const QUrl url(parser.value(backend));
        // `localhost:8000` is refused: it parses as the scheme `localhost` with no host.
        if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
            throw std::invalid_argument("--backend takes an address such as http://127.0.0.1:8000");
        // A path of `/game/` becomes `/game`, as request paths bring their own leading slash.
        options.Environment.BackendRestApiUrl = url.toString(QUrl::StripTrailingSlash).toStdString();
    }
    return options;
}

/// With no more than Qt's core, so that --help and --version need no display.
qd::GameOptions ReadOptions(int argc, char** argv) {
    // Gone on return, because Qt allows one application object at a time.
    const QCoreApplication application(argc, argv);
    // Set before the options are read, since the default profile folder depends on this name.
    QCoreApplication::setApplicationName("quendrel");
    QCoreApplication::setApplicationVersion(QString::fromStdString(qd::BuildMetaData::Instance().FullVersionText()));
    return ReadOptions(QCoreApplication::arguments());
}

} // namespace

int main(int argc, char** argv) try {
    qd::ConfigureMemoryPools();
    qd::GameOptions options = ReadOptions(argc, argv);
    const QGuiApplication application(argc, argv);
    qd::Console::CaptureQtMessages();
    const qd::SystemClock clock;
    qd::FrameLoop frames(clock);

    frames.Start();
    for (;;) {
        // Takes a copy, so the built-in backend's address never reaches `options`, and the next
        // round starts that backend anew.
        qd::Launch launch(options);
        const int code = QGuiApplication::exec();
        switch (launch.Choice()) {
        case qd::LaunchChoice::Quit: return code;
        // Leaves the switch, not the loop; the old launch is destroyed before the next is made.
        case qd::LaunchChoice::TryAgain: break;
        case qd::LaunchChoice::StartAfresh: qd::Launch::SetDatabaseAside(options.ProfileFolder); break;
        }
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
