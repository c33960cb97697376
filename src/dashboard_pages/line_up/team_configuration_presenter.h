/*
 * Exposes the line-up to QML as rows and outputs, with invokable methods for the user's requests.
 */
#pragma once

#include "dashboard_pages/line_up/team_configuration_controller.h"
#include "platform/engine/presenter.h"

namespace qd {

class TeamConfigurationPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// The keeper, then the three strikers.
    QD_ROWS(members)
    QD_OUTPUT(int, overall)
    QD_OUTPUT(QString, overallState)

public:
    // Takes the `position` of a row; the controller ignores a position that has no member.
    Q_INVOKABLE void requestDetail(const QString& position);
    Q_INVOKABLE void requestPlayerAttributes();
    Q_INVOKABLE void requestHighestOverall();

Q_SIGNALS:
    void highestOverallApplied();

private:
    void OnCreate() override;

    Inject<TeamConfigurationModel> _model{this};
};

} // namespace qd
