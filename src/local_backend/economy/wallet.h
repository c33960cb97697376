#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "domain/player/currency_codes.h"
#include "local_backend/core/unix_time.h"
#include "local_backend/economy/economy_data.h"
#include "platform/runtime/json.h"

namespace qd::server {

class Database;

/// The four balances of each player. Energy recharges with the clock, so also while nobody asks.
class Wallet {
public:
    static constexpr int FullEnergy = 100;
    static constexpr int SecondsPerEnergy = 360;

    explicit Wallet(Database& database) : _database(database) {}

    void Open(const std::string& player, const Amounts& amounts);
    void AddAll(const std::string& player, const Amounts& amounts);
    void Add(const std::string& player, Currency currency, int amount);
    /// Refuses what the player cannot afford.
    void Spend(const std::string& player, Currency currency, int amount);
    int Balance(const std::string& player, Currency currency);

    Json BalancesRecord(const std::string& player);
    Json RechargeRecord(const std::string& player);

private:
    struct Balances {
        int Coins;
        int Gems;
        int Energy;
        int Fans;
        /// When the next energy point began to recharge.
        UnixTime RechargingSince;

        int& operator[](Currency currency);
    };

    Balances Load(const std::string& player);
    void Change(const std::string& player, Currency currency, int difference);

    Database& _database;
};

} // namespace qd::server
