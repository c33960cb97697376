#include "app/launch/launch_failure_presenter.h"

#include "foundation/text/localization.h"
#include "platform/engine/application.h"

namespace qd {
namespace {

std::string ExplanationOf(LaunchProblem problem) {
    switch (problem) {
    case LaunchProblem::DamagedDatabase: return Localization::GetTranslation("launch/damaged");
    case LaunchProblem::DiskFull: return Localization::GetTranslation("launch/full");
    case LaunchProblem::ReadOnlyProfile: return Localization::GetTranslation("launch/readOnly");
    case LaunchProblem::Other: return Localization::GetTranslation("launch/other");
    }
    std::unreachable();
}

} // namespace

void LaunchFailurePresenter::OnCreate() {
    _model->Problem.Subscribe(*this, [this](LaunchProblem problem) {
        _explanation = ExplanationOf(problem);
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
