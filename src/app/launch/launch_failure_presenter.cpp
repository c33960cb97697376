/*
 * Turns the launch problem into a text term for the view, offers a fresh start only for a damaged
 * database, and stores the player's choice before quitting.
 */
#include "app/launch/launch_failure_presenter.h"

#include "platform/engine/application.h"

namespace qd {
namespace {

const char* ExplanationOf(LaunchProblem problem) {
    switch (problem) {
    case LaunchProblem::DamagedDatabase: return "launch/damaged";
    case LaunchProblem::DiskFull: return "launch/full";
    case LaunchProblem::ReadOnlyProfile: return "launch/readOnly";
    case LaunchProblem::Other: return "launch/other";
    }
    // With no default case, the compiler can warn of a problem that has no term; reaching this
    // point is undefined behaviour.
    std::unreachable();
}

} // namespace

void LaunchFailurePresenter::OnCreate() {
    _model->Problem.Subscribe(*this, [this](LaunchProblem problem) {
        _explanationTerm = QString(ExplanationOf(problem));
        _canStartAfresh = problem == LaunchProblem::DamagedDatabase;
    });
    Bind(_reason, _model->Reason);
}

void LaunchFailurePresenter::Choose(LaunchChoice choice) {
    Handle([&] {
        _model->Choice = choice;
        _application->Quit();
    });
}

} // namespace qd
