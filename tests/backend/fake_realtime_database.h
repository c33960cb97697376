/*
 * Stands in for the realtime database in tests: it keeps writes in a map and answers requests
 * through Posted tasks, without a network.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "platform/services/realtime/realtime_database.h"
#include "platform/services/web/posted.h"

namespace qd {

/// The test publishes the values, and can make every request fail.
struct FakeRealtimeDatabase final : IRealtimeDatabase {
    Property<bool> IsConnected{true};
    std::optional<RealtimeError> Failure;
    std::map<std::string, Command<Json>> Nodes;
    // Last value written for each full path; a failed update leaves no entry.
    std::map<std::string, int> Written;

    const Property<bool>& Connected() const override { return IsConnected; }
    // Reports the present connection and does not change it, so a test sets IsConnected itself to
    // come online.
    Task<bool> GoOnline() override { return Posted(IsConnected.Value()); }
    void GoOffline() override { IsConnected.Set(false); }
    Task<RealtimeResult> SignIn(std::string) override { return Answer<RealtimeResult>(); }

    Task<std::expected<std::string, RealtimeError>> Get(std::string) override {
        return Answer<std::expected<std::string, RealtimeError>>();
    }

    void Listen(Owner& owner, const std::string& path, Listener listener) override {
        Nodes[path].Subscribe(owner, std::move(listener));
    }

    Task<RealtimeResult> UpdateChild(std::string path, std::string childPath, int value) override {
        // Path and child path are joined as they are, so the slash between them must come from one
        // of the two.
        if (!Failure) Written[path + childPath] = value;
        return Answer<RealtimeResult>();
    }

private:
    template <class Result>
    Task<Result> Answer() const {
        // Success is a default-made result, which for Get is an empty string.
        return Posted(Failure ? Result(std::unexpect, *Failure) : Result());
    }
};

} // namespace qd
