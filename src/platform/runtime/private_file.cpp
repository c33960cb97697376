/*
 * Reads and replaces a small text file as a whole; new text goes to a temporary file that takes
 * the real name only on commit.
 */
#include "platform/runtime/private_file.h"

#include <QFile>
#include <QSaveFile>

namespace qd {

std::string PrivateFile::Read() const {
    QFile file(_path);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot read " + _path.string());
    return file.readAll().toStdString();
}

void PrivateFile::Write(const std::string& text) const {
    QSaveFile file(QString::fromStdString(_path.string()));
    // The permissions are narrowed before any text is written. The first failing step stops the
    // chain, and without a commit the previous file stays as it was.
    const bool saved = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(QByteArray::fromStdString(text)) >= 0 && file.commit();
    if (!saved) throw std::runtime_error("Cannot write " + _path.string() + ": " + file.errorString().toStdString());
}

} // namespace qd
