#include "local_backend/duels/duels.h"

#include "local_backend/core/refusal.h"
#include "local_backend/core/secrets.h"
#include "local_backend/duels/team_cards.h"
#include "local_backend/routes.h"
#include "local_backend/services.h"

namespace qd::server {

namespace {

/// Long enough for a client that has just lost its connection to come back and read the result.
constexpr Seconds FinishedGameLifetime = 60s;

Json StartGame(Services& services, const Call& call) {
    const Fields botTeam = call.Body.Object("botTeam");
    Contestant bot{services.Profiles.Of(services.Random.Pick(services.Rivals)), ReadKeeper(botTeam, services.Catalog),
                   ReadStrikers(botTeam, services.Catalog), call.Body.Int("botDifficulty", 0, 100)};
    bot.Profile.Id += ":bot";
    Contestant player{services.Profiles.Of(call.Player), ReadKeeper(call.Body, services.Catalog),
                      ReadStrikers(call.Body, services.Catalog)};
    services.Duels.Search(std::move(player), std::move(bot),
                          Seconds(call.Body.Int("maximumMatchmakingTimeSeconds", 0, 600)));
    return {};
}

Json CancelGame(Services& services, const Call& call) {
    services.Duels.CancelSearch(call.Player);
    return {};
}

} // namespace

void AddDuelRoutes(Router& router, Services& services) {
    router.Rest("/v1/games/start", With(services, StartGame));
    router.Rest("/v1/games/cancel", With(services, CancelGame));
}

Duels::Duels(Services& services) : _services(services) {
    // A game that is gone reads as absent, which is how its players learn of a restart.
    services.Realtime.AllowRead("games/*", [this](const std::string& player, const PathSegments& ids) {
        const auto duel = _duels.find(ids[0]);
        return duel == _duels.end() || duel->second->HasPlayer(player);
    });
    services.Realtime.Redact("games/*", Duel::HideFrom);
    services.Realtime.AllowWrite(
        "players/*/input/sectorId", [this](const std::string& player, const PathSegments& ids, const Json& value) {
            Duel* const duel = RunningDuelOf(player);
            Require(duel && ids[0] == player, Reason::Forbidden, "Only a duel's player chooses a cell in it");
            duel->Choose(player, Fields({{"sectorId", value}}).Int("sectorId", 0, HexagonGridUtils::CellCount - 1));
        });
}

void Duels::Search(Contestant player, Contestant bot, Seconds patience) {
    if (RunningDuelOf(player.Profile.Id)) return;
    CancelSearch(player.Profile.Id);
    if (_waiting) {
        Host(_waiting->Player, std::move(player));
        return;
    }
    _waiting.emplace(player);
    After(_waiting->BotTimer, patience, [this, player, bot] { Host(player, bot); });
}

void Duels::CancelSearch(const std::string& player) {
    if (_waiting && _waiting->Player.Profile.Id == player) _waiting.reset();
}

Duel* Duels::RunningDuelOf(const std::string& player) const {
    for (const auto& [id, duel] : _duels)
        if (!duel->IsFinished() && duel->HasPlayer(player)) return duel.get();
    return nullptr;
}

Task<> Duels::Host(Contestant first, Contestant second) {
    _waiting.reset();
    // The id also names the duel's chat channel, so it must not be guessed.
    const std::string id = RandomHex(16);
    auto& duel = _duels[id];
    duel = std::make_unique<Duel>(id, std::move(first), std::move(second), _services.Realtime, _services.Random);
    co_await duel->Play();
    co_await Delay(FinishedGameLifetime);
    _duels.erase(id);
    _services.Realtime.Set("games/" + id, nullptr);
}

} // namespace qd::server
