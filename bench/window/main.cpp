// The baseline of the benchmark: a minimal Qt Quick window of the game's size.
//   bench_window start LAUNCHED_AT
//       prints the milliseconds from LAUNCHED_AT (realtime nanoseconds) to its first frame
//   bench_window clips SECONDS CLIP...
//       plays the clips in turn and prints its frame times and peak memory
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <iostream>
#include <nlohmann/json.hpp>

#include "support/meters.h"

using namespace qd::bench;

int main(int argc, char** argv) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::cerr << "Usage: bench_window start LAUNCHED_AT | clips SECONDS CLIP...\n";
        return EXIT_FAILURE;
    }
    const bool isStart = arguments[1] == "start";

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(405, 880);
    // Only a window that plays clips loads the multimedia module.
    view.setSource(QUrl(isStart ? "qrc:/bench/Bare.qml" : "qrc:/bench/Clips.qml"));
    nlohmann::json result;
    if (isStart) {
        const long long launchedAt = arguments[2].toLongLong();
        QObject::connect(
            &view, &QQuickWindow::frameSwapped, &view,
            [&] {
                result["first_frame_ms"] = MillisecondsSinceEpochNanoseconds(launchedAt);
                QGuiApplication::quit();
            },
            Qt::QueuedConnection);
        view.show();
        QGuiApplication::exec();
        std::cout << result.dump() << std::endl;
        return EXIT_SUCCESS;
    }

    QList<QUrl> clips;
    for (const QString& clip : arguments.mid(3)) clips << QUrl::fromLocalFile(clip);
    view.rootObject()->setProperty("clips", QVariant::fromValue(clips));
    view.show();
    FrameMeter frames(view);
    MemoryMeter memory;
    // The first second is the start, which the game's figures leave out too.
    QTimer::singleShot(1000, [&] {
        frames.Restart();
        memory.Restart();
    });
    QTimer::singleShot(static_cast<int>(1000 + arguments[2].toDouble() * 1000), [&] { QGuiApplication::quit(); });
    QGuiApplication::exec();
    result["frame_ms"] = Median(frames.FrameTimes());
    result["frames"] = frames.FrameTimes().size();
    result["peak_mib"] = memory.PeakMiB();
    std::cout << result.dump() << std::endl;
    return EXIT_SUCCESS;
}
