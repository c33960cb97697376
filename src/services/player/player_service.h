#pragma once

#include "domain/player/player_model.h"
#include "services/service_result.h"

namespace qd {

class IPersistentBackendConnection;
class ITimeProvider;
struct PlayerDataUsingPreconditions;
struct StoreProduct;
struct UserDataModel;

/// Keeps `PlayerModel` current against the hosted backend. Every failure is logged here; a failed read is made again
/// once the backend can be reached again.
class PlayerService : public Owner {
public:
    PlayerService(PlayerModel& player, UserDataModel& user, PlayerDataUsingPreconditions& preconditions,
                  ITimeProvider& time, IHostedBackend& backend, const IPersistentBackendConnection& connection)
        : _player(player), _user(user), _preconditions(preconditions), _time(time), _backend(backend),
          _connection(connection) {}

    void Initialize();

    void IncreasePlayerEnergyLocally();

    /// Reloads the balances, then the stored records, also when the balances failed.
    ServiceTask<> RefreshPlayer();
    ServiceTask<> GetPlayerCurrencies();
    void ProcessPlayerDataAfterSuccessfulLogin(const LoginResultPtr& login);
    /// Throws when the stored records cannot be read, and then changes nothing.
    void ProcessesUserDataDictionary(const UserData& userData);
    /// Throws when a currency is missing, and then changes nothing.
    void ProcessPlayerCurrencies(const CurrencyAmounts& balances, const RechargeTimes& rechargeTimes);
    /// Throws when the energy has no entry.
    static int GetSecondsUntilNextEnergyRecharge(const RechargeTimes& rechargeTimes);
    ServiceTask<> GetPlayerProfile();
    ServiceTask<> GetPlayerGroups();
    ServiceTask<> GetPlayerData();

    /// The new balance shows after a refresh.
    ServiceTask<> GrantPlayerEnergy(int energyAmount);
    ServiceTask<> UploadTeamPreferences(TeamPreferences preferences);
    /// The local history keeps the purchase also when the upload fails.
    ServiceTask<> RecordPlayerPurchase(std::shared_ptr<const StoreProduct> product, int quantity);

private:
    PlayerModel& _player;
    UserDataModel& _user;
    PlayerDataUsingPreconditions& _preconditions;
    ITimeProvider& _time;
    IHostedBackend& _backend;
    const IPersistentBackendConnection& _connection;
    Owner _refreshAgain;
    Owner _profileAgain;
    Owner _groupsAgain;
};

} // namespace qd
