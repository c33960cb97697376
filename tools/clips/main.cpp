// Films the match clips.
//   clips FOLDER STAMP        everything, unless the folder already carries that stamp
//   clips FOLDER --only TEXT  just the clips whose name contains the text, for working on the generator

#include <QGuiApplication>
#include <QLockFile>
#include <QThreadPool>

#include "catalogue.h"
#include "encoder.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cmath>
#include <fstream>
#include <future>
#include <iostream>

namespace qd::clips {
namespace {

namespace fs = std::filesystem;

void Film(const Clip& clip, const fs::path& folder) {
    std::vector<Encoder> encoders;
    for (const Rendition& rendition : clip.renditions) {
        const fs::path path = folder / rendition.file;
        fs::create_directories(path.parent_path());
        encoders.emplace_back(path, rendition.size);
    }

    Layer picture(Picture);
    YuvPicture yuv;
    const long frames = std::lround(clip.footage.duration * FramesPerSecond);
    for (long frame = 0; frame < frames; ++frame) {
        picture.Paint(
            [&](QPainter& painter) { clip.footage.draw(painter, static_cast<float>(frame) / FramesPerSecond); });
        const AVFrame& converted = yuv.Update(picture.Image());
        for (Encoder& encoder : encoders) encoder.Add(converted);
    }
    for (Encoder& encoder : encoders) encoder.Finish();
}

// On Qt's own pool: from any other thread, the painter would split each large fill into jobs for that pool.
void FilmAll(const std::vector<Clip>& clips, const fs::path& folder) {
    std::vector<std::future<void>> results;
    for (const Clip& clip : clips) {
        const auto job = std::make_shared<std::packaged_task<void()>>([&] { Film(clip, folder); });
        results.push_back(job->get_future());
        QThreadPool::globalInstance()->start([job] { (*job)(); });
    }
    QThreadPool::globalInstance()->waitForDone();
    for (auto& result : results) result.get();
}

void WriteText(const fs::path& path, const std::string& text) {
    if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error("Could not write " + path.string());
}

void Generate(const fs::path& folder, const std::string& only) {
    const Studio studio;
    Catalogue catalogue(studio);
    std::erase_if(catalogue.clips, [&](const Clip& clip) { return !clip.renditions.back().file.contains(only); });
    FilmAll(catalogue.clips, folder);
    for (const auto& document : catalogue.documents) WriteText(folder / document.file, document.text);

    Layer still(Picture);
    still.Paint([&](QPainter& painter) { studio.DrawEmptyGoal(painter); });
    if (!still.Image().save(QString::fromStdString(folder / "stadium.jpg"), nullptr, 92))
        throw std::runtime_error("Could not write the still");
}

// Several build folders may share the output, so they take turns and only the first one does the work.
void GenerateOnce(const fs::path& folder, const std::string& stamp) {
    QLockFile lock(QString::fromStdString(folder / ".lock"));
    lock.setStaleLockTime(0);
    if (!lock.lock()) throw std::runtime_error("Could not lock " + folder.string());

    const fs::path stampFile = folder / ".stamp";
    std::string present;
    std::ifstream(stampFile) >> present;
    if (present == stamp) return;
    fs::remove(stampFile);
    Generate(folder, "");
    WriteText(stampFile, stamp);
}

} // namespace
} // namespace qd::clips

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool partial = arguments.size() == 3 && arguments[1] == "--only";
    if (arguments.size() != 2 && !partial) {
        std::cerr << "Usage: clips FOLDER (STAMP | --only TEXT)\n";
        return 2;
    }

    // Fonts need an application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    try {
        std::filesystem::create_directories(arguments[0]);
        if (partial) qd::clips::Generate(arguments[0], arguments[2]);
        else qd::clips::GenerateOnce(arguments[0], arguments[1]);
    } catch (const std::exception& error) {
        std::cerr << "clips: " << error.what() << '\n';
        return 1;
    }
}
