#include "local_backend/duels/duels.h"

#include "domain/cards/game_card.h"
#include "domain/config/game_start_configuration.h"
#include "domain/config/tutorial_config.h"
#include "local_backend/core/refusal.h"
#include "local_backend/core/secrets.h"
#include "local_backend/duels/team_cards.h"
#include "local_backend/routes.h"
#include "local_backend/services.h"

namespace qd::server {

namespace {

/// Long enough for a client that has just lost its connection to come back and read the game's last state.
constexpr Seconds FinishedGameLifetime = 60s;
/// Claims under which the duels paid for and those finished are counted.
constexpr auto PaidKey = "duelsPaid";
constexpr auto FinishedKey = "duelsFinished";
/// The online duels paid for and under way, and those of them given back after a restart cut them short.
constexpr auto UnfinishedKey = "duelsUnfinished";
constexpr auto RefundedKey = "duelsRefunded";
/// The span in which a player may send three reactions to a duel's chat, as in the game.
constexpr Seconds ChatWindow = 8s;
/// Teams drawn for the bot, of which it takes one as strong as the player's fans call for.
constexpr int BotTeamDraws = 50;

template <class Configuration>
auto DrawCard(const std::vector<Configuration>& cards, Random& random) {
    return random.Pick(cards).GetCardAttributes(random.Range(1, GameCard::MaxLevel + 1)).value();
}

/// The bot keeps to the backend's own rules, whatever the client asks for: a rival's name, the difficulty of the
/// player's fans, and a team of the catalogue's cards whose overall lies within that step's bounds.
Contestant BotFor(Services& services, const Contestant& player) {
    const MatchDifficultyStep step = services.Config.Get<GameStartConfiguration>("gameStartConfiguration")
                                         .DifficultyFor(services.Wallet.Balance(player.Profile.Id, Currency::Fans));
    const CardConfigurations& cards = services.Catalog.Cards();
    const int overall = DuelRules::TeamOverall(player.Keeper, player.Strikers);
    Contestant bot{services.Profiles.Of(services.Random.Pick(services.Rivals)), {}, {}, step.Difficulty};
    bot.Profile.Id += ":bot";
    std::optional<int> bestDistance;
    for (int draw = 0; draw < BotTeamDraws; ++draw) {
        const KeeperCardAttributes keeper = DrawCard(cards.Keepers, services.Random);
        std::vector<StrikerCardAttributes> strikers;
        for (int striker = 0; striker < 3; ++striker) strikers.push_back(DrawCard(cards.Strikers, services.Random));
        const int teamOverall = DuelRules::TeamOverall(keeper, strikers);
        const bool fits =
            keeper.Id != player.Keeper.Id && teamOverall > step.MinBotPower && teamOverall < step.MaxBotPower;
        const int distance = fits ? -1 : std::abs(teamOverall - overall);
        if (!bestDistance || distance < *bestDistance) {
            bestDistance = distance;
            bot.Keeper = keeper;
            bot.Strikers = std::move(strikers);
        }
        if (fits) break;
    }
    return bot;
}

Json StartGame(Services& services, const Call& call) {
    Contestant player{services.Profiles.Of(call.Player), ReadKeeper(services, call.Player, call.Body),
                      ReadStrikers(services, call.Player, call.Body)};
    Contestant bot = BotFor(services, player);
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
    RefundUnfinished();
    // A game that is gone reads as absent, which is how its players learn of a restart.
    services.Realtime.AllowRead("games/*", [this](const std::string& player, const PathSegments& ids) {
        const auto duel = _duels.find(ids[0]);
        return duel == _duels.end() || duel->second->HasPlayer(player);
    });
    services.Realtime.Redact("games/*", Duel::HideFrom);
    services.Chat.AllowJoin([this](const std::string& player, const std::string& channel) -> std::optional<Seconds> {
        const auto duel = _duels.find(channel);
        if (duel == _duels.end() || !duel->second->HasPlayer(player)) return std::nullopt;
        return ChatWindow;
    });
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

DuelOutcome Duels::Settle(const std::string& player, DuelOutcome reported) {
    Require(!RunningDuelOf(player), Reason::Conflict, "The duel has not finished yet");
    const int tutorialMatches = std::ssize(_services.Config.Get<TutorialConfig>("tutorialConfig").Matches);
    const int started = _services.Claims.Count(player, PaidKey) + tutorialMatches;
    Require(_services.Claims.Count(player, FinishedKey) < started, Reason::Forbidden, "There is no duel to finish");
    _services.Claims.Record(player, FinishedKey);
    const auto known = _services.Database.Row(
        "SELECT game, is_winner, goals FROM duel_results WHERE player = ? ORDER BY finished_at, rowid LIMIT 1", player);
    if (known) {
        _services.Database.Execute("DELETE FROM duel_results WHERE player = ? AND game = ?", player, known->at("game"));
        reported.IsWinner = known->at("is_winner").get<int>() != 0;
        reported.Goals = known->at("goals").get<int>();
    }
    return reported;
}

void Duels::PaidToStart(const std::string& player) {
    _services.Claims.Record(player, PaidKey);
    if (const Duel* duel = RunningDuelOf(player)) {
        _paidBy[duel->Id()].push_back(player);
        _services.Claims.Record(player, UnfinishedKey);
    }
}

void Duels::RefundUnfinished() {
    // A restart lost these duels in the middle, and with them the energy paid; they count as finished, so that a
    // result claimed for one afterwards is refused.
    _services.Database.Transaction([this] {
        for (const auto& [player, count] : _services.Claims.Holders(UnfinishedKey)) {
            _services.Wallet.Add(player, Currency::Energy, count * DuelEnergyFee);
            _services.Claims.Record(player, UnfinishedKey, -count);
            _services.Claims.Record(player, RefundedKey, count);
            _services.Claims.Record(player, FinishedKey, count);
        }
    });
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
    // The result is kept until its players claim it, however long they take, and replaces what they claim.
    _services.Database.Transaction([&] {
        for (const std::string& player : _paidBy[id]) _services.Claims.Record(player, UnfinishedKey, -1);
        for (const std::string& player : duel->People()) {
            const DuelOutcome result = *duel->Result(player);
            _services.Database.Execute("INSERT OR REPLACE INTO duel_results VALUES (?, ?, ?, ?, ?)", player, id,
                                       result.IsWinner, result.Goals, UnixNow());
        }
    });
    _paidBy.erase(id);
    co_await Delay(FinishedGameLifetime);
    _duels.erase(id);
    _services.Realtime.Set("games/" + id, nullptr);
}

} // namespace qd::server
