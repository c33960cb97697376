#pragma once

#include "foundation/logging/logger.h"
#include "foundation/navigation/navigation_model.h"
#include "foundation/navigation/transition_overlay_model.h"
#include "platform/runtime/state_machine.h"
#include "platform/runtime/timers.h"

namespace qd {

/// What becomes of a trigger that arrives while a transition is running. `Default` drops it too, except while the
/// edge out of the initial path runs: that one is unguarded, and lifts the transition overlay on the second late
/// frame after it.
enum class WhileTransitioning { Fire, Drop, Default };

/// Moves between paths. A subclass declares its edges in its constructor:
///
///     AddEdge(Path::Login, Trigger::LoginDone, Path::Dashboard, [this] { return LoginToDashboard(); });
template <ScopedEnum Path, ScopedEnum Trigger>
class NavigationController : public Owner {
public:
    void Initialize() { _model.Navigate.Subscribe(*this, &NavigationController::OnNavigateInvoked); }

protected:
    using EdgeHandler = std::function<Task<>()>;

    NavigationController(std::string name, NavigationModel<Path, Trigger>& model, Path initialPath,
                         WhileTransitioning overlap = WhileTransitioning::Fire,
                         TransitionOverlayModel* overlay = nullptr)
        : Log(std::move(name)), Machine(initialPath), _model(model), _overlap(overlap), _overlay(overlay),
          _initialPath(initialPath) {
        Machine.OnTransitionCompleted([this](Transition transition) { HandleNewPath(transition); });
        _model.PreviousPath.Set(initialPath);
        _model.CurrentPath.Set(initialPath);
    }

    /// Permits the trigger, and has `handler` do the work between the two paths.
    void AddEdge(Path source, Trigger trigger, Path destination, EdgeHandler handler) {
        Machine.Permit(source, trigger, destination);
        _handlers[{source, destination}] = std::move(handler);
    }

    const Logger Log;
    /// For the rules that are no edges, such as ignored triggers.
    StateMachine<Path, Trigger> Machine;

private:
    using Transition = StateMachine<Path, Trigger>::Transition;

    void OnNavigateInvoked(Trigger trigger) {
        if (_isTransitioning) {
            Log.Warn("OnNavigateInvoked: trigger {} while transitioning, ignoring (current state {})", trigger,
                     Machine.Current());
            return;
        }
        Log.Debug("OnNavigateInvoked: {}", trigger);
        Machine.Fire(trigger);
    }

    Task<> HandleNewPath(Transition transition) {
        const auto [source, destination, trigger] = transition;
        Log.Debug("OnNavigationStateMachineTransitionCompleted: {} → {} caused by {}", source, destination, trigger);
        const bool fromInitialPath = _overlap == WhileTransitioning::Default && source == _initialPath;
        _isTransitioning =
            _overlap == WhileTransitioning::Drop || (_overlap == WhileTransitioning::Default && !fromInitialPath);
        std::exception_ptr failure;
        try {
            _model.PreviousPath.Set(_model.CurrentPath.Value());
            _model.TransitionInProgress.Set(true);
            _model.CurrentPath.Set(destination);
            co_await RunHandler(source, destination);
        } catch (...) {
            // A failed edge ends too, or a navigator that drops triggers would never take another.
            failure = std::current_exception();
        }
        _model.TransitionInProgress.Set(false);
        _isTransitioning = false;
        if (failure) std::rethrow_exception(failure);
        if (fromInitialPath && _overlay) FinishTransitionOnSecondLateFrame();
    }

    void FinishTransitionOnSecondLateFrame() {
        auto scope = NewScope();
        EveryLateFrame(*scope, [this, scope, passes = 0] mutable {
            if (++passes < 2) return;
            auto& finish = _overlay->FinishTransition;
            scope->Release();
            finish.Execute();
        });
    }

    Task<> RunHandler(Path source, Path destination) const {
        const auto handler = _handlers.find({source, destination});
        if (handler == _handlers.end())
            throw std::logic_error(fmt::format("Unexpected transition {} → {}", source, destination));
        return handler->second();
    }

    NavigationModel<Path, Trigger>& _model;
    const WhileTransitioning _overlap;
    TransitionOverlayModel* const _overlay;
    const Path _initialPath;
    std::map<std::pair<Path, Path>, EdgeHandler> _handlers;
    bool _isTransitioning = false;
};

} // namespace qd
