/*
 * Feeds the event's HUD widgets from their models: round results, combo, goal statistics, reward
 * texts and the name badges that pop up over cells. Values reach the outputs through subscriptions
 * made in `Initialize`. Two presenters also keep time: the statistics fade out after a set
 * duration, and the badges appear one by one from a per-frame step while their model is active.
 */
#include "match_view/event/event_hud_presenters.h"

#include <QPointF>
#include <fmt/format.h>

#include "domain/grid/hexagon_grid_utils.h"
#include "match/session/match_kind.h"
#include "match_view/badge/player_name_badge_skins.h"

namespace qd {

namespace {

constexpr float MaxBadgesPerSecond = 5;
constexpr float RandomRadiusOffset = 16;
constexpr Seconds BadgeLifetime = 2.5s;
/// As `RoundResultNode` names them.
QString NodeResultOf(ShotResultType result) {
    // Whatever is neither `None` nor `Goal` shows as "Save".
    if (result == ShotResultType::None) return "Skipped";
    return result == ShotResultType::Goal ? "Goal" : "Save";
}

} // namespace

void EventScorePanelPresenter::Initialize() {
    CombineLatest(_model->ScoreHistory, _model->CurrentRound).Subscribe(*this, &EventScorePanelPresenter::ShowRounds);
    Bind(_playerName, _model->PlayerName);
    Bind(_playerCount, _model->PlayerCount);
    _model->EventType.Subscribe(*this, &EventScorePanelPresenter::ShowIcon);
}

void EventScorePanelPresenter::ShowRounds(const std::vector<ShotResultType>& history, int currentRound) {
    std::vector<Row> rows;
    // Round 3 with two results gives two filled rows and an empty third one marked current. Round
    // 0 marks the first row, and a round beyond `EventRules::Rounds` adds rows.
    for (int index = 0; index < std::max(EventRules::Rounds, currentRound); ++index) {
        rows.push_back({QVariantMap{{"result", index < std::ssize(history) ? NodeResultOf(history[index]) : ""},
                                    {"current", index == std::max(currentRound - 1, 0)}}});
    }
    _rounds.Set(std::move(rows));
}

void EventScorePanelPresenter::ShowIcon(const std::string& eventType) {
    // A type without a config keeps the icon shown before; the error is logged only if the type is
    // not empty.
    if (const EventConfig* const config = _configs->GetConfig(eventType)) _iconAddress = config->IconAssetAddress;
    else if (!eventType.empty()) Console::Write(LogType::Error, "Event config not found for event type: " + eventType);
}

void ComboBarPresenter::Initialize() {
    _model->Combo.Subscribe(*this, [this](int combo) {
        // The exchange stores the new combo while comparing it with the old one: 2 to 3 signals, 3
        // to 0 does not, and a following 1 signals again.
        if (combo > std::exchange(_previousCombo, combo)) Q_EMIT comboGained();
        _combo = combo;
        // Without the cast this would be an integer division, and the bar would stay empty until
        // the combo is full.
        _fill = qreal(combo) / EventRules::MaxCombo;
    });
    Bind(_points, CombineLatest(_model->PointsPerGoal, _model->Combo).Select(std::multiplies<int>()));
}

void RoundResultStatsPresenter::Initialize() {
    CombineLatest(_model->Goals, _model->Saves, _model->Misses)
        .Subscribe(*this, [this](int goals, int saves, int misses) {
            const int total = goals + saves + misses;
            _goals = goals;
            _notScored = saves + misses;
            // Whole percent, rounded down: 1 goal of 3 shots gives 33. With no shots, -1 takes its
            // place and the division by zero is avoided.
            _goalPercent = total > 0 ? 100 * goals / total : -1;
        });
    _model->Active.WhereTrue().Subscribe(*this, [this] {
        _fadedOut = false;
        // Drops the timer of an earlier showing, which could otherwise fade out this one too soon.
        _fade.Release();
        After(_fade, MatchConstants::RoundStatisticsDuration, [this] { _fadedOut = true; });
    });
}

void EventRewardPanelPresenter::Initialize() {
    Bind(_points, _model->Points.Select([](int points) { return fmt::format("POINTS {}", points); }));
    Bind(_position, _model->Poisition.Select([](int position) { return fmt::format("POSITION {}", position); }));
}

void PlayerTargetBadgesPresenter::Initialize() {
    _model->Active.Subscribe(*this, [this](bool active) {
        _spawning.Release();
        _cooldown = 0;
        _badgeCount = 0;
        if (active) EveryFrame(_spawning, [this] { SpawnNextBadge(); });
    });
}

void PlayerTargetBadgesPresenter::SpawnNextBadge() {
    if (_cooldown > 0) _cooldown -= Time::Delta();
    const std::vector<EventPlayerBadge>& badges = _model->Badges.Items();
    if (_cooldown > 0 || _badgeCount >= badges.size()) return;
    // The index moves on before the cell is checked, so a badge without a valid cell is passed
    // over until the next activation but still costs its turn of 0.2 s.
    const EventPlayerBadge& badge = badges[_badgeCount++];
    _cooldown = 1 / MaxBadgesPerSecond;

    const int cell = badge.SectorId.value_or(-1);
    if (cell < 0 || cell >= HexagonGridUtils::CellCount) return;
    const QPointF drift{_random->Range(-RandomRadiusOffset, RandomRadiusOffset),
                        _random->Range(-RandomRadiusOffset, RandomRadiusOffset)};
    const PlayerNameBadgeModel model{.DisplayName = badge.DisplayName};
    _badges.Append({QVariantMap{{"model", QVariant::fromValue(model)}, {"cell", cell}, {"drift", drift}}});
    // The badges live equally long, so the oldest, at index 0, is the one that expires.
    After(*this, BadgeLifetime, [this] { _badges.RemoveAt(0); });
}

} // namespace qd
