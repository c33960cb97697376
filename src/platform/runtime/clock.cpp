/*
 * Turns points in time into text and back, in UTC, and reads the system's clocks. Elapsed uses the
 * steady clock, which never runs backwards but has no fixed zero, so only differences count.
 */
#include "platform/runtime/clock.h"

#include <QDateTime>

namespace qd {
namespace {

QDateTime ToQt(DateTime time) {
    return QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC);
}

} // namespace

std::string FormatDateTime(DateTime time) {
    return ToQt(time).toString("yyyy-MM-dd HH:mm:ss").toStdString();
}

std::string FormatIsoDateTime(DateTime time) {
    const QDateTime moment = ToQt(time);
    return moment.toString(moment.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs).toStdString();
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    QDateTime moment = QDateTime::fromString(QString::fromUtf8(text.data(), std::ssize(text)), Qt::ISODateWithMs);
    // Text without a zone is read as local time; relabelling keeps its digits, so 12:00 stays
    // 12:00 in UTC, while 12:00+02:00 becomes 10:00.
    if (moment.timeSpec() == Qt::LocalTime) moment.setTimeSpec(Qt::UTC);
    if (!moment.isValid()) return std::nullopt;
    return DateTime(TimeSpan(moment.toMSecsSinceEpoch()));
}

Seconds SystemClock::Elapsed() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

DateTime SystemClock::UtcNow() const {
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

} // namespace qd
