/*
 * Starts the game against a world's backend and gives tests the waits they share. The waits run
 * the world's time until a scene is loaded and no transition is under way, and throw if that does
 * not happen.
 */
#include "journeys/support/client.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/navigation/core_navigation_model.h"
#include "domain/player/player_model.h"
#include "platform/services/analytics/event_log.h"

namespace qd {
namespace {

GameOptions OptionsFor(const World& world, const ClientOptions& client) {
    GameOptions options{world.Folder(client.Profile), LoadDefaultEnvironment(), client.Seed, client.Scenes};
    options.Environment.Purpose = client.Purpose;
    options.Environment.BackendRestApiUrl = world.BackendUrl();
    return options;
}

} // namespace

// Game must be the first base, because Screen is built from the Stage that the game's root
// resolves.
Client::Client(World& world, const ClientOptions& options)
    : Game(OptionsFor(world, options)), Screen(world, Root().Resolve<Stage>()), _world(world) {}

void Client::SignInAsGuest() {
    Press("confirmTerms");
    Press("guest");
    if (!_world.RunUntil([&] { return !Scenes().IsLoaded("Login") && !IsTransitioning(); }))
        throw std::runtime_error("The sign-in did not leave the login page");
}

void Client::WaitForScene(const std::string& scene) {
    if (!_world.RunUntil([&] { return Scenes().IsLoaded(scene) && !IsTransitioning(); }))
        throw std::runtime_error("Scene " + scene + " did not load");
}

bool Client::IsTransitioning() {
    // Boot is checked first, since the navigation model is resolved from its context.
    return Scenes().IsLoaded("Boot") && Get<CoreNavigationModel>().TransitionInProgress.Value();
}

std::string Client::PlayerId() {
    return Get<PlayerModel>().PlayerId.Value();
}

std::vector<std::string> Client::AnalyticsEvents(const std::string& name) {
    // Events may still be waiting to be written, so they are flushed before the file is read. A
    // missing file gives an empty list.
    Get<IAnalyticsService>().Flush();
    std::vector<std::string> found;
    std::ifstream file(Root().Resolve<Application>().ProfileFolder() / "events.jsonl");
    for (std::string line; std::getline(file, line);)
        if (const Json event = Json::parse(line); event["event"] == name) found.push_back(event["parameters"].dump());
    return found;
}

} // namespace qd
