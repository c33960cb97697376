/*
 * Turns a picture, or a file on disk, into bytes in memory. The archive is built in a temporary
 * folder and read back whole before that folder is deleted with its QTemporaryDir.
 */
#include "app/reports/report_files.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <zip.h>

namespace qd {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

} // namespace

std::string EncodePng(const QImage& picture, int maxSide) {
    // With a limit of 1280, a 1920x1080 picture becomes 1280x720, while an 800x600 one keeps its
    // size instead of being enlarged.
    const bool fits = std::max(picture.width(), picture.height()) <= maxSide;
    QBuffer file;
    (fits ? picture : picture.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation))
        .save(&file, "PNG");
    return file.data().toStdString();
}

std::string ZipFile(const std::filesystem::path& file) {
    const QByteArray content = ReadAll(QString::fromStdString(file));
    const QTemporaryDir folder;
    if (!folder.isValid()) throw std::runtime_error(folder.errorString().toStdString());
    const QString path = folder.filePath("archive.zip");

    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(qPrintable(path), ZIP_CREATE, nullptr),
                                                           &zip_discard);
    if (!archive) throw std::runtime_error("Cannot create the archive");
    // The final 0 leaves ownership of the bytes with `content`. They are read as late as
    // zip_close, so `content` has to outlive the archive.
    zip_source_t* const source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
    if (zip_file_add(archive.get(), file.filename().c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        // A failed add leaves the source with the caller, while a successful one hands it to the
        // archive.
        zip_source_free(source);
        throw std::runtime_error(zip_strerror(archive.get()));
    }
    if (zip_close(archive.get()) < 0) throw std::runtime_error(zip_strerror(archive.get()));
    // Closing has freed it.
    std::ignore = archive.release();
    return ReadAll(path).toStdString();
}

} // namespace qd
