/*
 * Walks the chunks of a WAV file held in memory and returns the first sample data that follows an
 * accepted format; whatever yields no such pair, an unopened file included, ends in the one
 * exception.
 */
#include "platform/engine/audio/audio_clip.h"

#include <QFile>
#include <QtEndian>

namespace qd {
namespace {

bool IsSupportedFormat(QByteArrayView format) {
    const auto word = [&](int offset) { return qFromLittleEndian<quint16>(format.data() + offset); };
    constexpr int Pcm = 1;
    return format.size() >= 16 && word(0) == Pcm && word(2) == 1 &&
           qFromLittleEndian<quint32>(format.data() + 4) == AudioClip::SampleRate && word(14) == 16;
}

} // namespace

AudioClip AudioClip::Load(const std::filesystem::path& file) {
    QFile source(file);
    const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();

    bool isSupported = false;
    for (qsizetype position = 12; bytes.startsWith("RIFF") && position + 8 <= bytes.size();) {
        const QByteArrayView chunk = QByteArrayView(bytes).sliced(position);
        // The stated size is cut to the bytes that are left, so a truncated file still yields the
        // samples it has.
        const qsizetype size = std::min<qsizetype>(qFromLittleEndian<quint32>(chunk.data() + 4), chunk.size() - 8);
        if (chunk.startsWith("fmt ")) isSupported = IsSupportedFormat(chunk.sliced(8, size));
        if (chunk.startsWith("data") && isSupported && size >= 2) {
            AudioClip clip{std::vector<std::int16_t>(size / 2)};
            qFromLittleEndian<qint16>(chunk.data() + 8, size / 2, clip.Samples.data());
            return clip;
        }
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        position += 8 + size + size % 2;
    }
    throw std::runtime_error(file.string() + " is not a 16-bit mono WAV file at 44.1 kHz");
}

} // namespace qd
