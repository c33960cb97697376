/*
 * Checks the text that backend errors are given and the way their dialogs end. The first test is a
 * table over two static text functions. The second closes a dialog through its service with no
 * screen. The last loads a scene that binds the handler and the dialog service, raises errors
 * through the handler, presses the buttons on the screen and reads the outcome from the service
 * and the application.
 */
#include <gtest/gtest.h>

#include "foundation/dialogs/backend_error_handler.h"
#include "foundation/dialogs/dialog_window_service.h"
#include "foundation/errors/backend_error.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "support/screen.h"

namespace qd {
namespace {

TEST(BackendErrorDialog, TitleAndDescriptionFollowTheError) {
    struct Case {
        BackendError Error;
        std::string Title;
        std::string Description;
    };
    // The flag passed last picks the title, so NotFound with the flag set still reads "Network
    // Error". The code line depends on a type or raw code being present, and the error's own
    // message, such as "Refused", stays out of both texts.
    const std::vector<Case> cases{
        {BackendError("Refused"), "Unexpected Error", "Try again."},
        {BackendError(BackendErrorType::Unauthorized, "Expired"), "Unexpected Error",
         "Try again.\n\nError Code: Unauthorized"},
        {BackendError(std::string("E_SOMETHING_NEW"), "Odd"), "Unexpected Error",
         "Try again.\n\nError Code: E_SOMETHING_NEW"},
        {BackendError(std::nullopt, "Unreachable", true), "Network Error", "Try again."},
        {BackendError(BackendErrorType::NotFound, "", true), "Network Error", "Try again.\n\nError Code: NotFound"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(BackendErrorHandler::GetTitle(test.Error), test.Title) << test.Error.ToString();
        EXPECT_EQ(BackendErrorHandler::GetDescription(test.Error, "Try again."), test.Description)
            << test.Error.ToString();
    }
}

TEST(Dialogs, OneClosedByItsCallerRunsNoActionWhileItFades) {
    Simulation simulation;
    DialogWindowService dialogs;
    int answers = 0;
    const auto dialog = dialogs.ShowNew("Leave?", "", "Stay", [&] { ++answers; }, "Leave", [&] { ++answers; });
    // Close comes first, so both actions execute on a dialog already dismissed. Each lambda holds
    // a reference to a local of its caller, which may be gone by then.
    dialog->Close();
    dialog->Model.LeftButtonAction.Execute();
    dialog->Model.RightButtonAction.Execute();
    EXPECT_EQ(answers, 0) << "Its caller may have ended with it";
    simulation.Run(5.1s);
    EXPECT_TRUE(dialogs.Dialogs().Items().empty());
}

TEST(BackendErrorDialog, CloseClosesAndExitQuits) {
    Simulation simulation;
    Engine engine(simulation.Folder("profile"), 1,
                  {{.Name = "Dialogs",
                    .Install =
                        [](Container& scene) {
                            scene.Bind<DialogWindowService>();
                            scene.Bind<BackendErrorHandler>();
                        },
                    .View = "Foundation/DialogList"}});
    Screen screen(simulation, engine.Root().Resolve<Stage>());
    simulation.Await(engine.Scenes().Load("Dialogs"));
    auto& errors = engine.Scenes().ContextOf("Dialogs").Resolve<BackendErrorHandler>();
    const auto& dialogs = engine.Scenes().ContextOf("Dialogs").Resolve<DialogWindowService>();
    const auto& application = engine.Root().Resolve<Application>();

    const auto dialog =
        errors.HandleNonFatalError(BackendError(BackendErrorType::TooManyRequests, "Slow down"), "The store is busy.");
    EXPECT_EQ(dialog->Model.Description.Value(), "The store is busy.\n\nError Code: TooManyRequests");
    EXPECT_TRUE(screen.Shows("Unexpected Error"));
    // The model separates the two parts with a blank line, while the text matched on the screen
    // has a single space there.
    EXPECT_TRUE(screen.ShowsText("The store is busy. Error Code: TooManyRequests"));
    EXPECT_FALSE(screen.CanPress("right"));
    screen.Save("backend_error_dialog");
    screen.Press("Close");
    EXPECT_FALSE(dialogs.AreAnyDialogsOpen());
    EXPECT_FALSE(application.IsQuitting());

    // The fatal case goes last because the check before it needs an application that is not yet
    // quitting. Exit has to do two things, quit and close the dialog.
    errors.HandleFatalError(BackendError(std::nullopt, "No answer", true), "The game cannot go on.");
    EXPECT_TRUE(screen.Shows("Network Error"));
    screen.Press("Exit");
    EXPECT_TRUE(application.IsQuitting());
    EXPECT_FALSE(dialogs.AreAnyDialogsOpen());
}

} // namespace
} // namespace qd
