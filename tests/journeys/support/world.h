#pragma once

#include <gtest/gtest.h>

#include "journeys/support/url_recorder.h"
#include "local_backend/local_backend.h"
#include "support/simulation.h"

namespace qd {

/// The first object of a journey: the stepped clock, and a real backend on the test's thread.
class World : public Simulation {
public:
    World();

    /// Throws while it is stopped. Its `Parts()` set a player up and look into the database.
    server::LocalBackend& Backend() { return _backend.value(); }
    void StopBackend() { _backend.reset(); }
    /// Starts it again, at the same address and with the same data.
    void StartBackend();
    std::string BackendUrl() const { return server::LoopbackUrl(_port); }

    /// From now on the backend serves the shipped value of the key with this JSON merge patch applied.
    void OverrideConfig(const std::string& key, const std::string& patch);
    /// New players go straight to the dashboard, and their first duel is a real one.
    void SkipTutorial();
    /// Without this the backend serves no guide configuration, so no first-time guide interrupts a journey.
    void EnableGuides(const std::string& configPatch = "{}");

    /// Gives the second profile the identities chosen in the first, as when one person signs in to a provider
    /// on a second device.
    void ShareIdentities(const std::string& fromProfile, const std::string& toProfile) const;

    /// What any client asked the browser to open.
    const std::vector<std::string>& OpenedUrls() const { return _browser.Urls; }

private:
    UrlRecorder _browser;
    std::uint16_t _port = 0;
    std::optional<server::LocalBackend> _backend;
};

} // namespace qd
