/*
 * Runs a small game with two places, Lobby and Club, through the foundation's navigation,
 * presenters, dialogs, toasts, loading overlay and HTML log. The stages of the test share one Tour
 * and depend on their order: the first leaves both popups open over the club page, the second
 * answers dialogs above them, the third closes everything down to the lobby, and the last reads
 * the log that those steps wrote. Child processes then start logging again in the same profile
 * folder, to check how older logs are rolled.
 */
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>

#include "foundation/dialogs/dialog_window_service.h"
#include "foundation/foundation_installer.h"
#include "foundation/logging/logging_facade.h"
#include "foundation/navigation/navigation_controller.h"
#include "foundation/navigation/transition_overlay_model.h"
#include "foundation/presenters/ui_presenters.h"
#include "foundation/toasts/toast_message_service.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "platform/engine/engine.h"
#include "support/mock_analytics.h"
#include "support/screen.h"

namespace qd {
namespace {

using testing::HasSubstr;
using testing::Not;

enum class Place { Lobby, Club };
enum class Move { Visit, Leave };

struct TourModel : NavigationModel<Place, Move> {
    PageModel Club;
    UIDialogModel Sound;
    UIDialogModel Help;
    /// Keeps the popups out of sight, whatever their models say.
    bool PopupsHidden = false;
};

class TourNavigator : public NavigationController<Place, Move> {
public:
    TourNavigator(TourModel& model, TransitionOverlayModel& overlay)
        : NavigationController("TourNavigator", model, Place::Lobby), _model(model), _overlay(overlay) {
        // Both edges run the same coroutine and differ only in the flag, so arriving and leaving
        // play the same transition.
        AddEdge(Place::Lobby, Move::Visit, Place::Club, [this] { return ShowClub(true); });
        AddEdge(Place::Club, Move::Leave, Place::Lobby, [this] { return ShowClub(false); });
    }

private:
    Task<> ShowClub(bool shown) {
        _overlay.StartTransition.Execute();
        // The page is switched after this second, between the start and the finish of the overlay,
        // so that the change falls within the transition.
        co_await Delay(1s);
        _model.Club.Active.Set(shown);
        _overlay.FinishTransition.Execute();
    }

    // References, so the navigator must not outlive either model.
    TourModel& _model;
    TransitionOverlayModel& _overlay;
};

class ClubPagePresenter : public PagePresenter {
    PageModel& Model() override { return _model->Club; }
    std::string AnalyticsPageName() const override { return "Club"; }
    // Leaves Active alone and asks for the Leave move; ShowClub(false) then clears the flag during
    // the transition. A popup has no place in the navigation and clears its own flag at once.
    void Close() override { _model->Navigate.Execute(Move::Leave); }

    Inject<TourModel> _model{this};
};

// The member pointer picks the dialog at compile time, which gives Sound and Help a presenter type
// each, to be registered with QML under separate names.
template <UIDialogModel TourModel::* Popup>
class TourPopupPresenter : public UIPopupPresenter {
    UIWidgetModel& Model() override { return (*_model).*Popup; }
    std::string AnalyticsPageName() const override { return "Popup"; }
    void Close() override { Model().Active.Set(false); }
    // PopupsHidden is a plain bool and announces no change. The test therefore raises it before
    // Help becomes active, while Sound, which was shown earlier, stays in sight.
    bool ActiveCheck(bool modelActive) override { return modelActive && !_model->PopupsHidden; }

    Inject<TourModel> _model{this};
};

void InstallTour(Container& scene) {
    scene.Bind<LoggingFacade>();
    InstallPersistence(scene);
    InstallCommonUiComponents(scene);
    InstallCommonUi(scene);
    // A strict mock fails the test on a call that nobody expects, so an analytics event beyond
    // those listed in OpenThePageAndBothPopups is an error.
    scene.Bind<testing::StrictMock<MockAnalytics>, MockAnalytics, IAnalytics>();
    scene.Bind<TourModel>();
    scene.Bind<TourNavigator>();
}

/// One run of a small game made of the foundation alone.
struct Tour {
    // Game is declared, and so built, before Player, which needs the Stage resolved from the
    // engine's root. The scene is loaded last, once all the members exist.
    explicit Tour(Simulation& simulation)
        : Game(simulation.Folder("profile"), 1,
               {{.Name = "Tour", .Install = InstallTour, .View = TestView("journeys/FoundationTour.qml")}}),
          Player(simulation, Game.Root().Resolve<Stage>()), Time(simulation) {
        simulation.Await(Game.Scenes().Load("Tour"));
    }

    template <class T>
    T& Get() {
        // Resolves from the scene's own context, because InstallTour makes its bindings there and
        // not in the root.
        return Game.Scenes().ContextOf("Tour").Resolve<T>();
    }

    Engine Game;
    Screen Player;
    Simulation& Time;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    // A file that cannot be opened gives an empty string, so a check for a missing text passes on
    // a missing file too.
    return {std::istreambuf_iterator(file), {}};
}

// Leaves Sound and Help both in sight, with Help opened last and so on top, which the later stages
// rely on.
void OpenThePageAndBothPopups(Tour& tour) {
    auto& model = tour.Get<TourModel>();
    const auto& chain = tour.Get<CloseButtonModel>().Listeners;
    EXPECT_CALL(tour.Get<MockAnalytics>(), SendPageOpenEvent("Club")).WillOnce(testing::InvokeWithoutArgs([&] {
        EXPECT_TRUE(chain.Items().empty()) << "The opening is told before the page joins the close chain";
    }));
    // Sound and Help are each made active twice below. The four include the time when Help is
    // active but held out of sight.
    EXPECT_CALL(tour.Get<MockAnalytics>(), SendPageOpenEvent("Popup")).Times(4);

    EXPECT_TRUE(tour.Player.CanPress("Visit the club"));
    model.Navigate.Execute(Move::Visit);
    // The button is dead as soon as the move starts, long before the page shows, since ShowClub
    // starts the overlay ahead of its wait.
    EXPECT_FALSE(tour.Player.CanPress("Visit the club"));
    tour.Player.Save("foundation_transition");
    tour.Player.WaitFor("clubPage");
    model.Sound.Active.Set(true);
    tour.Player.Save("foundation_popup");

    model.PopupsHidden = true;
    model.Help.Active.Set(true);
    tour.Time.Run(1s);
    EXPECT_FALSE(tour.Player.Shows("helpPopup")) << "Its own check keeps an active popup out of sight";
    tour.Player.PressBack();
    EXPECT_FALSE(model.Sound.Active.Value()) << "The back key closes what is in sight, not the popup held back";
    EXPECT_TRUE(model.Help.Active.Value());
    // Help is cleared before the flag is lowered, so that both popups then open afresh, Sound
    // first.
    model.Help.Active.Set(false);
    model.PopupsHidden = false;
    model.Sound.Active.Set(true);
    model.Help.Active.Set(true);
}

void AnswerDialogs(Tour& tour) {
    auto& dialogs = tour.Get<DialogWindowService>();
    int answers = 0;
    const auto count = [&] { ++answers; };
    // The last argument keeps this dialog open after a press, so it has to be closed through the
    // returned handle. Its second button has a label but no callback, and is expected not to be
    // shown.
    const auto staying = dialogs.ShowNew("Notice", "This one stays.", "Count", count, "No action", {}, false);
    dialogs.ShowNew("Leave the match?", "Your rival wins if you leave now.", "Stay", {}, "Leave", count);
    tour.Get<ToastMessageService>().ShowNew("No internet connection");
    tour.Player.Save("foundation_dialog");

    tour.Player.PressBack();
    EXPECT_TRUE(tour.Get<TourModel>().Help.Active.Value()) << "The back key does nothing under a dialog";
    tour.Player.Press("Leave");
    tour.Player.Press("Count");
    tour.Player.Press("Count");
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(tour.Player.Shows("No action"));
    EXPECT_TRUE(dialogs.AreAnyDialogsOpen());

    staying->Close();
    tour.Player.WaitUntilGone("dialog", 1s);
    tour.Player.WaitUntilGone("toast", 4s);
}

void CloseEverythingFromTheTop(Tour& tour) {
    tour.Player.PressBack();
    tour.Player.WaitUntilGone("helpPopup", 1s);
    tour.Player.Press("soundPopup > close");
    tour.Player.WaitUntilGone("soundPopup", 1s);

    auto& loading = tour.Get<OverlayLoadingModel>();
    loading.Active.Set(true);
    EXPECT_FALSE(tour.Player.CanPress("clubPage > close"));
    tour.Player.Save("foundation_loading");
    loading.Active.Set(false);

    tour.Player.Press("clubPage > close");
    tour.Player.WaitUntilGone("clubPage", 2s);
    // With nothing left to close, the back key must not start another move.
    tour.Player.PressBack();
    EXPECT_EQ(tour.Get<TourModel>().CurrentPath.Value(), Place::Lobby);
}

// Needs the earlier stages to have run in this process, since the line about Lobby and Club comes
// from their move.
void ExpectTheLogToTell(const std::filesystem::path& file) {
    Logging::GetLog("Chat").Warn("<script>{}</script>", "alert(1)");
    Logging::GetLog("Chat").Info("Could not produce class with ID 7");
    // A name in brackets does not make a logger: with a plain space after it the line is filed
    // under Engine. The next line has a no-break space there and is expected to be left out as an
    // echo.
    Console::Write(LogType::Warning, "[Not a logger] from the engine");
    Console::Write(LogType::Warning, "[Chat]\u00a0echoed by the engine");

    const std::string log = ReadFile(file);
    EXPECT_THAT(log, HasSubstr("<title>Quendrel "));
    // Each [^\n]*\n passes the end of one line, so the level, the logger and the message must
    // stand on three successive lines.
    EXPECT_THAT(log, testing::ContainsRegex(
                         "<div>Debug</div>[^\n]*\n[^\n]*TourNavigator[^\n]*\n[^\n]*Lobby → Club caused by Visit"));
    EXPECT_THAT(log, testing::ContainsRegex("<div>Warn</div>[^\n]*\n[^\n]*>Engine<[^\n]*\n[^\n]*from the engine"));
    EXPECT_THAT(log, HasSubstr("&lt;script&gt;alert(1)"));
    EXPECT_THAT(log, Not(HasSubstr("Could not produce")));
    EXPECT_THAT(log, Not(HasSubstr("echoed by the engine")));
    EXPECT_THAT(log, HasSubstr(R"(<td class="item-logger" style="color: rgb(178, 0, 170);"><div>Chat</div></td>)"));
    EXPECT_THAT(log, Not(HasSubstr("src=")));
    EXPECT_THAT(log, Not(HasSubstr("<link")));
    EXPECT_THAT(log, HasSubstr(R"(<input id="filter")"));
}

TEST(Journey, Foundation) {
    qmlRegisterType<ClubPagePresenter>("Tour", 1, 0, "ClubPagePresenter");
    qmlRegisterType<TourPopupPresenter<&TourModel::Sound>>("Tour", 1, 0, "SoundPopupPresenter");
    qmlRegisterType<TourPopupPresenter<&TourModel::Help>>("Tour", 1, 0, "HelpPopupPresenter");
    Simulation simulation;
    const auto profile = simulation.Folder("profile");
    {
        // The block ends the Tour before the child processes write to the same profile folder.
        Tour tour(simulation);
        OpenThePageAndBothPopups(tour);
        AnswerDialogs(tour);
        CloseEverythingFromTheTop(tour);
        ExpectTheLogToTell(profile / "Log.html");
    }

    // Each later start is a process of its own, since the file rolls once in a process.
    for (int run = 2; run <= 5; ++run) {
        // The statement runs in a child process that ends through _Exit, without destructors, so
        // the line must have reached the file by then.
        EXPECT_EXIT(
            {
                Application application(profile);
                const LoggingFacade logging(application);
                Logging::GetLog("Boot").Info("Run {}", run);
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), "");
        // Each start moves the older logs one place on. The tour's log gets to the third place at
        // run 4, and run 5 replaces it there with the log of run 2.
        EXPECT_EQ(ReadFile(profile / "Log.3.html").contains("TourNavigator"), run == 4);
    }
    EXPECT_THAT(ReadFile(profile / "Log.html"), testing::AllOf(HasSubstr("Run 5"), Not(HasSubstr("Run 4"))));
    EXPECT_THAT(ReadFile(profile / "Log.3.html"), HasSubstr("Run 2"));
    EXPECT_FALSE(exists(profile / "Log.4.html"));
}

} // namespace
} // namespace qd
