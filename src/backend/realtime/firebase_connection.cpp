/*
 * Keeps one connection state in step with the database and turns its errors into `BackendError`.
 */
#include "backend/realtime/firebase_connection.h"

#include "foundation/logging/logger.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("FirebaseConnection");
} // namespace

BackendError ToBackendError(const RealtimeError& error) {
    // Code 0 means no code to show: it gives `FirebaseError`, while 7 gives `FirebaseError Code
    // 7`.
    return {error.Code == 0 ? "FirebaseError" : fmt::format("FirebaseError Code {}", error.Code), error.Message};
}

BackendTask<> FirebaseConnection::Connect() {
    // A second call while connecting or connected ends here with an error and leaves the state as
    // it was.
    if (_state.Value() != ConnectionState::Disconnected)
        co_return std::unexpected(
            BackendError(fmt::format("Connection state is {}, expected Disconnected", _state.Value())));

    // Drops the subscription of an earlier `Connect`, so that one follower at a time sets the
    // state.
    _following.Release();
    _state.Set(ConnectionState::Connecting);
    const bool reached = co_await _database.GoOnline();
    // Subscribed even when the database was not reached, so a connection that comes up later still
    // moves the state to Connected.
    _database.Connected().Subscribe(_following, [this](bool connected) {
        Log.Debug(connected ? "Connected." : "Disconnected.");
        _state.Set(connected ? ConnectionState::Connected : ConnectionState::Disconnected);
    });
    if (!reached) co_return std::unexpected(BackendError("Failed to connect"));
    co_return {};
}

BackendTask<> FirebaseConnection::Disconnect() {
    _state.Set(ConnectionState::Disconnecting);
    _database.GoOffline();
    co_await _database.Connected().Where([](bool connected) { return !connected; }).Wait(*this);
    _state.Set(ConnectionState::Disconnected);
    co_return {};
}

BackendTask<> FirebaseConnection::Login(std::string signInToken) {
    const auto result = co_await _database.SignIn(std::move(signInToken));
    if (result) co_return {};
    Log.Warn("Error during FirebaseAuth.SignInWithCustomTokenAsync\n{}", result.error().Message);
    co_return std::unexpected(ToBackendError(result.error()));
}

} // namespace qd
