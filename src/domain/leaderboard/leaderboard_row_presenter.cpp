/*
 * Redraws all of a row's texts whenever its entry or its name limit changes, and publishes a
 * request to open the player's profile.
 */
#include "domain/leaderboard/leaderboard_row_presenter.h"

#include "domain/leaderboard/leaderboard_entry.h"
#include "foundation/records/open_profile_request.h"
#include "foundation/text/text_icons.h"

namespace qd {
namespace {

/// Counts whole characters, so that no emoji is cut in half.
QString FirstCharacters(const std::string& text, int count) {
    // UTF-32 gives each code point one unit, where UTF-16 may need two. A count beyond the end
    // keeps the whole text.
    return QString::fromStdU32String(QString::fromStdString(text).toStdU32String().substr(0, count));
}

} // namespace

void LeaderboardRowPresenter::OnCreate() {
    _entry.Subscribe(*this, [this](const QVariant&) { Draw(); });
    _maxNameLength.Subscribe(*this, [this](int) { Draw(); });
}

void LeaderboardRowPresenter::Draw() {
    const auto shown = entry().value<LeaderboardEntry>();
    // Position 0 reads as "1".
    _place = shown.Position < 0 ? "-" : std::to_string(shown.Position + 1);
    _name = FirstCharacters(shown.Name, maxNameLength());
    _fans = fmt::format("{} {}", QuendrelTextIcons::Fans, shown.MetricValue);
    _avatarUrl = shown.AvatarImgUrl;
}

void LeaderboardRowPresenter::openProfile() {
    Handle([this] {
        // The request carries the full name, not the shortened one on screen.
        const auto shown = entry().value<LeaderboardEntry>();
        _broker->Publish(OpenProfileRequest{shown.Id, shown.Name});
    });
}

} // namespace qd
