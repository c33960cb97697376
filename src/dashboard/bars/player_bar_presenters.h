#pragma once

#include "backend/auth/login_service.h"
#include "dashboard/bars/progress_bar_models.h"
#include "dashboard/settings/settings_dialog_model.h"
#include "domain/player/player_model.h"
#include "platform/engine/presenter.h"

namespace qd {

class EnergyBarPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(int, current)
    QD_OUTPUT(int, capacity)
    QD_OUTPUT(qreal, progress)
    QD_OUTPUT(bool, displaysCountdown)
    QD_OUTPUT(QString, timerText)

Q_SIGNALS:
    void energyChanged();

private:
    void OnCreate() override;

    Inject<EnergyBarModel> _model{this};
};

/// The level and the experience towards the next one, with its fill.
class PlayerLevelBarPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, levelText)
    QD_OUTPUT(QString, currentXpText)
    QD_OUTPUT(QString, maxXpText)
    QD_OUTPUT(qreal, progress)

private:
    void OnCreate() override;

    Inject<PlayerLevelBarModel> _model{this};
};

class PlayerInfoBarPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, playerName)
    QD_OUTPUT(QString, avatarUrl)
    QD_OUTPUT(bool, linked)
    QD_OUTPUT(int, level)
    QD_OUTPUT(QString, xpText)

public:
    /// Links a guest to the social network; for a linked player, the same as `openSettings`.
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void openSettings();

private:
    void OnCreate() override;

    Inject<PlayerLevelBarModel> _levelBar{this};
    Inject<PlayerModel> _player{this};
    Inject<LoginService> _login{this};
    Inject<SettingsDialogModel> _settings{this};
};

} // namespace qd
