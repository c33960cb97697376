/*
 * Copies the line-up model into the outputs that QML reads and turns QML calls into model
 * commands. It decides nothing itself: the controller answers the commands.
 */
#include "dashboard_pages/line_up/team_configuration_presenter.h"

#include "dashboard_pages/line_up/card_slot_rows.h"

namespace qd {

void TeamConfigurationPresenter::OnCreate() {
    _model->HighestOverallApplied.Subscribe(*this, &TeamConfigurationPresenter::highestOverallApplied);
    _model->TeamOverall.Subscribe(*this, [this](TeamOverallState state, int value) {
        _overallState = state;
        _overall = value;
    });
    _model->Members.Subscribe(*this, [this](const TeamGameCardWithStatsModel& members) {
        using enum TeamPosition;
        // All rows are rebuilt for each new line-up. Empty positions keep their row, so there are
        // four every time.
        _members.Set(CardSlotRows(members, {Keeper, FirstStriker, SecondStriker, ThirdStriker}));
    });
}

void TeamConfigurationPresenter::requestDetail(const QString& position) {
    // The name comes from a row's `position` and is turned back into the enum here.
    Handle([&] { _model->RequestDetail.Execute(SlotPosition(position)); });
}

void TeamConfigurationPresenter::requestPlayerAttributes() {
    Handle([this] { _model->PlayerAttributesRequested.Execute(); });
}

void TeamConfigurationPresenter::requestHighestOverall() {
    Handle([this] { _model->HighestOverallRequested.Execute(); });
}

} // namespace qd
