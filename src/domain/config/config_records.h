#pragma once

#include "domain/video/card_videos.h"
#include "platform/runtime/json.h"

/// The small records of remote configuration.
namespace qd {

struct AdsConfig {
    std::string AdsEnabled;

    void MapJson(JsonMap& map) { map.Required("adsEnabled", AdsEnabled); }
};

/// How the opponent's bot chats. Chances run from 0 to 1, and pauses are in seconds.
struct ChatBotConfig {
    bool ChatBotEnabled = false;
    float BotActiveChance = 0;
    float MinMessageCooldown = 0;
    float MaxMessageCooldown = 0;
    float ShotResultResponseChance = 0;
    float GameEndResponseChance = 0;
    float OpponentReactionResponseChance = 0;
    float FlippedReactionChance = 0;

    void MapJson(JsonMap& map) {
        map("chatBotEnabled", ChatBotEnabled);
        map("botActiveChance", BotActiveChance);
        map("minMessageCooldown", MinMessageCooldown);
        map("maxMessageCooldown", MaxMessageCooldown);
        map("shotResultResponseChance", ShotResultResponseChance);
        map("gameEndResponseChance", GameEndResponseChance);
        map("opponentReactionResponseChance", OpponentReactionResponseChance);
        map("flippedReactionChance", FlippedReactionChance);
    }
};

struct LoginConfig {
    bool GoogleLoginEnabled = false;

    void MapJson(JsonMap& map) { map("googleLoginEnabled", GoogleLoginEnabled); }
};

struct ProgressAnimationConfig {
    /// Whether a revealed or purchased card counts up its copies.
    bool ApplyProgressAnimation = false;

    void MapJson(JsonMap& map) { map("applyProgressAnimation", ApplyProgressAnimation); }
};

struct VideoConfig {
    VideoQuality DefaultQuality = VideoQuality::Low;
    bool UseDynamicQuality = false;
    /// Ascending latencies; each one exceeded lowers the quality by a step from `High`.
    std::vector<int> QualityThresholds;

    void MapJson(JsonMap& map) {
        map("defaultQuality", DefaultQuality);
        map("useDynamicQuality", UseDynamicQuality);
        map("qualityThresholds", QualityThresholds);
    }
};

struct KeeperVideoUrl {
    int KeeperId = 0;
    std::string VideoUrl;

    void MapJson(JsonMap& map) {
        map("keeperId", KeeperId);
        map("videoUrl", VideoUrl);
    }
};

struct KeeperVideoUrlsModel {
    std::vector<KeeperVideoUrl> KeeperVideoUrls;

    void MapJson(JsonMap& map) { map("keeperVideoUrls", KeeperVideoUrls); }
};

struct RequiredAppVersion {
    /// "major.minor.patch".
    std::string RequiredVersion;

    void MapJson(JsonMap& map) { map("requiredVersion", RequiredVersion); }
};

} // namespace qd
