/*
 * Turns the energy, level and player models into text and fill fractions for the bars, and sends
 * requests from the player's bar to the login or the settings.
 */
#include "dashboard/bars/player_bar_presenters.h"

#include "platform/engine/translations.h"

namespace qd {
namespace {

// 30 of 120 gives 0.25 and 130 of 120 stays at 1; a maximum of zero gives an empty bar and no
// division.
qreal Fraction(int current, int max) {
    return max > 0 ? std::clamp(static_cast<qreal>(current) / max, 0.0, 1.0) : 0;
}

} // namespace

void EnergyBarPresenter::OnCreate() {
    Bind(_current, _model->CurrentEnergy);
    Bind(_capacity, _model->EnergyCapacity);
    Bind(_progress, CombineLatest(_model->CurrentEnergy, _model->EnergyCapacity).Select(Fraction));
    Bind(_displaysCountdown, _model->DisplaysCountdown);
    Bind(_timerText, _model->TimerText);
    // The first value is the one already there, not a change, so it is skipped.
    _model->CurrentEnergy.Skip(1).Subscribe(*this, [this] { Q_EMIT energyChanged(); });
}

void PlayerLevelBarPresenter::OnCreate() {
    Bind(_levelText, _model->Level.Select([](int level) { return fmt::format("{}", level); }));
    _model->CurrentXp.Subscribe(*this, [this](int current) {
        _currentXpText = fmt::format("{}xp", current);
        // The maximum is only read here, not followed, so it has to be set before CurrentXp, as
        // PlayerLevelBarController does.
        _progress = Fraction(current, _model->MaxXpForLevel.Value());
    });
    Bind(_maxXpText, _model->MaxXpForLevel.Select([](int max) { return fmt::format("/{}xp", max); }));
}

void PlayerInfoBarPresenter::OnCreate() {
    // A guest's name is said in the player's language.
    Bind(_playerName, CombineLatest(_player->DisplayName, Translations::Language()).Select([this] {
        // The combined values only say when to ask again; the name comes from the player model.
        return _player->GetPlayerName();
    }));
    Bind(_avatarUrl, _player->AvatarUrl);
    Bind(_linked, _player->FacebookLoggedIn);
    Bind(_level, _levelBar->Level);
    CombineLatest(_levelBar->CurrentXp, _levelBar->MaxXpForLevel).Subscribe(*this, [this](int current, int max) {
        _xpText = fmt::format("{}/<size=8>{}XP</size>", current, max);
    });
}

void PlayerInfoBarPresenter::openProfile() {
    if (linked()) openSettings();
    else Handle([&] { _login->LinkExistingGuestAccountWithFacebook(); });
}

void PlayerInfoBarPresenter::openSettings() {
    Handle([&] { _settings->Active.Set(true); });
}

} // namespace qd
