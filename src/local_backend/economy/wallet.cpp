/*
 * Keeps the balances in one database row per player and works out recharged energy from the time
 * that has passed, without a timer. Load credits the points in memory, and plain reads stop there.
 * Every later change goes through Change, which loads, checks, caps and writes the row back. Open
 * has to come first, because Load refuses a player without a row.
 */
#include "local_backend/economy/wallet.h"

#include <algorithm>

#include "local_backend/core/database.h"
#include "local_backend/core/refusal.h"

namespace qd::server {
namespace {

// Leaves the client room to add to a balance in 32 bits.
constexpr std::int64_t MaxBalance = 1'000'000'000;

Refusal NotEnough(Currency currency) {
    switch (currency) {
    case Currency::GlintCoins: return {Reason::InsufficientFunds, "Not enough coins", "E_NOT_ENOUGH_COINS"};
    case Currency::GlintGems: return {Reason::InsufficientFunds, "Not enough gems", "E_NOT_ENOUGH_GEMS"};
    case Currency::Energy: return {Reason::InsufficientFunds, "Not enough energy"};
    default: return {Reason::InsufficientFunds, "Not enough fans"};
    }
}

// Without this check a negative Add would spend and a negative Spend would add. It also makes the
// negation in Spend free of overflow.
void RequireAmount(int amount) {
    Require(amount >= 0, Reason::InvalidRequest, "An amount cannot be negative");
}

} // namespace

int& Wallet::Balances::operator[](Currency currency) {
    switch (currency) {
    case Currency::GlintCoins: return Coins;
    case Currency::GlintGems: return Gems;
    case Currency::Energy: return Energy;
    case Currency::Fans: return Fans;
    default: throw Refusal(Reason::InvalidRequest, "A wallet holds no real money");
    }
}

void Wallet::Open(const std::string& player, const Amounts& amounts) {
    // The row starts at zero and recharging from now; the opening amounts then take the same path
    // as later additions.
    _database.Execute("INSERT INTO wallets VALUES (?, 0, 0, 0, 0, ?)", player, UnixNow());
    AddAll(player, amounts);
}

void Wallet::AddAll(const std::string& player, const Amounts& amounts) {
    for (const auto& [code, amount] : amounts) {
        Add(player, ParseCurrencyCode(code).value(), amount);
    }
}

void Wallet::Add(const std::string& player, Currency currency, int amount) {
    RequireAmount(amount);
    Change(player, currency, amount);
}

void Wallet::Spend(const std::string& player, Currency currency, int amount) {
    RequireAmount(amount);
    Change(player, currency, -amount);
}

int Wallet::Balance(const std::string& player, Currency currency) {
    return Load(player)[currency];
}

Json Wallet::BalancesRecord(const std::string& player) {
    const Balances balances = Load(player);
    return {{"GC", balances.Coins}, {"GG", balances.Gems}, {"EG", balances.Energy}, {"FA", balances.Fans}};
}

Json Wallet::RechargeRecord(const std::string& player) {
    // Load has already moved the start past the finished points, so this is the next one still to
    // come. At full energy the start is always now, and the answer stays at about 360 seconds.
    const UnixTime nextPointAt = Load(player).RechargingSince + SecondsPerEnergy;
    return {{"EG", {{"SecondsToRecharge", nextPointAt - UnixNow()}, {"RechargeMax", FullEnergy}}}};
}

Wallet::Balances Wallet::Load(const std::string& player) {
    const auto row = _database.Row("SELECT * FROM wallets WHERE player = ?", player);
    Require(row.has_value(), Reason::NotFound, "The player has no wallet");
    Balances balances{row->at("coins"), row->at("gems"), row->at("energy"), row->at("fans"),
                      row->at("recharging_since")};

    const UnixTime now = UnixNow();
    // A clock that was set back takes nothing away.
    balances.RechargingSince = std::min(balances.RechargingSince, now);
    // With 97 energy and 800 seconds gone, 2 points are credited. The start moves on by 720
    // seconds, so the remaining 80 count towards the next point.
    const UnixTime points = (now - balances.RechargingSince) / SecondsPerEnergy;
    if (balances.Energy + points >= FullEnergy) {
        // Recharging stops at 100 but takes nothing from a balance above it: 98 with 5 points due
        // becomes 100, while 130 stays 130.
        balances.Energy = std::max(balances.Energy, FullEnergy);
        balances.RechargingSince = now;
    } else {
        balances.Energy += static_cast<int>(points);
        balances.RechargingSince += points * SecondsPerEnergy;
    }
    return balances;
}

void Wallet::Change(const std::string& player, Currency currency, int difference) {
    Balances balances = Load(player);
    // The sum is made in 64 bits so that it cannot overflow before the two limits are applied.
    const std::int64_t changed = std::int64_t{balances[currency]} + difference;
    if (changed < 0) throw NotEnough(currency);
    // What goes beyond the cap is dropped without an error: 999,999,990 plus 50 is stored as
    // 1,000,000,000.
    balances[currency] = static_cast<int>(std::min(changed, MaxBalance));
    // Energy and its start time are written even when coins change, since Load may have moved both
    // and they must stay in step.
    _database.Execute(
        "UPDATE wallets SET coins = ?, gems = ?, energy = ?, fans = ?, recharging_since = ? WHERE player = ?",
        balances.Coins, balances.Gems, balances.Energy, balances.Fans, balances.RechargingSince, player);
}

} // namespace qd::server
