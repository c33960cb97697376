/*
 * Drives the whole game with random input, and after each 500 actions checks that a player could
 * still get back to the home page. Roam prepares the world and the client, then lets the Monkey
 * act until the number of actions is reached or something fails. The monkey's choices come from
 * one seeded generator, so adding, removing or reordering a draw changes what an old seed replays.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "journeys/support/client.h"
#include "platform/engine/translations.h"

namespace qd {
namespace {

/// Presses, goes back, resizes and waits at random. QD_SEED replays a run, and QD_LONG_RUN makes it a long one.
class Monkey {
public:
    Monkey(World& world, Client& client, std::uint64_t seed) : _world(world), _client(client), _random(seed) {}

    // The bounds are shares of a thousand: 720 press a button, 100 any point, 40 drag, 40 go back,
    // 3 resize, 2 leap ahead by one minute to two hours, and the rest wait. A roll of 901, for
    // example, resizes.
    void Act() {
        const int roll = _random.Range(0, 1000);
        if (roll < 720) PressSomething();
        else if (roll < 820) _client.PressAt(AnyPoint());
        else if (roll < 860) _client.Drag(AnyPoint(), AnyPoint());
        else if (roll < 900) _client.PressBack();
        else if (roll < 903) _client.Resize(_random.Range(240, 900), _random.Range(420, 1000));
        else if (roll < 905) _world.Skip(Seconds(_random.Range(60, 7200)));
        else _world.Run(Seconds(_random.Range(0.1f, 2.5f)));
    }

    /// What a player who wants to get home would do.
    bool FindsTheWayHome() {
        // Goes round in threes: back, then a known exit, then a pause. Past attempt 30 the pause
        // becomes a random press, and so does the exit's turn if none is found. With 0.3 s after
        // each, 600 attempts give the game about three minutes.
        for (int attempt = 0; attempt < 600; ++attempt) {
            if (_client.CanPress("homePage > play")) return true;
            const auto exit = std::ranges::find_if(Exits, [this](const char* name) { return _client.CanPress(name); });
            if (attempt % 3 == 0) _client.PressBack();
            else if (attempt % 3 == 1 && exit != Exits.end()) _client.Press(*exit);
            else if (attempt > 30) PressSomething();
            _world.Run(0.3s);
        }
        return false;
    }

private:
    // The order is the priority: the search takes the first name that can be pressed, so a dialog
    // is closed before a match is left.
    static constexpr std::array Exits{"close", "continue", "leaveMatch",   "cancelSearch",
                                      "back",  "tabHome",  "confirmTerms", "guest"};

    QPointF AnyPoint() {
        const QSizeF canvas = _client.Root().Resolve<Stage>().Canvas().size();
        return {canvas.width() * _random.Range(0.01f, 0.99f), canvas.height() * _random.Range(0.01f, 0.99f)};
    }

    void PressSomething() {
        const std::vector<QPointF> points = _client.PressablePoints();
        if (points.empty()) return _world.Step();
        // Staying is more likely than leaving, or no match would ever be played to its end.
        const QPointF point = _random.Pick(points);
        const auto leaves = [&](const QQuickItem* button) { return _client.CentreOf(*button) == point; };
        // A chosen leave button is pressed about once in 60 times; otherwise the action becomes a
        // second of play.
        if (std::ranges::any_of(_client.FindAll("leaveMatch"), leaves) && _random.Range(0, 60) > 0)
            return _world.Run(1s);
        _client.PressAt(point);
    }

    World& _world;
    Client& _client;
    Random _random;
};

void Roam(bool fromTheTutorial) {
    // An unset QD_SEED reads as 0, so the two tests run on seeds 0 and 1000; with QD_SEED=7 they
    // run on 7 and 1007.
    const int seed = qEnvironmentVariableIntValue("QD_SEED") + (fromTheTutorial ? 0 : 1000);
    const int actions = qEnvironmentVariableIsSet("QD_LONG_RUN") ? 12'500 : 1'000;
    constexpr int ActionsBetweenChecks = 500;

    World world;
    if (fromTheTutorial) world.EnableGuides();
    else world.SkipTutorial();
    // A refused purchase and its like are logged as errors. Only an exception starts a crash report.
    world.AllowLoggedErrors();
    Client client(world, {.Purpose = EnvironmentPurpose::Production, .Seed = static_cast<std::uint64_t>(seed)});
    client.SignInAsGuest();
    Monkey monkey(world, client, seed);

    for (int action = 1; action <= actions && !testing::Test::HasFailure(); ++action) {
        SCOPED_TRACE(fmt::format("action {}", action));
        monkey.Act();
        if (action % ActionsBetweenChecks != 0) continue;
        // The message is built only if the assertion fails, so the picture is taken just then, by
        // the left side of the comma.
        ASSERT_TRUE(monkey.FindsTheWayHome())
            << (client.Save("failed_monkey", 0s), "see build/screens/failed_monkey.png");
    }
    Translations::SetLanguage("en");
}

TEST(Journey, MonkeyFromTheTutorial) {
    Roam(true);
}

TEST(Journey, MonkeyFromTheDashboard) {
    Roam(false);
}

} // namespace
} // namespace qd
