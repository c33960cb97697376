/*
 * Fills `PlayerModel` from the hosted backend and sends the player's own changes back. The login
 * answer already carries the stored records and the balances, which go through
 * ProcessesUserDataDictionary and ProcessPlayerCurrencies; a later refresh fetches the two
 * separately and feeds the same two methods. Profile and groups are requested on their own once
 * the user is logged in. A failed refresh, profile or group read is registered with `_connection`
 * to be made again, while the grant and the uploads just report their failure to the caller.
 */
#include "services/player/player_service.h"

#include "domain/backend/connections.h"
#include "domain/preconditions/preconditions.h"
#include "domain/session/user_session_model.h"
#include "foundation/errors/service_exception.h"
#include "foundation/time/time_provider.h"
#include "platform/runtime/console.h"
#include "services/player/player_data_creator.h"
#include "services/player/player_records.h"
#include "services/store/store_extensions.h"
#include "services/store/store_product.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("Player");

// Serves the balances and the recharge times alike, as both maps are keyed by the PlayFab code. A
// missing entry throws instead of counting as 0, which would look like an empty balance. The
// reference points into `byCode` and is good only as long as that map.
template <class Value>
const Value& EntryOf(const std::map<std::string, Value>& byCode, Currency currency) {
    const auto entry = byCode.find(CurrencyExtensions::ToPlayFabCurrencyCode(currency));
    if (entry == byCode.end()) throw std::runtime_error(fmt::format("The answer lacks the currency {}", currency));
    return entry->second;
}

struct GrantEnergyParameters {
    int EnergyAmount = 0;

    // The key is part of the call's format: an amount of 5 is sent as an object whose EnergyAmount
    // is 5.
    void MapJson(JsonMap& map) { map("EnergyAmount", EnergyAmount); }
};

} // namespace

void PlayerService::Initialize() {
    Log.Info("Player Service initialised.");
    // The handler dereferences the login at once, so WhereTrue has to hold back a null one.
    _player.ProcessPlayerDataAfterSuccessfulLogin.WhereTrue().Subscribe(
        *this, &PlayerService::ProcessPlayerDataAfterSuccessfulLogin);
    // Read only at the run's first sign-in, the profile of the account before a log-out would name the next one.
    _user.LoggedIn.WhereTrue().Subscribe(*this, [this] { GetPlayerProfile(); });
    // First matters because RequestPlayerRefresh is subscribed inside: without it a second sign-in
    // would add a second handler, and one request would refresh twice.
    _user.LoggedIn.WhereTrue().First().Subscribe(*this, [this] {
        GetPlayerGroups();
        _player.RequestPlayerRefresh.Subscribe(*this, &PlayerService::RefreshPlayer);
    });
}

// Changes the model alone. The next balances from the backend replace this value, whether or not
// they include the extra point.
void PlayerService::IncreasePlayerEnergyLocally() {
    _player.Energy.Set(_player.Energy.Value() + 1);
}

ServiceTask<> PlayerService::RefreshPlayer() {
    const auto currencies = co_await GetPlayerCurrencies();
    const auto data = co_await GetPlayerData();
    // Each read has logged its own reason by now. The retry repeats both, even when just one of
    // them failed.
    if (!currencies || !data) {
        _connection.WhenRestored(_refreshAgain, [this] { RefreshPlayer(); });
        co_return std::unexpected(QDError("Player refresh failed"));
    }
    Log.Info("Player successfully refreshed");
    co_return {};
}

ServiceTask<> PlayerService::GetPlayerProfile() {
    Log.Info("Requesting player profile ... ");
    const auto profile = co_await _backend.GetPlayerProfile();
    if (!profile) {
        // On failure the three profile properties keep their old values until a repeated request
        // succeeds.
        _connection.WhenRestored(_profileAgain, [this] { GetPlayerProfile(); });
        co_return LogFailure(Log, "Requesting player profile failed. ", QDError(profile.error()), " ");
    }
    Log.Info("Requesting player profile successful.");
    _player.PlayerId.Set(profile->PlayerId);
    _player.DisplayName.Set(profile->DisplayName);
    _player.AvatarUrl.Set(profile->AvatarUrl);
    Log.Info("The player's DisplayName is: {}", profile->DisplayName);
    co_return {};
}

ServiceTask<> PlayerService::GetPlayerGroups() {
    const auto groups = co_await _backend.ListMemberships();
    if (!groups) {
        Console::Write(LogType::Error, "Failed to get groups");
        _connection.WhenRestored(_groupsAgain, [this] { GetPlayerGroups(); });
        co_return std::unexpected(QDError(groups.error()));
    }
    Console::Write(LogType::Log, "Got groups");
    _player.Memberships.Set(*groups);
    co_return {};
}

// Leaves `_player.Energy` as it is. A function that ran but answered with an error is reported as
// a failure too, through the cloud function overload of LogOutcome.
ServiceTask<> PlayerService::GrantPlayerEnergy(int energyAmount) {
    Log.Info("Start granting energy to player... ");
    const auto result =
        co_await _backend.ExecuteCloudFunction("GrantPlayerEnergy", ToJsonText(GrantEnergyParameters{energyAmount}));
    co_return LogOutcome(Log, result, "Grant player energy success", "Grant player energy failed. Reason ");
}

// Sends this one record, marked Public so that other players can read it.
ServiceTask<> PlayerService::UploadTeamPreferences(TeamPreferences preferences) {
    Log.Info("Uploading team preferences... ");
    const auto result = co_await UpdatePlayerRecords(_backend, _player,
                                                     {{PlayerDataCreator::TeamPreferencesKey, ToJsonText(preferences)}},
                                                     UserDataPermission::Public);
    co_return LogOutcome(Log, result, "Successfully uploaded team preferences to PlayFab",
                         "Failed to upload team preferences to PlayFab. ");
}

ServiceTask<> PlayerService::RecordPlayerPurchase(std::shared_ptr<const StoreProduct> product, int quantity) {
    Log.Info("Recording new purchase... ");
    // The cast gives null for a product of another kind, and the record then has no purchase
    // group. `product` itself must not be null, as it is dereferenced below.
    const auto generic = std::dynamic_pointer_cast<const GenericStoreProduct>(product);
    _player.PurchaseHistory.EditSilently().push_back(
        {generic ? generic->PurchaseGroupId : std::nullopt, _time.UtcNow(), product->PurchaseRecordId(), quantity});
    // The history is stored as one JSON text, so the whole list is sent each time. The append has
    // to come first, or the upload would lack the new purchase. CardsStoreUnit counts its daily
    // cap from the same list, in UTC like the time recorded here.
    const auto result = co_await UpdatePlayerRecords(
        _backend, _player, {{PlayerDataCreator::PurchaseHistoryKey, ToJsonText(_player.PurchaseHistory.Value())}});
    co_return LogOutcome(Log, result, "Successfully recorded purchase to PlayFab",
                         "Failed to record purchase to PlayFab. ");
}

void PlayerService::ProcessPlayerDataAfterSuccessfulLogin(const LoginResultPtr& login) {
    const PlayerCombinedInfo& payload = login->InfoResultPayload;
    // An empty PlayerId means that the answer came without a profile, so its creation time is not
    // taken over.
    _user.PlayFabAccountCreatedAt =
        payload.PlayerProfile.PlayerId.empty() ? std::nullopt : std::optional(payload.PlayerProfile.Created);
    ProcessesUserDataDictionary(payload.UserData);
    ProcessPlayerCurrencies(payload.UserVirtualCurrency, payload.UserVirtualCurrencyRechargeTimes);
    // Both flags come last because either step above can throw; whoever waits for them is then not
    // told of data that did not arrive.
    _preconditions.PlayerDataFetchedFromPlayFab.Set(true);
    _player.PlayerDataLoaded.Set(true);
}

// ApplyAnswer catches what ProcessPlayerCurrencies throws, so a missing currency reaches
// RefreshPlayer as a failed result, just like a failed request.
ServiceTask<> PlayerService::GetPlayerCurrencies() {
    co_return ApplyAnswer(
        Log, co_await _backend.GetUserInventory(), "Requesting player currencies from PlayFab failed. Reason ",
        [this](const UserInventory& inventory) {
            ProcessPlayerCurrencies(inventory.VirtualCurrency, inventory.VirtualCurrencyRechargeTimes);
        },
        " ");
}

ServiceTask<> PlayerService::GetPlayerData() {
    co_return ApplyAnswer(
        Log, co_await _backend.GetUserData(), "Requesting player data from PlayFab failed. Reason ",
        [this](const UserData& userData) { ProcessesUserDataDictionary(userData); }, " ");
}

void PlayerService::ProcessesUserDataDictionary(const UserData& userData) {
    PlayerData data;
    try {
        // Everything is read into a local object first; the model is touched only after this has
        // succeeded.
        data = PlayerDataCreator::CreatePlayerData(userData);
    } catch (const ServiceException& error) {
        Log.Error("Failed to create PlayerData. {}. {}", error.Description(), error.Suggestion());
        // Passed on so that the caller learns of it: GetPlayerData turns it into a failed result,
        // and at login it keeps the loaded flags from being set.
        throw;
    }
    _player.UnreadableRecords = std::move(data.UnreadableRecords);
    _player.Level.Set(data.LevelData.Level);
    _player.Experience.Set(data.LevelData.Xp);
    _player.PurchaseHistory.Set(std::move(data.PurchaseHistory));
    _player.RewardHistory.Set(std::move(data.RewardHistory));
    _player.TutorialData.Set(std::move(data.TutorialData));
    // Set after RewardHistory, so that whoever reacts to the flag finds the history in place.
    _player.RewardsLoaded.Set(true);
    _player.PrivateOffersHistory.Set(std::move(data.PrivateOffersHistory));
    _player.TeamPreferences.Set(std::move(data.TeamPreferences));
    _player.GuideHistory.Set(data.GuideHistory);
}

void PlayerService::ProcessPlayerCurrencies(const CurrencyAmounts& balances, const RechargeTimes& rechargeTimes) {
    // All are read first, so that an incomplete answer changes nothing.
    const int coins = EntryOf(balances, Currency::GlintCoins);
    const int gems = EntryOf(balances, Currency::GlintGems);
    const int energy = EntryOf(balances, Currency::Energy);
    const int fans = EntryOf(balances, Currency::Fans);
    // Read before the first Set as well, since it throws when the energy has no recharge entry.
    const int secondsToRecharge = GetSecondsUntilNextEnergyRecharge(rechargeTimes);
    _player.GlintCoins.Set(coins);
    _player.Gems.Set(gems);
    _player.Energy.Set(energy);
    _player.Fans.Set(fans);
    _player.NextEnergyRechargeInSeconds.Set(secondsToRecharge);
}

int PlayerService::GetSecondsUntilNextEnergyRecharge(const RechargeTimes& rechargeTimes) {
    return EntryOf(rechargeTimes, Currency::Energy).SecondsToRecharge;
}

} // namespace qd
