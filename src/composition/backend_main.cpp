/*
 * Runs the backend as a program of its own. It raises the limit of open files, reads the options,
 * starts the backend, prints its address and then stays in Qt's event loop. An exception on the
 * way is printed and ends the process with a failure code.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <iostream>
#include <sys/resource.h>

#include "local_backend/local_backend.h"
#include "platform/runtime/frame_loop.h"

namespace {

qd::server::BackendOptions ReadOptions(const QCoreApplication& application) {
    const QCommandLineOption port("port", "The loopback port to listen on; 0 takes a free one.", "N", "0");
    const QCommandLineOption data("data", "The folder of the database.", "DIR");
    // A backend that others join must not let one of them grant packs or end the week for everyone.
    const QCommandLineOption debug("debug", "Also serves the debug operations; for a backend of your own.");
    const QCommandLineOption crowd("crowd", "The number of simulated strikers in each live event.", "N",
                                   QString::number(qd::server::BackendOptions().EventCrowd));
    QCommandLineParser parser;
    parser.setApplicationDescription("Quendrel's local backend. Join it with: quendrel --backend URL");
    parser.addHelpOption();
    parser.addOptions({port, data, debug, crowd});
    parser.process(application);

    bool isPort = false;
    bool isCrowd = false;
    // A port that is no number or exceeds 65,535, such as 70000, clears its flag, while 0 is
    // valid. `--debug` is stored inverted, as `Production`.
    const qd::server::BackendOptions options{.Port = parser.value(port).toUShort(&isPort),
                                             .DataFolder = parser.value(data).toStdString(),
                                             .Production = !parser.isSet(debug),
                                             .EventCrowd = parser.value(crowd).toUShort(&isCrowd)};
    // showHelp ends the process, so only checked options are returned. `--data` has no default and
    // must be given.
    if (!isPort || !isCrowd || options.DataFolder.empty()) parser.showHelp(EXIT_FAILURE);
    return options;
}

/// A desktop session's soft limit of open files (often 1,024) would hold the backend's sockets to a few hundred.
void RaiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    // A process may raise its soft limit up to the hard one without privileges.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

} // namespace

int main(int argc, char** argv) try {
    RaiseFileLimit();
    const QCoreApplication application(argc, argv);
    const qd::SystemClock clock;
    qd::FrameLoop frames(clock);
    const qd::server::LocalBackend backend(ReadOptions(application));
    // With port 0 the address is known only now; endl flushes it at once to a program reading
    // through a pipe.
    std::cout << "Listening on " << backend.Url() << std::endl;
    frames.Start();
    return QCoreApplication::exec();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
