#pragma once

#include "local_backend/duels/duel.h"

namespace qd::server {

struct Services;

/// The energy that a duel costs to start.
constexpr int DuelEnergyFee = 12;

/// Matchmaking and the duels under way. They live in memory only, so a restart leaves nobody in a game; the
/// energy paid for an online duel that a restart cut short is given back as the backend starts.
class Duels : public Owner {
public:
    explicit Duels(Services& services);

    /// Pairs the player with one who is waiting, or else, after `patience`, with the bot.
    /// Nothing changes for a player who is in a duel.
    void Search(Contestant player, Contestant bot, Seconds patience);
    void CancelSearch(const std::string& player);

    /// The result to grant for a duel that the player has finished: of an online duel, the one the backend knows;
    /// of a duel on the device, the one reported. Each duel counts once, and only one that the player paid to
    /// start or a tutorial match; any other finish is refused.
    DuelOutcome Settle(const std::string& player, DuelOutcome reported);
    /// Counts a duel as started, once its energy is paid: a duel on the device, or the online duel under way.
    void PaidToStart(const std::string& player);

private:
    struct Waiting {
        Contestant Player;
        Owner BotTimer;
    };

    Duel* RunningDuelOf(const std::string& player) const;
    Task<> Host(Contestant first, Contestant second);
    void RefundUnfinished();

    Services& _services;
    /// At most one: the next to search takes the other seat.
    std::optional<Waiting> _waiting;
    std::map<std::string, std::unique_ptr<Duel>> _duels;
    /// By game id, those who paid for it while it ran.
    std::map<std::string, std::vector<std::string>> _paidBy;
};

} // namespace qd::server
