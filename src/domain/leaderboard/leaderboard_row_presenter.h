/*
 * Declares a leaderboard row that turns an entry and a name length limit into display texts, and
 * can ask through the message broker for the player's profile.
 */
#pragma once

#include "platform/engine/presenter.h"
#include "platform/runtime/message_broker.h"

namespace qd {

class LeaderboardRowPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A `LeaderboardEntry`.
    QD_INPUT(QVariant, entry)
    QD_INPUT(int, maxNameLength)
    QD_OUTPUT(QString, place)
    QD_OUTPUT(QString, name)
    QD_OUTPUT(QString, fans)
    QD_OUTPUT(QString, avatarUrl)

public:
    Q_INVOKABLE void openProfile();

private:
    void OnCreate() override;
    void Draw();

    Inject<MessageBroker> _broker{this};
};

} // namespace qd
