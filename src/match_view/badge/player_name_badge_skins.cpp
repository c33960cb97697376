/*
 * Reads the badge skins from a shipped JSON file and works out the look of a player's badge from
 * them. Load parses and checks the file, so that later choices can index the lists without
 * checking their sizes again. Calculate lets SelectSkin find the highest-ranking look with its
 * colour overrides, then adds up the paddings that apply to this player. The colour conversions,
 * round scales and name shortening stand beside this and share no state with it.
 */
#include "match_view/badge/player_name_badge_skins.h"

#include <QColor>
#include <QString>
#include <array>
#include <stdexcept>

#include "platform/runtime/assets.h"

namespace qd {

namespace {

// Places count from 1 and 0 means unplaced: 1 gives skins[0], while 0 and 4 give null with three
// skins. The pointer leads into the list itself and is good only as long as the list is unchanged.
const SkinData* PodiumSkin(const std::vector<SkinData>& skins, std::uint8_t position) {
    // Places beyond the podium get no look of their own.
    return position >= 1 && position <= skins.size() ? &skins[position - 1] : nullptr;
}

void CheckPodium(const std::vector<SkinData>& skins, std::string_view name) {
    if (skins.size() != 3)
        throw JsonError("Badge skins '" + std::string(name) + "' need one look for each of 3 places");
}

} // namespace

Rgba Rgba::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Compares the squared distance, so the limit is a distance of 0.00001. One byte step in a channel
// is about 0.0039, so two colours that differ in any byte are never close.
bool Rgba::IsCloseTo(const Rgba& other) const {
    const float dr = R - other.R, dg = G - other.G, db = B - other.B, da = A - other.A;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void ReadJson(const Json& json, Rgba& color) {
    std::string text;
    ReadJson(json, text);
    // QColor reads "#AARRGGBB"; the shipped files put the alpha last, as the artists write it.
    if (text.size() == 9) text = "#" + text.substr(7, 2) + text.substr(1, 6);
    const QColor parsed = QColor::fromString(QString::fromStdString(text));
    if (!parsed.isValid()) throw JsonError("Not a colour: " + text);
    // Assigned only after the check, so a bad text leaves the caller's colour as it was.
    color = {parsed.redF(), parsed.greenF(), parsed.blueF(), parsed.alphaF()};
}

void WriteJson(Json& json, const Rgba& color) {
    const QColor written = QColor::fromRgbF(color.R, color.G, color.B, color.A);
    // Writes the alpha last, as the reader above expects. It is padded to two digits: an alpha of
    // 5 gives "05", and a single digit would make eight characters, which the reader does not
    // reorder.
    WriteJson(json, (written.name(QColor::HexRgb) + QStringLiteral("%1").arg(written.alpha(), 2, 16, QChar('0')))
                        .toUpper()
                        .toStdString());
}

void SpriteData::MapJson(JsonMap& map) {
    map.Required("address", Address);
    map.Required("width", Width);
    map.Required("height", Height);
    map("borderLeft", BorderLeft);
    map("borderBottom", BorderBottom);
    map("borderRight", BorderRight);
    map("borderTop", BorderTop);
}

// The required entries are those without which a badge cannot be drawn; the others keep the
// struct's own values when the file leaves them out.
void SkinData::MapJson(JsonMap& map) {
    map("leftPadding", LeftPadding);
    map("rightPadding", RightPadding);
    map.Required("backgroundSprite", BackgroundSprite);
    map.Required("backgroundColor", BackgroundColor);
    map.Required("textFontSize", TextFontSize);
    map.Required("textColor1", TextColor1);
    map("textColor2", TextColor2);
    map("topSprite", TopSprite);
    map("topSpritePadding", TopSpritePadding);
    map("topSpritePosition", TopSpritePosition);
    map("avatarAllowed", AvatarAllowed);
    map("avatarLeftPadding", AvatarLeftPadding);
    map("avatarLeftOffset", AvatarLeftOffset);
    map.Required("captainBadgeSprite", CaptainBadgeSprite);
    map("captainBadgeRightPadding", CaptainBadgeRightPadding);
}

void PlayerNameBadgeSkinData::MapJson(JsonMap& map) {
    map.Required("ranks", _ranks);
    map.Required("leaderboardsAllTimePosition", _leaderboardsAllTimePosition);
    map.Required("leaderboardsMonthlyPosition", _leaderboardsMonthlyPosition);
    map.Required("leaderboardsWeeklyPosition", _leaderboardsWeeklyPosition);
    map.Required("leaderboardsAllTimePositionWhite", _leaderboardsAllTimePositionWhite);
    map.Required("leaderboardsMonthlyPositionWhite", _leaderboardsMonthlyPositionWhite);
    map.Required("leaderboardsWeeklyPositionWhite", _leaderboardsWeeklyPositionWhite);
    map.Required("vip", _vip);
    map.Required("rivals", _rivals);
    // The checks below guard what has been read; writing has nothing to check.
    if (!map.IsReading()) return;
    // SelectSkin falls back on the first rank, and front() on an empty list is undefined.
    if (_ranks.empty()) throw JsonError("Badge skins need a default look");
    CheckPodium(_leaderboardsAllTimePosition, "leaderboardsAllTimePosition");
    CheckPodium(_leaderboardsMonthlyPosition, "leaderboardsMonthlyPosition");
    CheckPodium(_leaderboardsWeeklyPosition, "leaderboardsWeeklyPosition");
    CheckPodium(_leaderboardsAllTimePositionWhite, "leaderboardsAllTimePositionWhite");
    CheckPodium(_leaderboardsMonthlyPositionWhite, "leaderboardsMonthlyPositionWhite");
    CheckPodium(_leaderboardsWeeklyPositionWhite, "leaderboardsWeeklyPositionWhite");
}

PlayerNameBadgeSkinData PlayerNameBadgeSkinData::Load() {
    return FromJsonText<PlayerNameBadgeSkinData>(Assets::ReadText("data/player_name_badge_skins.json"));
}

// The first match wins: all-time place, month, week, leader with a team colour, own VIP colour,
// VIP or leader, and then the default. A player who is 4th of all time and 2nd this month gets the
// second monthly look.
SelectedSkin PlayerNameBadgeSkinData::SelectSkin(const PlayerNameBadgeModel& model) const {
    std::optional<Rgba> background;
    std::optional<Rgba> text;
    // The team colour replaces both plate and text colours; the cases below that return nullopt
    // for the text keep the skin's own.
    if (model.HasTeamColor) background = text = model.TeamColor;

    // With a team colour the podium looks come from the White lists, which hold the same three
    // places.
    const bool white = model.HasTeamColor;
    const SkinData* skin = PodiumSkin(white ? _leaderboardsAllTimePositionWhite : _leaderboardsAllTimePosition,
                                      model.LeaderboardsAllTimePosition);
    if (!skin)
        skin = PodiumSkin(white ? _leaderboardsMonthlyPositionWhite : _leaderboardsMonthlyPosition,
                          model.LeaderboardsCurrentMonthPosition);
    if (!skin)
        skin = PodiumSkin(white ? _leaderboardsWeeklyPositionWhite : _leaderboardsWeeklyPosition,
                          model.LeaderboardsCurrentWeekPosition);
    if (skin) return {*skin, background, text};

    if (model.IsTeamLeader && model.HasTeamColor) return {_rivals, background, std::nullopt};
    // The player's own colour is used here instead of any team colour.
    if (model.HasVipSkinColor) return {_rivals, model.VipSkinColor, std::nullopt};
    if (model.IsVip || model.IsTeamLeader) return {_vip, background, text};
    return {_ranks.front(), background, text};
}

PlayerNameBadgeLayoutState PlayerNameBadgeSkinData::Calculate(const PlayerNameBadgeModel& model) const {
    const auto [skin, background, text] = SelectSkin(model);
    // Room for an avatar is added only when there is a URL. Paddings of 10 and 20 give 30 with an
    // avatar and 10 without.
    const float leftPadding = skin.LeftPadding + (model.AvatarUrl.empty() ? 0 : skin.AvatarLeftPadding);
    // BaseWidth leaves out the name itself: a left padding of 30, a right one of 10 and 5 for a
    // captain make 45. A text override fills both text colours alike, which the presenter then
    // shows as a flat name.
    return {
        .BaseWidth = leftPadding + skin.RightPadding + (model.IsCaptain ? skin.CaptainBadgeRightPadding : 0),
        .LeftPadding = leftPadding,
        .BackgroundSprite = skin.BackgroundSprite,
        .BackgroundColor = background.value_or(skin.BackgroundColor),
        .TextFontSize = skin.TextFontSize,
        .TextColor1 = text.value_or(skin.TextColor1),
        .TextColor2 = text.value_or(skin.TextColor2),
        .TopSprite = skin.TopSprite,
        .TopSpritePadding = skin.TopSpritePadding,
        .TopSpritePosition = skin.TopSpritePosition,
        .AvatarAllowed = skin.AvatarAllowed,
        .AvatarLeftOffset = skin.AvatarLeftOffset,
        .ShowCaptainBadge = model.IsCaptain,
        .CaptainBadgeSprite = skin.CaptainBadgeSprite,
    };
}

float PlayerNameBadgeSkinData::GetScaleForRound(int roundNumber) {
    // Checked before the array is indexed: 0 or 11 throws instead of reading outside it.
    if (roundNumber < 1 || roundNumber > 10) throw std::out_of_range("roundNumber: Unexpected round number");
    // Exact figures: steps of 0.05 added up would drift from them.
    constexpr std::array<float, 10> scales{0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f};
    return scales[static_cast<std::size_t>(roundNumber - 1)];
}

float PlayerNameBadgeSkinData::GetSpecialPlayerScaleForRound(int roundNumber) {
    return std::min(GetScaleForRound(roundNumber) * 1.5f, 1.0f);
}

std::string FormatFullName(const std::string& name, int shorteningThreshold) {
    // Any limit below 3, such as an unset 0, means 16. This also keeps threshold - 1 below from
    // wrapping around, as the type is unsigned.
    const auto threshold = static_cast<std::size_t>(shorteningThreshold < 3 ? 16 : shorteningThreshold);
    // Counted in whole characters, not bytes or UTF-16 halves: a cut that splits one would leave a corrupt name.
    const std::u32string characters = QString::fromStdString(name).toStdU32String();
    if (characters.size() <= threshold) return name;
    // One character less than the limit is kept before the dots: with a limit of 5, "Abcdefg"
    // becomes "Abcd...", while "Abcde" was returned whole above.
    return QString::fromStdU32String(characters.substr(0, threshold - 1)).toStdString() + "...";
}

} // namespace qd
