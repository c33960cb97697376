/*
 * Builds the whole backend as one object and wires its parts together by reference. Members are
 * constructed in the order of declaration, whatever the constructor's list says, and destroyed in
 * reverse, so a part may use in its constructor only what stands above it. Several parts take the
 * whole Services instead of single references; they receive it while it is still being built.
 * Moving a member is therefore a change of behaviour, not of style.
 */
#pragma once

#include "local_backend/accounts/accounts.h"
#include "local_backend/accounts/profiles.h"
#include "local_backend/accounts/tokens.h"
#include "local_backend/accounts/user_data.h"
#include "local_backend/backend_options.h"
#include "local_backend/core/database.h"
#include "local_backend/core/remote_config.h"
#include "local_backend/duels/duels.h"
#include "local_backend/economy/ad_rewards.h"
#include "local_backend/economy/campaign.h"
#include "local_backend/economy/catalog.h"
#include "local_backend/economy/claims.h"
#include "local_backend/economy/containers.h"
#include "local_backend/economy/progression.h"
#include "local_backend/economy/reward_tickets.h"
#include "local_backend/economy/stores.h"
#include "local_backend/economy/wallet.h"
#include "local_backend/events/live_events.h"
#include "local_backend/leaderboards/rivals.h"
#include "local_backend/leaderboards/weekly_groups.h"
#include "local_backend/realtime/chat_service.h"
#include "local_backend/realtime/realtime_database.h"
#include "platform/runtime/random.h"

namespace qd::server {

/// The parts of one backend, each made after those it uses. None of them knows HTTP.
struct Services {
    // Gives values only to the members that need the options or the base URL; the others use their
    // initialisers below.
    Services(const BackendOptions& options, const std::string& baseUrl)
        : IsProduction(options.Production), Random(options.Seed), Config(options.DataFolder / "config"),
          Database(options.DataFolder / "backend.sqlite"), Profiles(Database, baseUrl), Events(*this, options) {}

    const bool IsProduction;
    qd::Random Random;
    const RemoteConfig Config;
    const server::Catalog Catalog;
    // Stands above the parts that are handed a reference to it, so it is opened before them and
    // closed after them.
    server::Database Database;

    server::Profiles Profiles;
    server::Accounts Accounts{Database};
    server::Tokens Tokens{Database};
    server::UserData UserData{Database};

    server::Wallet Wallet{Database};
    server::Claims Claims{Database};
    server::AdRewards AdRewards{Database};
    server::Inventory Inventory{Database, Catalog, Wallet};
    DropRoller Roller{Catalog, Random};
    server::Containers Containers{Config, Inventory, Wallet, Roller};
    server::Campaign Campaign{Config, Wallet, Inventory, Claims, UserData};
    RewardTickets Tickets{Catalog, Inventory, Wallet};
    server::Stores Stores{*this};
    server::Progression Progression{*this};

    // Runs LoadRivals during construction, when only the members above are ready for it to use.
    const std::vector<std::string> Rivals = LoadRivals(*this);
    server::Leaderboards Leaderboards{Database};
    server::WeeklyGroups WeeklyGroups{*this};

    RealtimeDatabase Realtime{Tokens};
    ChatService Chat{Tokens};
    server::Duels Duels{*this};
    LiveEvents Events;
};

} // namespace qd::server
