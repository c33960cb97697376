/*
 * Checks app services under simulated time: the start-up language and its change requests, the
 * choice of the default environment, the analytics event file, and the debug panel with its circle
 * gesture. The services meet through models, preferences or the application, so a test sets a
 * value or runs a command and reads the outcome on the other side. The gesture tests need no clock
 * and feed points straight to the detector.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/analytics/game_analytics.h"
#include "app/debug/circle_gesture_detector.h"
#include "app/debug/debug_panel.h"
#include "app/environment/environment_setup_data.h"
#include "app/languages/languages_controller.h"
#include "domain/player/player_model.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "platform/engine/application.h"
#include "platform/engine/translations.h"
#include "platform/services/analytics/event_log.h"
#include "support/simulation.h"

namespace qd {
namespace {

TEST(Languages, TheSavedOneIsAppliedAndRequestsStepThroughAll) {
    Simulation time;
    Application application(time.Folder("profile"));
    DeviceKeyValuePreferencesRepository store(application);
    GamePreferencesRepository preferences(store);
    // An empty code and the unknown "xx" both fall back to English, and the request after Español
    // comes round to English again.
    const struct {
        std::string Saved, Applied, Next, NextCode;
    } cases[] = {
        {"", "English", "Español", "es"}, {"xx", "English", "Español", "es"}, {"es", "Español", "English", "en"}};

    for (const auto& [saved, applied, next, nextCode] : cases) {
        preferences.LanguageCode.Set(saved);
        LanguagesModel model;
        LanguagesController controller(preferences, model);
        controller.Initialize();
        // Nine steps leave the model's language empty and the tenth applies it.
        time.Step(9);
        EXPECT_EQ(model.CurrentAppLanguage.Value(), "");
        time.Step();
        EXPECT_EQ(model.CurrentAppLanguage.Value(), applied);
        model.RequestLanguageChange.Execute();
        EXPECT_EQ(model.CurrentAppLanguage.Value(), next);
        EXPECT_EQ(preferences.LanguageCode.Value(), nextCode);
        EXPECT_EQ(Translations::Language().Value(), nextCode);
    }

    // The start-up language is the one saved at start, also when a change comes before it is applied.
    preferences.LanguageCode.Set("es");
    LanguagesModel model;
    LanguagesController controller(preferences, model);
    controller.Initialize();
    // Five steps before the request and five after make up the ten, counted from Initialize and
    // not from the request.
    time.Step(5);
    model.RequestLanguageChange.Execute();
    EXPECT_EQ(preferences.LanguageCode.Value(), "en");
    time.Step(5);
    EXPECT_EQ(model.CurrentAppLanguage.Value(), "Español");
}

TEST(Environment, TheFirstOfTheDefaultPurposeIsTakenAndNoneIsRefused) {
    const auto container = [](const std::string& environments) {
        return R"({"defaultEnvironmentPurpose": "staging", "environments": [)" + environments + "]}";
    };
    const std::string staging =
        R"({"purpose": "staging", "websiteUrl": "a"}, {"purpose": "staging", "websiteUrl": "b"})";
    // Both entries match the default purpose "staging", so the first, "a", wins over "b"; a lone
    // "local" entry gives no match and the call throws.
    EXPECT_EQ(DefaultEnvironmentOf(container(staging)).WebsiteUrl, "a");
    EXPECT_THROW(DefaultEnvironmentOf(container(R"({"purpose": "local"})")), std::runtime_error);
}

TEST(Analytics, EventsReachTheFileWhenFocusIsLost) {
    Simulation time;
    Application application(time.Folder("profile"));
    EventLog log(application);
    PlayerModel player;
    GameAnalytics analytics(player, log, log, application);
    analytics.Initialize();

    player.Fans.Set(7);
    analytics.SendCurrencyEvent(AnalyticsResourceFlowType::Source, Currency::GlintCoins, 50, "MatchFinish");
    analytics.SendPageOpenEvent("Home");
    analytics.SendTransactionFailed("Gems_1", "t1", "USD", 99, {});
    // The events are expected in the file once the focus is lost, so the read must come after
    // this.
    application.Focused.Set(false);

    std::vector<Json> events;
    std::ifstream file(application.ProfileFolder() / "events.jsonl");
    for (std::string line; std::getline(file, line);) events.push_back(Json::parse(line));
    // Three calls make four events, as opening a page is logged once with its parameters and once
    // more for the attribution service.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "currencySource");
    EXPECT_EQ(events[0]["parameters"],
              Json::parse(R"({"playerFans": 7, "currency": "GlintCoins", "amount": 50, "flowSource": "MatchFinish"})"));
    EXPECT_EQ(events[1]["parameters"]["pageName"], "Home");
    EXPECT_EQ(events[2]["service"], "attribution");
    EXPECT_EQ(events[2]["name"], "Home");
    EXPECT_EQ(events[3]["parameters"]["failureReason"], "cancelled");
    EXPECT_EQ(events[3]["parameters"]["productsSpent"]["realCurrency"]["amount"], 99);
}

TEST(DebugPanel, AScribbleIsNoCircle) {
    CircleGestureDetector detector;
    // The x value runs from 160 down to 0 and back in moves of 20 while y stays at 100, so the
    // stroke is long but encloses nothing.
    for (int step = 0; step < 400; ++step)
        EXPECT_FALSE(detector.UpdateCircleGesture({20.0 * std::abs(step % 16 - 8), 100}, {375, 812}));
}

TEST(DebugPanel, CirclesCountUpToTheRequiredNumberWithinOneStroke) {
    const QSize screen(750, 1624);
    const auto draw = [&](CircleGestureDetector& detector, double radius, int turns) {
        int completed = 0;
        for (int step = 1; step <= turns * 30; ++step) {
            const double angle = 2 * M_PI * step / 30;
            completed +=
                detector.UpdateCircleGesture({375 + radius * std::cos(angle), 800 + radius * std::sin(angle)}, screen);
        }
        return completed;
    };
    // With 1 required, two turns complete twice, so the count starts again after a completion. The
    // radius of 60 is too small, although its points lie about 12.5 pixels apart and so exceed the
    // 10 that a move needs.
    const struct {
        int Required, Turns;
        double Radius;
        int Completed;
    } cases[] = {{3, 3, 160, 1}, {3, 2, 160, 0}, {2, 2, 160, 1}, {1, 2, 160, 2}, {3, 3, 60, 0}};
    for (const auto& [required, turns, radius, completed] : cases) {
        CircleGestureDetector detector(required);
        EXPECT_EQ(draw(detector, radius, turns), completed) << required << " " << turns << " " << radius;
    }

    // Moves of up to 10 pixels add no point, so a trembling finger draws nothing.
    CircleGestureDetector detector(1);
    for (int step = 0; step < 400; ++step)
        EXPECT_FALSE(detector.UpdateCircleGesture({100.0 + step % 2 * 10, 100}, screen));
}

TEST(DebugPanel, AnOptionLastsAsLongAsItsOwner) {
    DebugPanel panel;
    panel.Enable();
    int difficulty = 50;
    {
        Owner scene;
        panel.AddNumber(scene, "Match", "Difficulty", difficulty, 5);
        // One press down takes one step of 5 off the bound variable, 50 to 45. Leaving the block
        // destroys the owner, and the option goes with it while the panel stays.
        panel.Options().Items().at(0)->Press(-1);
        EXPECT_EQ(panel.Options().Items().at(0)->Read(), "45");
    }
    EXPECT_TRUE(panel.Options().Items().empty());
}

} // namespace
} // namespace qd
