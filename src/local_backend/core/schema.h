#pragma once

#include <array>

namespace qd::server {

/// Times are seconds since the Unix epoch. Everything a player owns goes with the player's row.
inline constexpr std::array Schema{
    R"(CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY,
        display_name TEXT,
        avatar TEXT,
        created_at INTEGER NOT NULL))",

    R"(CREATE TABLE IF NOT EXISTS identities (
        provider TEXT NOT NULL,
        credential_hash TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        PRIMARY KEY (provider, credential_hash)))",

    R"(CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY,
        kind INTEGER NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        expires_at INTEGER NOT NULL))",

    R"(CREATE TABLE IF NOT EXISTS user_data (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        is_public INTEGER NOT NULL,
        PRIMARY KEY (player, key)))",

    R"(CREATE TABLE IF NOT EXISTS wallets (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        coins INTEGER NOT NULL CHECK (coins >= 0),
        gems INTEGER NOT NULL CHECK (gems >= 0),
        energy INTEGER NOT NULL CHECK (energy >= 0),
        fans INTEGER NOT NULL CHECK (fans >= 0),
        recharging_since INTEGER NOT NULL))",

    R"(CREATE TABLE IF NOT EXISTS items (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        item_id TEXT NOT NULL,
        uses INTEGER NOT NULL CHECK (uses > 0),
        custom_data TEXT NOT NULL,
        bundle_contents TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS items_by_player ON items (player, item_id)",

    // What a player may take only once, or only so often.
    R"(CREATE TABLE IF NOT EXISTS claims (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        key TEXT NOT NULL,
        count INTEGER NOT NULL,
        last_at INTEGER NOT NULL,
        PRIMARY KEY (player, key)))",

    // The receipts of the stand-in for the phone's store, kept by hash like the tokens. Each is good for one purchase.
    R"(CREATE TABLE IF NOT EXISTS receipts (
        hash TEXT PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        item_id TEXT NOT NULL,
        issued_at INTEGER NOT NULL,
        redeemed_at INTEGER))",

    // The backend's own result of an online duel, kept for each of its players until they claim its finish.
    R"(CREATE TABLE IF NOT EXISTS duel_results (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        game TEXT NOT NULL,
        is_winner INTEGER NOT NULL,
        goals INTEGER NOT NULL,
        finished_at INTEGER NOT NULL,
        PRIMARY KEY (player, game)))",

    // The rewards granted for rewarded videos within the last period of the ads' limits.
    R"(CREATE TABLE IF NOT EXISTS ad_rewards (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        placement TEXT NOT NULL,
        granted_at INTEGER NOT NULL))",
    "CREATE INDEX IF NOT EXISTS ad_rewards_by_player ON ad_rewards (player, placement)",

    R"(CREATE TABLE IF NOT EXISTS rivals (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        weekly_fans INTEGER NOT NULL))",

    // One row: the running week. The statistics and the groups are those of that week.
    R"(CREATE TABLE IF NOT EXISTS week (
        number INTEGER PRIMARY KEY,
        starts_at INTEGER NOT NULL,
        ends_at INTEGER NOT NULL))",

    R"(CREATE TABLE IF NOT EXISTS statistics (
        name TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        value INTEGER NOT NULL,
        PRIMARY KEY (name, player)))",

    R"(CREATE TABLE IF NOT EXISTS group_members (
        group_id TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        PRIMARY KEY (group_id, player)))",
};

} // namespace qd::server
