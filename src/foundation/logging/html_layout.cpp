/*
 * Builds the HTML log page piece by piece: the first event brings the page's head, filled in from
 * a template, and every event adds one numbered table row. The event's names and texts are escaped
 * on their way in, and each logger's name gets a colour derived from its hash.
 */
#include "foundation/logging/html_layout.h"

#include <QString>
#include <array>
#include <cmath>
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

/// 0 to 1 becomes 0 to 255, a half going to the even neighbour.
int ToByte(float channel) {
    return static_cast<int>(std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255));
}

} // namespace

/// The same in every run, so that the eye learns it.
std::string LoggerColor(std::string_view loggerName) {
    std::uint64_t hash = 3074457345618258791;
    // Unsigned arithmetic wraps modulo 2^64, so a name may have any length; an empty one keeps the
    // starting value.
    for (const QChar unit : ToQString(loggerName)) hash = (hash + unit.unicode()) * 3074457345618258799;
    const auto hue = static_cast<float>(static_cast<double>(hash) * 0x1p-64);
    // From hue, saturation 1 and value 0.7 to red, green and blue, the common way.
    constexpr float saturation = 1, value = 0.7f;
    // A hue of 0.25 gives sector 1.5 and fraction 0.5, so p is 0 and q 0.35; entry 1 below then
    // yields rgb(89, 178, 0).
    const float sector = hue * 6;
    const float fraction = sector - std::floor(sector);
    const float p = value * (1 - saturation), q = value * (1 - saturation * fraction),
                t = value * (1 - saturation * (1 - fraction));
    const std::array<std::array<float, 3>, 6> sectors{
        {{value, t, p}, {q, value, p}, {p, value, t}, {p, q, value}, {t, p, value}, {value, p, q}}};
    // Rounding to float can make the hue exactly 1 and the sector 6, which the remainder takes
    // back to 0, red again.
    const auto index = static_cast<std::size_t>(std::floor(sector)) % sectors.size();
    const auto& [red, green, blue] = sectors.at(index);
    return fmt::format("rgb({}, {}, {})", ToByte(red), ToByte(green), ToByte(blue));
}

namespace {

std::string_view RowAttributes(LogLevel level) {
    // Fatal falls under this too. The leading space matters, as the text directly follows the
    // tag's name.
    if (level >= LogLevel::Error) return R"( class="table-danger")";
    return level == LogLevel::Warn ? R"( class="table-warning")" : "";
}

std::string Header(const std::string& logName, const std::tm& start) {
    // The day comes from `tm_mday` so that it prints as 5 rather than 05.
    const std::string date = fmt::format("{0:%a}, {1} {0:%b %Y %H:%M:%S} UTC", start, start.tm_mday);
    return ToQString(Assets::ReadText("data/log_page.html"))
        .replace("{{START_DATE}}", ToQString(date))
        .replace("{{LOG_NAME}}", ToQString(Escape(logName)))
        .toStdString();
}

/// An exception follows its message in the same cell, in small monospace type.
std::string ExceptionText(std::string_view exception) {
    if (ToQString(exception).trimmed().isEmpty()) return "";
    return R"(<div class="text-monospace small">)" + Escape(exception) + "</div>";
}

} // namespace

std::string HtmlLayout::Format(const LogEvent& event, DateTime time) {
    const std::tm utc = fmt::gmtime(std::chrono::system_clock::to_time_t(time));
    // Counted before the row is built, so the first row is number 1 and only it carries the head.
    const std::string header = ++_counter == 1 ? Header(_logName, utc) : "";
    return header + fmt::format(R"(<tr{}>
<td class="text-monospace small text-center"><div>{}</div></td>
<td class="text-monospace small"><div>{:%H:%M:%S}</div></td>
<td><div>{}</div></td>
<td class="item-logger" style="color: {};"><div>{}</div></td>
<td class="preformatted"><div>{}{}</div></td>
</tr>)",
                                RowAttributes(event.Level), _counter, utc, ToString(event.Level),
                                LoggerColor(event.LoggerName), Escape(event.LoggerName), Escape(event.Message),
                                ExceptionText(event.Exception));
}

} // namespace qd
