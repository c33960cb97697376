#include "foundation/logging/html_layout.h"

#include <QColor>
#include <fmt/chrono.h>

#include "platform/runtime/assets.h"

namespace qd {
namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

std::string Escape(std::string_view text) {
    return ToQString(text).toHtmlEscaped().toStdString();
}

/// The same in every run, so that the eye learns it.
std::string ColorOf(std::string_view loggerName) {
    std::uint64_t hash = 3074457345618258791;
    for (const QChar unit : ToQString(loggerName)) hash = (hash + unit.unicode()) * 3074457345618258799;
    const auto hue = static_cast<float>(static_cast<double>(hash) * 0x1p-64);
    const QColor color = QColor::fromHsvF(hue, 1, 0.7f).toRgb();
    return fmt::format("rgb({}, {}, {})", color.red(), color.green(), color.blue());
}

std::string_view RowAttributes(LogLevel level) {
    if (level == LogLevel::Error) return R"( class="table-danger")";
    return level == LogLevel::Warn ? R"( class="table-warning")" : "";
}

std::string Header(const std::string& logName, const std::tm& start) {
    const std::string date = fmt::format("{0:%a}, {1} {0:%b %Y %H:%M:%S} UTC", start, start.tm_mday);
    return ToQString(Assets::ReadText("data/log_page.html"))
        .replace("{{START_DATE}}", ToQString(date))
        .replace("{{LOG_NAME}}", ToQString(Escape(logName)))
        .toStdString();
}

} // namespace

std::string HtmlLayout::Format(const LogEvent& event, DateTime time) {
    const std::tm utc = fmt::gmtime(std::chrono::system_clock::to_time_t(time));
    const std::string header = ++_counter == 1 ? Header(_logName, utc) : "";
    return header + fmt::format(R"(<tr{}>
<td class="text-monospace small text-center"><div>{}</div></td>
<td class="text-monospace small"><div>{:%H:%M:%S}</div></td>
<td><div>{}</div></td>
<td class="item-logger" style="color: {};"><div>{}</div></td>
<td class="preformatted"><div>{}</div></td>
</tr>)",
                                RowAttributes(event.Level), _counter, utc,
                                ToQString(ToString(event.Level)).toUpper().toStdString(), ColorOf(event.LoggerName),
                                Escape(event.LoggerName), Escape(event.Message));
}

} // namespace qd
