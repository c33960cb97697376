#pragma once

#include <string>

#include "domain/backend/backend_results.h"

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

    /// Grants the outcome that `Duels::Settle` has accepted.
    GameFinishedReward FinishDuel(const std::string& player, const DuelOutcome& outcome);
    void UpgradeCard(const std::string& player, const std::string& instanceId, const UpgradeTerms& agreed);
    LevelUpRewards LevelUp(const std::string& player, int level);
    void AddXp(const std::string& player, int xp);

private:
    int SettleFans(const std::string& player, bool isWinner);
    /// Empty when no slot is free.
    std::string AwardContainer(const std::string& player, const DuelReward& reward, int tier);

    Services& _services;
};

} // namespace qd::server
