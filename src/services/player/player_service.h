#pragma once

#include "domain/player/player_model.h"
#include "services/service_result.h"

namespace qd {

class ITimeProvider;
class ToastMessageService;
struct PlayerDataUsingPreconditions;
struct StoreProduct;
struct UserDataModel;

/// Keeps `PlayerModel` current against the hosted backend. Every failure is logged here.
class PlayerService : public Owner {
public:
    PlayerService(PlayerModel& player, UserDataModel& user, PlayerDataUsingPreconditions& preconditions,
                  ITimeProvider& time, IHostedBackend& backend, ToastMessageService& toasts)
        : _player(player), _user(user), _preconditions(preconditions), _time(time), _backend(backend), _toasts(toasts) {
    }

    void Initialize();

    void IncreasePlayerEnergyLocally();

    /// Reloads the balances, then the stored records, and tells the player when that fails: the balances shown would
    /// stay behind without a word.
    ServiceTask<> RefreshPlayer();
    ServiceTask<> GetPlayerProfile();
    ServiceTask<> GetPlayerGroups();

    /// The new balance shows after a refresh.
    ServiceTask<> GrantPlayerEnergy(int energyAmount);
    ServiceTask<> UploadTeamPreferences(TeamPreferences preferences);
    /// The local history keeps the purchase also when the upload fails.
    ServiceTask<> RecordPlayerPurchase(std::shared_ptr<const StoreProduct> product, int quantity);

private:
    void ProcessPlayerDataAfterSuccessfulLogin(const LoginResultPtr& login);
    ServiceTask<> GetPlayerCurrencies();
    ServiceTask<> GetPlayerData();
    void ProcessUserData(const UserData& userData);
    void ProcessPlayerCurrencies(const CurrencyAmounts& balances, const RechargeTimes& rechargeTimes);

    PlayerModel& _player;
    UserDataModel& _user;
    PlayerDataUsingPreconditions& _preconditions;
    ITimeProvider& _time;
    IHostedBackend& _backend;
    ToastMessageService& _toasts;
};

} // namespace qd
