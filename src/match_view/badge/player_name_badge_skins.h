#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/json.h"

namespace qd {

/// A colour in channels of 0 to 1. Written in JSON as "#RRGGBB" or "#RRGGBBAA".
struct Rgba {
    float R = 0, G = 0, B = 0, A = 0;

    /// From channels of 0 to 255.
    static Rgba FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
    bool operator==(const Rgba&) const = default;
    /// Equal within rounding: the squared difference of the four channels is below 1e-10.
    bool IsCloseTo(const Rgba& other) const;
};

void ReadJson(const Json& json, Rgba& color);
void WriteJson(Json& json, const Rgba& color);

/// A picture with the size it is drawn for and its fixed edges, in its own pixels.
struct SpriteData {
    std::string Address;
    float Width = 0;
    float Height = 0;
    float BorderLeft = 0;
    float BorderBottom = 0;
    float BorderRight = 0;
    float BorderTop = 0;

    void MapJson(JsonMap& map);
};

/// What a badge shows of a player. Callers fill it in and refresh the badge.
struct PlayerNameBadgeModel {
    /// A non-empty address reserves room for the avatar.
    std::string AvatarUrl;
    bool IsCaptain = false;
    bool HasTeamColor = false;
    Rgba TeamColor;
    bool IsTeamLeader = false;
    bool IsVip = false;
    bool HasVipSkinColor = false;
    Rgba VipSkinColor;
    /// 0 for none, else a podium place of 1 to 3.
    std::uint8_t LeaderboardsAllTimePosition = 0;
    std::uint8_t LeaderboardsCurrentMonthPosition = 0;
    std::uint8_t LeaderboardsCurrentWeekPosition = 0;
    std::string DisplayName;

    bool operator==(const PlayerNameBadgeModel&) const = default;
};

/// One look of a badge.
struct SkinData {
    float LeftPadding = 0;
    float RightPadding = 0;
    SpriteData BackgroundSprite;
    Rgba BackgroundColor;
    float TextFontSize = 0;
    Rgba TextColor1;
    Rgba TextColor2;
    std::optional<SpriteData> TopSprite;
    float TopSpritePadding = 0;
    float TopSpritePosition = 0;
    bool AvatarAllowed = false;
    float AvatarLeftPadding = 0;
    float AvatarLeftOffset = 0;
    SpriteData CaptainBadgeSprite;
    float CaptainBadgeRightPadding = 0;

    void MapJson(JsonMap& map);
};

/// What a badge draws, worked out from its model and its skin.
struct PlayerNameBadgeLayoutState {
    /// The width beside the name's own.
    float BaseWidth = 0;
    /// Where the name starts.
    float LeftPadding = 0;
    SpriteData BackgroundSprite;
    Rgba BackgroundColor;
    float TextFontSize = 0;
    Rgba TextColor1;
    Rgba TextColor2;
    std::optional<SpriteData> TopSprite;
    float TopSpritePadding = 0;
    float TopSpritePosition = 0;
    bool AvatarAllowed = false;
    float AvatarLeftOffset = 0;
    bool ShowCaptainBadge = false;
    SpriteData CaptainBadgeSprite;
};

/// A skin and the colours that a team or a VIP colour puts over the skin's own.
struct SelectedSkin {
    const SkinData& Skin;
    std::optional<Rgba> BackgroundOverride;
    std::optional<Rgba> TextOverride;
};

/// The looks a badge may take: by the player's podium places, team colour, team leadership and VIP status.
class PlayerNameBadgeSkinData {
public:
    /// The shipped looks.
    static PlayerNameBadgeSkinData Load();

    /// Throws `JsonError` unless each podium list has a look for each of the three places.
    void MapJson(JsonMap& map);

    SelectedSkin SelectSkin(const PlayerNameBadgeModel& model) const;
    PlayerNameBadgeLayoutState Calculate(const PlayerNameBadgeModel& model) const;

    /// 0.55 in the first round, growing by 0.05 to 1 in the tenth; `std::out_of_range` for any other round.
    static float GetScaleForRound(int roundNumber);
    /// Half as large again, and never above 1.
    static float GetSpecialPlayerScaleForRound(int roundNumber);

private:
    /// Only the first is used: the look of everybody else.
    std::vector<SkinData> _ranks;
    /// By podium place - 1.
    std::vector<SkinData> _leaderboardsAllTimePosition;
    std::vector<SkinData> _leaderboardsMonthlyPosition;
    std::vector<SkinData> _leaderboardsWeeklyPosition;
    /// The same, for badges drawn in a team colour.
    std::vector<SkinData> _leaderboardsAllTimePositionWhite;
    std::vector<SkinData> _leaderboardsMonthlyPositionWhite;
    std::vector<SkinData> _leaderboardsWeeklyPositionWhite;
    SkinData _vip;
    SkinData _rivals;
};

/// A name longer than the threshold is cut to threshold - 1 characters and "...". A threshold below 3 counts as 16.
std::string FormatFullName(const std::string& name, int shorteningThreshold);

} // namespace qd
