/*
 * Feeds the matchmaking, match, settings and result pages from their models and turns what the
 * pages ask for into changes on those models. Presenters with outputs bind them to model
 * properties in Initialize, and also subscribe there to the moments that need a signal.
 * Subscriptions and timers hang on an owner: the presenter itself or, for a single shot, a smaller
 * one that is released when the next shot starts. Closing a page goes back through its model,
 * except on the match page, which refuses it.
 */
#include "match/pages/page_presenters.h"

#include <QQmlEngine>

#include "domain/cards/game_card_model.h"
#include "domain/containers/unlocking_configs_model.h"
#include "domain/content/content_item.h"
#include "domain/teams/team_overall_state.h"
#include "match/hud/shot_clip_model.h"
#include "platform/runtime/json.h"

namespace qd {

namespace {

constexpr Seconds ReplaySweepDelay = 2s;

QVariantMap SideOf(const PlayerMatchmakingData& side) {
    return {{"avatarUrl", ToView<QString>(side.AvatarUrl)}, {"avatarSprite", ToView<QString>(side.SpriteAvatar)}};
}

// An absent result becomes a default-built one, so the page finds the same three keys before and
// after the data comes.
QVariantMap ResultOf(const std::optional<PlayerResultData>& result) {
    const PlayerResultData data = result.value_or(PlayerResultData());
    return {{"avatarUrl", ToView<QString>(data.AvatarUrl)},
            {"avatarSprite", ToView<QString>(data.AvatarSprite)},
            {"isWinner", data.IsWinner}};
}

// An overall of 0 or less counts as no team; 29 is still Talent and 30 is already Pro.
TeamOverallState BadgeOf(int overall) {
    if (overall <= 0) return TeamOverallState::Empty;
    return overall < 30 ? TeamOverallState::Talent : TeamOverallState::Pro;
}

} // namespace

void DuelMatchmakingPagePresenter::Initialize() {
    // The player's avatar, fans and league are read once, not bound, so a change to them during
    // the search does not reach the page.
    _player = SideOf({.AvatarUrl = _playerModel->AvatarUrl.Value()});
    _fans = _playerModel->Fans.Value();
    _playerBadge = TeamOverallStateOf(_playerModel->League.Value());
    Bind(_playerOverall, _model->PlayerTeamOverall);
    // Both outputs are written before the signal, so a handler of opponentArrived already reads
    // the new side. An opponent that goes away clears them without a signal.
    _model->OpponentData.Subscribe(*this, [this](const std::optional<PlayerMatchmakingData>& opponent) {
        _opponent = SideOf(opponent.value_or(PlayerMatchmakingData()));
        _opponentFound = opponent.has_value();
        if (opponent) Q_EMIT opponentArrived();
    });
    Bind(_opponentOverall, _model->OpponentTeamOverall);
    Bind(_opponentBadge, _model->OpponentTeamOverall.Select(BadgeOf));
    // Once a game is being joined, the search can no longer be called off from here.
    Bind(_canCancel, _model->CancelButtonEnabled);
    _model->IsConnecting.WhereTrue().Subscribe(*this, [this] { _canCancel = false; });
}

void DuelMatchmakingPagePresenter::Close() {
    _model->CancelMatchmaking.Execute();
}

void MatchPagePresenter::leaveMatch() {
    Handle([this] { _model->CloseMatch.Execute(); });
}

void MatchPagePresenter::Initialize() {
    // A match has long stretches without a touch, such as its videos; the screen must not sleep through them.
    _model->Active.Subscribe(*this, [this](bool active) { _screenSleep->KeepAwake(active); });
    // If the page goes while the match is still active, no false would come from Active, and the
    // screen would stay awake.
    OnRelease([this] { _screenSleep->KeepAwake(false); });
    Bind(_roundState, _model->RoundState);
    _model->RoundState.WhereEquals(RoundState::Anticipation).Subscribe(*this, [this] { Q_EMIT roundStarted(); });
    _model->RoundState.WhereEquals(RoundState::Shooting).Subscribe(*this, &MatchPagePresenter::OnShooting);
    // Halfway through the replay the script heap is swept, so that the bindings that the next part makes all at once
    // do not set off a sweep just when its waiting loop is due.
    _model->RoundState.WhereEquals(RoundState::ShotReplay).Subscribe(*this, [this] {
        After(*this, ReplaySweepDelay, [this] {
            // qmlEngine gives null for an object that no QML engine holds; the sweep is then
            // skipped.
            if (QQmlEngine* engine = qmlEngine(this)) engine->collectGarbage();
        });
    });
}

// A general request to close only leaves a log line here; a match is left through leaveMatch.
void MatchPagePresenter::Close() {
    Console::Write(LogType::Warning, "Cannot close match page");
}

// At the moments of the shot's clip, which may come on screen a while after the shooting starts.
void MatchPagePresenter::OnShooting() {
    // Drops the waits of the previous shot, which hang on the same owner, so that its late
    // shotEnded cannot fall into this one.
    _resultSound.Release();
    WhenShotShown(_resultSound, *_shotClip, [this] {
        Q_EMIT shotStarted();
        // The result is read when the delay ends, not when the clip starts, so one that is set in
        // between still counts.
        After(_resultSound, 2s, [this] {
            const std::optional<ShotResultType> result = _model->ShotResult.Value();
            const int round = _model->CurrentRound.Value();
            // Without a result or a started round, shotStarted has no shotEnded after it. Round 2
            // gives loudness 2, and round 5 is capped at 3.
            if (result && round > 0) Q_EMIT shotEnded(result == ShotResultType::Goal, std::min(round, 3));
        });
    });
}

void MatchSettingsPresenter::open() {
    Handle([this] { _model->Active.Set(true); });
}

void MatchResultPagePresenter::Initialize() {
    Bind(_player, _model->PlayerData.Select(ResultOf));
    // The binding above also fills the output for an absent result; the signal waits for a real
    // one.
    _model->PlayerData.Subscribe(*this, [this](const std::optional<PlayerResultData>& player) {
        if (player) Q_EMIT finished(player->IsWinner);
    });
    Bind(_opponent, _model->OpponentData.Select(ResultOf));
    Bind(_loading, _model->MatchResultLoading);
    _model->MatchResultLoading.Subscribe(*this, [this](bool loading) {
        if (!loading) _leaving = false;
    });
    Bind(_experience, _model->XpReward);
    Bind(_coins, _model->SoftCurrencyReward);
    Bind(_fans, _model->FansReward);
    Bind(_card, _model->CardRewardId.Select([this](const std::string& id) { return CardTileOf(id); }));
    // The two outputs are set apart: an id whose look is not found still shows the pack, with the
    // address from before.
    _model->ContainerRewardId.Subscribe(*this, [this](const std::string& id) {
        _packShown = !id.empty();
        if (const auto address = PackAddressOf(id)) _packAddress = *address;
    });
}

void MatchResultPagePresenter::Close() {
    // Set before the command runs, so that if the command itself brings loading to false, the
    // subscription in Initialize can still clear it.
    _leaving = true;
    _model->Continue.Execute();
}

QVariant MatchResultPagePresenter::CardTileOf(const std::string& itemId) const {
    // The reward is named by its catalogue id, while the card creator wants the card's own id; the
    // configuration leads from one to the other.
    const GameCardConfiguration* const configuration =
        itemId.empty() ? nullptr : _cards->GameCardConfigurationByPlayFabId(itemId);
    if (!configuration) return {};
    const GameCardPtr card = _cardCreator->CreateUnownedCardByCardId(configuration->CardId, 0, 0);
    return QVariant::fromValue(
        GameCardModelCreator::CreateFromGameCard(*card, configuration->LastName, false, true, true));
}

std::optional<std::string> MatchResultPagePresenter::PackAddressOf(const std::string& itemId) const {
    const CatalogItem* const item = itemId.empty() ? nullptr : _catalog->FindByPlayFabId(itemId);
    if (!item) return std::nullopt;
    // Custom data that does not parse counts as a pack without a look, so the error does not
    // escape into the reward subscription.
    try {
        const auto config = _unlockingConfigs->GetUnlockingConfig(
            FromJsonText<ContainerCustomData>(item->CustomData).UnlockingConfigId);
        return config.transform([](const auto& found) { return found.IconAssetAddress; });
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace qd
