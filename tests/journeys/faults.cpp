#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "domain/cards/inventory_model.h"
#include "domain/containers/drop_containers_model.h"
#include "domain/player/player_model.h"
#include "journeys/support/duel_player.h"
#include "local_backend/services.h"
#include "platform/runtime/random.h"

namespace qd {
namespace {

using server::Fault;

constexpr auto RemoteConfigFailed = "Failed to load remote config";
constexpr std::array Kinds{Fault::Refuse, Fault::ServerError, Fault::LoseAnswer, Fault::Garble};

std::string NameOf(Fault fault) {
    switch (fault) {
    case Fault::None: return "none";
    case Fault::Refuse: return "no connection";
    case Fault::ServerError: return "server error";
    case Fault::LoseAnswer: return "answer lost";
    case Fault::Garble: return "garbled answer";
    }
    std::unreachable();
}

/// Counts the game's calls to the backend, and makes the chosen one fail. A call is chosen by its name and how
/// many of that name came before it, since calls made side by side may arrive in either order.
class FaultInjector {
public:
    explicit FaultInjector(World& world) {
        world.Backend().InjectFaults([this](const server::HttpRequest& request) { return Choose(request); });
    }

    void Arm(std::string call, int occurrence, Fault fault) {
        _armed = std::move(call);
        _occurrence = occurrence;
        _fault = fault;
    }

    /// Each call so far, as its path, and for a cloud function its name.
    const std::vector<std::string>& Calls() const { return _calls; }
    const std::string& Armed() const { return _armed; }
    bool Fired() const { return _fired; }

private:
    static bool IsCall(const std::string& path) {
        return std::ranges::any_of(std::array{"/hosted/", "/v1/", "/services/", "/providers/"},
                                   [&](const char* prefix) { return path.starts_with(prefix); });
    }

    Fault Choose(const server::HttpRequest& request) {
        if (!IsCall(request.Path)) return Fault::None;
        const Json body = Json::parse(request.Body, nullptr, false);
        _calls.push_back(request.Path + (body.contains("FunctionName") ? " " + body["FunctionName"].dump() : ""));
        if (_calls.back() != _armed || std::ranges::count(_calls, _armed) != _occurrence) return Fault::None;
        _fired = true;
        return _fault;
    }

    std::vector<std::string> _calls;
    std::string _armed;
    int _occurrence = 0;
    Fault _fault = Fault::None;
    bool _fired = false;
};

/// What the database holds of the player, in the figures that a fault could break.
struct Holdings {
    int Coins = 0;
    int Gems = 0;
    int Fans = 0;
    /// Copies of all cards, counting an upgraded card itself as one.
    int Copies = 0;
    int CardLevels = 0;
    int Containers = 0;

    bool operator==(const Holdings&) const = default;
    Holdings operator-(const Holdings& other) const {
        return {Coins - other.Coins,
                Gems - other.Gems,
                Fans - other.Fans,
                Copies - other.Copies,
                CardLevels - other.CardLevels,
                Containers - other.Containers};
    }
    Holdings operator*(int times) const {
        return {Coins * times, Gems * times, Fans * times, Copies * times, CardLevels * times, Containers * times};
    }
};

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << fmt::format("{{coins {}, gems {}, fans {}, copies {}, levels {}, containers {}}}", held.Coins,
                              held.Gems, held.Fans, held.Copies, held.CardLevels, held.Containers);
}

/// One step of a tour, as a player would take it from the home page.
struct Step {
    std::string Name;
    std::function<void(class Tour&)> Take;
    /// How often the step may happen, when a lost answer makes the player take it again.
    int MostTimes = 2;
    /// A failure that the game shows nothing of; it must still leave no dead screen and lose nothing.
    bool FailsSilently = false;
};

/// A new player's tour of the game, through the screens, with one backend call that may fail.
class Tour {
public:
    Tour(std::uint64_t seed, const std::vector<Step>& steps, Fault fault = Fault::None)
        : _seed(seed), _steps(steps), _fault(fault) {
        Time.SkipTutorial();
        Time.OverrideConfig("gameStartConfiguration", R"({"useNetworking": false})");
        // A slow pack, whose price for gems stays the same through the tour.
        Time.OverrideConfig("unlockingConfigs", R"({"unlockingConfigs": [
            {"unlockingConfigId": "onboarding", "secondsToUnlock": 10800, "fullUnlockPriceInGems": 75,
             "unlockingMedia": "standard", "dropRevealType": "StandardPack"},
            {"unlockingConfigId": "standard", "unlockingMedia": "standard", "dropRevealType": "StandardPack"},
            {"unlockingConfigId": "premium", "unlockingMedia": "premium", "dropRevealType": "PremiumPack"}]})");
        // What the failures log, and the reports of unreadable answers.
        Time.AllowLoggedErrors();
        Time.AllowError(RemoteConfigFailed);
        Time.AllowError("Failed to get groups");
        // The exception that an unreadable answer may raise, which brings up the crash report, and the one of a failed
        // sign-in to the gaming services.
        if (fault == Fault::Garble) Time.AllowError("");
        Time.AllowError("Gaming services failed to initialize");
        Injector.emplace(Time);
        Time.FrameEnded.Subscribe(Time, [this] {
            if (Injector->Fired() && Player && (Player->Shows("toast") || Player->Shows("dialog"))) _told = true;
        });
    }

    server::Services& Server() { return Time.Backend().Parts(); }

    Holdings Held() {
        Holdings held;
        if (_id.empty()) return held;
        held.Coins = Server().Wallet.Balance(_id, Currency::GlintCoins);
        held.Gems = Server().Wallet.Balance(_id, Currency::GlintGems);
        held.Fans = Server().Wallet.Balance(_id, Currency::Fans);
        for (const auto& instance : Server().Inventory.Of(_id)) {
            if (instance.Item->Card) {
                held.Copies += instance.Uses;
                held.CardLevels += std::stoi(instance.CustomData.value("level", "0"));
            }
            if (instance.Item->Class == server::ItemClass::Container) held.Containers += instance.Uses;
        }
        return held;
    }

    /// Takes every step, and gives how each changed the player's holdings.
    std::vector<Holdings> Run() {
        Player.emplace(Time, ClientOptions{.Seed = _seed});
        std::vector<Holdings> changes;
        for (const Step& step : _steps) {
            SCOPED_TRACE(step.Name);
            const Holdings before = Held();
            Take(step);
            changes.push_back(Held() - before);
            if (testing::Test::HasFatalFailure() || LostConfiguration() || EndedInCrashReport) break;
        }
        return changes;
    }

    /// Without the configuration the game goes on with the one it ships, and so with its tutorial, which this tour
    /// does not take.
    bool LostConfiguration() const { return Time.CountMessages(RemoteConfigFailed) > 0; }

    /// A fault may make a step fail, then or later, when what the step needs was lost; the player has been told so.
    /// The player tries once more a step that met the fault, since what an earlier one lost does not come back.
    void Take(const Step& step) {
        for (int attempt = 0; attempt < 2 && !LostConfiguration(); ++attempt) {
            const bool firedBefore = Injector->Fired();
            std::string failure;
            try {
                step.Take(*this);
                if (_id.empty()) _id = Player->PlayerId();
                GoHome();
                return;
            } catch (const std::exception& error) {
                failure = error.what();
                Failures.push_back(step.Name + ": " + failure);
            }
            if (LostConfiguration()) return;
            // An answer that cannot be read may end the game with a crash report, and then a refresh is the way on;
            // so does a failed sign-in to the gaming services once they were reached.
            if (Player->Shows("reportForm")) {
                EXPECT_TRUE(_fault == Fault::Garble || Injector->Armed() == "/services/sign-in")
                    << step.Name << " ended in a crash report: " << failure;
                EndedInCrashReport = true;
                return;
            }
            EXPECT_TRUE(Injector->Fired()) << step.Name << " failed with no fault: " << failure;
            EXPECT_TRUE(_told || step.FailsSilently || IsSilent(Injector->Armed()))
                << step.Name << " failed, and the game never said why: " << failure;
            GoHome();
            if (firedBefore) return;
        }
    }

    /// A failed refresh of the player or the inventory says nothing; it must leave no dead screen and lose nothing.
    static bool IsSilent(const std::string& call) {
        return call == "/hosted/GetUserData" || call == "/hosted/GetUserInventory";
    }

    /// What a player who wants to get home would do.
    void GoHome() {
        static constexpr std::array Exits{"tabHome", "close", "continue", "dismiss", "next", "guest", "confirmTerms"};
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (Player->CanPress("homePage > play") && !Player->Shows("toast")) return;
            const auto exit = std::ranges::find_if(Exits, [this](const char* name) { return Player->CanPress(name); });
            if (exit != Exits.end() && attempt % 2 == 1) Player->Press(*exit);
            else if (attempt % 4 == 0) Player->PressBack();
            Time.Run(0.3s);
        }
        Player->Save("faults_stuck", 0s);
        FAIL() << "The game is stuck, see build/screens/faults_stuck.png";
    }

    /// The game again, as after a refresh, and whether its models agree with the database.
    void ExpectModelsMatchDatabase() {
        Player.emplace(Time, ClientOptions{.Seed = _seed});
        if (_id.empty()) return;
        Player->WaitForScene("Dashboard");
        Time.Run(2s);
        ASSERT_EQ(Player->PlayerId(), _id);
        const PlayerModel& player = Player->Get<PlayerModel>();
        EXPECT_EQ(player.GlintCoins.Value(), Server().Wallet.Balance(_id, Currency::GlintCoins));
        EXPECT_EQ(player.Gems.Value(), Server().Wallet.Balance(_id, Currency::GlintGems));
        EXPECT_EQ(player.Fans.Value(), Server().Wallet.Balance(_id, Currency::Fans));

        std::map<std::string, std::pair<int, int>> stored;
        for (const auto& instance : Server().Inventory.Of(_id))
            if (instance.Item->Card)
                stored[instance.Item->Id] = {instance.Uses, std::stoi(instance.CustomData.value("level", "0"))};
        std::map<std::string, std::pair<int, int>> held;
        for (const GameCardPtr& card : Player->Get<InventoryModel>().GameCards.Value())
            held[card->PlayFabId()] = {card->Quantity() + (card->Level() > 0 ? 1 : 0), card->Level()};
        EXPECT_EQ(held, stored);

        std::multiset<std::string> containers;
        for (const auto& instance : Server().Inventory.Of(_id))
            if (instance.Item->Class == server::ItemClass::Container)
                for (int use = 0; use < instance.Uses; ++use) containers.insert(instance.Item->Id);
        std::multiset<std::string> shown;
        for (const DropContainerPtr& container : Player->Get<DropContainersModel>().AllDropContainers())
            shown.insert(container->PlayFabId);
        EXPECT_EQ(shown, containers);
    }

    World Time;
    std::optional<FaultInjector> Injector;
    std::optional<Client> Player;
    std::vector<std::string> Failures;
    bool EndedInCrashReport = false;

private:
    std::uint64_t _seed;
    std::vector<Step> _steps;
    Fault _fault;
    std::string _id;
    /// Whether the game has told the player of a failure since the fault.
    bool _told = false;
};

void ChooseInStore(Client& player, const std::string& product) {
    player.Press("tabStore");
    player.WaitFor("storeList");
    player.ScrollTo("storeList", product);
    player.Press(product);
}

void CollectPurchase(World& time, Client& player) {
    player.WaitFor("purchaseComplete");
    while (player.Shows("purchaseComplete")) {
        if (!time.RunUntil([&] { return player.CanPress("purchaseComplete > next"); }))
            throw std::runtime_error("The purchase cannot be collected");
        player.Press("purchaseComplete > next");
        time.Run(0.5s);
    }
}

const std::vector<Step> Steps{
    {"sign_in",
     [](Tour& tour) {
         Client& player = *tour.Player;
         // The terms are accepted once, and a failure may come after the sign-in.
         if (!tour.Time.RunUntil([&] {
                 return player.CanPress("confirmTerms") || player.CanPress("guest") ||
                        player.Scenes().IsLoaded("Dashboard");
             }))
             throw std::runtime_error("Neither the login page nor the dashboard came");
         if (!player.Scenes().IsLoaded("Dashboard")) {
             if (player.CanPress("confirmTerms")) player.Press("confirmTerms");
             player.Press("guest");
         }
         player.WaitForScene("Dashboard");
         // What the later steps need, given as the game would find it on its next refresh.
         const std::string id = tour.Player->PlayerId();
         tour.Server().Inventory.Grant(id, "Striker_105", 12);
         tour.Server().Wallet.Add(id, Currency::Fans, 200);
     },
     1},
    {"duel",
     [](Tour& tour) {
         DuelPlayer duel(tour.Time, *tour.Player);
         duel.Start();
         duel.PlayToResult([&] { return duel.CellThat(true); });
         duel.Leave();
     },
     // A report of the finished duel that failed, as when the fee before it did, shows nothing: the result page
     // waits for a reward that never comes, and continue returns all the same.
     2, true},
    {"unlock",
     [](Tour& tour) {
         tour.Player->Press("slotLocked");
         tour.Player->Press("startUnlocking");
         tour.Player->WaitFor("slotUnlocking");
     },
     1},
    {"open",
     [](Tour& tour) {
         tour.Player->Press("slotUnlocking");
         tour.Player->Press("openForGems");
         tour.Player->Press("skipReveal");
         tour.Player->Press("dismissReveal");
         tour.Player->WaitUntilGone("dropReveal");
     },
     1},
    {"buy_pack",
     [](Tour& tour) {
         ChooseInStore(*tour.Player, "productT2_Packs_1");
         tour.Player->Press("productDetail > buy");
         CollectPurchase(tour.Time, *tour.Player);
     }},
    {"daily_gift",
     [](Tour& tour) {
         ChooseInStore(*tour.Player, "productCoins_Daily");
         tour.Player->Press("productDetail > buy");
         CollectPurchase(tour.Time, *tour.Player);
     },
     1},
    {"video",
     [](Tour& tour) {
         ChooseInStore(*tour.Player, "productGems_Video");
         tour.Player->WaitFor("rewardedVideo");
         tour.Player->WaitUntilGone("rewardedVideo");
         CollectPurchase(tour.Time, *tour.Player);
     },
     1},
    {"upgrade",
     [](Tour& tour) {
         // An upgrade whose answer was lost has happened all the same, as the card shows after the game's refresh,
         // and the player does not pay for the next level.
         const auto& cards = tour.Player->Get<InventoryModel>().GameCards.Value();
         const auto card = std::ranges::find(cards, "Striker_105", &GameCard::PlayFabId);
         if (card != cards.end() && (*card)->Level() > 0) return;
         tour.Player->Press("tabMyCards");
         tour.Player->WaitFor("myCards");
         tour.Time.Run(0.3s);
         tour.Player->ScrollTo("myCards", "card105");
         tour.Player->Press("card105");
         tour.Player->Press("upgradeTab");
         tour.Player->Press("upgrade");
         tour.Player->Press("closeUpgrade");
     },
     1, true},
    {"claim",
     [](Tour& tour) {
         tour.Player->Press("campaign");
         tour.Player->Press("T1Reward1 > claim");
         tour.Player->WaitUntilGone("T1Reward1 > claim");
     },
     1, true},
};

/// For every call of a tour that may fail, a tour in which it fails as `fault`. In CI, and unless QD_LONG_RUN is set,
/// only the first call of each kind fails, and each kind in one of the four ways, as QD_SEED deals them out.
/// QD_FAULT_CALL replays the tour whose call of that number failed.
void FailEachCall(Fault fault) {
    const int seed = qEnvironmentVariableIntValue("QD_SEED");
    const bool everyCall = qEnvironmentVariableIsSet("QD_LONG_RUN");
    const int only = qEnvironmentVariableIntValue("QD_FAULT_CALL");

    std::vector<Holdings> units;
    std::vector<std::string> calls;
    {
        Tour clean(1, Steps);
        units = clean.Run();
        calls = clean.Injector->Calls();
        ASSERT_THAT(clean.Failures, testing::IsEmpty());
    }

    std::set<std::string> seen;
    int tours = 0;
    std::vector<std::string> crashReports;
    for (int call = 1; call <= static_cast<int>(calls.size()); ++call) {
        const bool isFirstOfItsKind = seen.insert(calls[call - 1]).second;
        const auto kind = static_cast<int>(seen.size()) + seed;
        if (only ? call != only : !everyCall && !(isFirstOfItsKind && Kinds[kind % Kinds.size()] == fault)) continue;

        const int occurrence = static_cast<int>(std::count(calls.begin(), calls.begin() + call, calls[call - 1]));
        SCOPED_TRACE(fmt::format("call {} ({} #{}) failed as {}; QD_FAULT_CALL={} replays it", call, calls[call - 1],
                                 occurrence, NameOf(fault), call));
        ++tours;
        Tour tour(1, Steps, fault);
        tour.Injector->Arm(calls[call - 1], occurrence, fault);
        const std::vector<Holdings> changes = tour.Run();
        EXPECT_TRUE(tour.Injector->Fired());
        for (std::size_t step = 0; step < changes.size(); ++step) {
            const auto times = std::views::iota(0, Steps[step].MostTimes + 1);
            EXPECT_TRUE(std::ranges::any_of(times, [&](int n) { return changes[step] == units[step] * n; }))
                << Steps[step].Name << " changed the holdings by " << changes[step] << ", where once is "
                << units[step];
        }
        tour.ExpectModelsMatchDatabase();
        if (tour.EndedInCrashReport) crashReports.push_back(fmt::format("{} ({})", call, calls[call - 1]));
    }
    std::cout << fmt::format("{} tours of {} calls, each with one failing as {}; {} ended in the crash report: {}\n",
                             tours, calls.size(), NameOf(fault), crashReports.size(), fmt::join(crashReports, ", "));
}

TEST(Journey, AStoreThatFailedToLoadLoadsWhenTheStoreIsOpened) {
    std::vector<Step> steps{Steps.front()};
    for (const char* name : {"daily_gift", "video"}) {
        Step step = *std::ranges::find(Steps, std::string(name), &Step::Name);
        // The player opens the store and gives it a moment to fill.
        step.Take = [take = step.Take](Tour& tour) {
            tour.Player->Press("tabStore");
            tour.Time.Run(2s);
            take(tour);
        };
        steps.push_back(step);
    }
    // Each store asks for its products at the start, the daily gift's and the video's among them.
    for (const int occurrence : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("GetStoreItems #{} failed", occurrence));
        Tour tour(1, steps, Fault::ServerError);
        tour.Injector->Arm("/hosted/GetStoreItems", occurrence, Fault::ServerError);
        tour.Run();
        EXPECT_TRUE(tour.Injector->Fired());
        EXPECT_THAT(tour.Failures, testing::IsEmpty());
    }
}

TEST(Journey, FaultsAsNoConnection) {
    FailEachCall(Fault::Refuse);
}

TEST(Journey, FaultsAsServerErrors) {
    FailEachCall(Fault::ServerError);
}

TEST(Journey, FaultsAsLostAnswers) {
    FailEachCall(Fault::LoseAnswer);
}

TEST(Journey, FaultsAsGarbledAnswers) {
    FailEachCall(Fault::Garble);
}

} // namespace
} // namespace qd
