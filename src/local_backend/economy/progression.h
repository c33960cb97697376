#pragma once

#include <optional>
#include <string>

#include "platform/runtime/json.h"

namespace qd::server {

struct DuelReward;
struct Services;

struct DuelOutcome {
    bool IsWinner = false;
    int Goals = 0;
    bool WantsContainer = false;
};

/// What the player was shown an upgrade to cost and to bring.
struct UpgradeTerms {
    int Level = 0;
    int Coins = 0;
    int Copies = 0;
    int Xp = 0;

    bool operator==(const UpgradeTerms&) const = default;
};

/// How a player gets on: duel rewards, card upgrades, experience and levels.
class Progression {
public:
    explicit Progression(Services& services) : _services(services) {}

    /// Gives the answer of "/v1/games/finish". Bot and tutorial duels run on the device, so the
    /// outcome is taken on trust.
    Json FinishDuel(const std::string& player, const DuelOutcome& outcome);
    void UpgradeCard(const std::string& player, const std::string& instanceId, const UpgradeTerms& agreed);
    /// Gives the answer of "/v1/player/level-up".
    Json LevelUp(const std::string& player, int level);
    void AddXp(const std::string& player, int xp);

private:
    int SettleFans(const std::string& player, bool isWinner);
    std::optional<std::string> AwardContainer(const std::string& player, const DuelReward& reward, int tier);

    Services& _services;
};

} // namespace qd::server
