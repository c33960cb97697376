/*
 * Drives the play page and the event tiles on it. The page turns the progress of a match start
 * into loading marks and hands the model's events to the row. A tile takes one event, fills in its
 * texts and pictures, and then checks the clock each frame to go from closed to open to started.
 * Taps leave as commands on the page model that both presenters share.
 */
#include "dashboard/play/play_page_presenters.h"

#include "dashboard/entry/game_entry_service.h"
#include "foundation/text/formatting.h"
#include "foundation/text/localization.h"
#include "foundation/text/text_icons.h"
#include "platform/runtime/timers.h"

namespace qd {

void PlayPagePresenter::Initialize() {
    _placeholderShown = true;
    // Each kind turns its own mark on; only the end of the start turns them off.
    _matchStart->Args.Skip(1).Subscribe(*this, [this] {
        if (_matchStart->ArgsAs<DuelMatch>()) _duelLoading = true;
        if (_matchStart->ArgsAs<MultiplayerEventMatchStartArgs>()) _eventLoading = true;
    });
    _matchStart->MatchStartInProgress.Where(std::logical_not()).Subscribe(*this, [this] {
        _duelLoading = false;
        _eventLoading = false;
    });
    // The events are first followed when the page first becomes active; after that the
    // subscription stays, even while another page is shown.
    _model->Active.WhereTrue().First().Subscribe(
        *this, [this] { _model->EventGames.Subscribe(*this, &PlayPagePresenter::SetEvents); });
}

void PlayPagePresenter::UpdateTexts() {
    _playMatchText = fmt::format("{}  {}{}", Localization::GetTranslation("PLAY MATCH"),
                                 QuendrelTextIcons::EnergyCircle, GameEntryService::DuelEnergyCost);
    _winText = Localization::GetTranslation("Win") + " " + QuendrelTextIcons::Fans;
}

void PlayPagePresenter::SetEvents(const std::vector<EventGame>& games) {
    _placeholderShown = games.empty();
    // The row takes the list a few frames later, once the page's layout has settled.
    AfterFrames(*this, 5, [this, games] {
        // Works on the captured copy, since the list passed by reference need not live until this
        // runs.
        std::vector<Row> rows;
        for (const EventGame& game : games) rows.push_back({QVariant::fromValue(game)});
        _events.Set(std::move(rows));
        // Sent after the rows are set, so the view goes back to the first tile of the new list and
        // not of the old one.
        Q_EMIT eventsReloaded();
    });
}

void PlayPagePresenter::Close() {
    // The page cannot be left this way while a match is starting.
    if (!_matchStart->MatchStartInProgress.Value())
        _navigation->Navigate.Execute(DashboardNavigationTrigger::ReturnToHome);
}

void PlayPagePresenter::playDuel() {
    Handle([&] { _model->PlayDuel.Execute(); });
}

void EventOpenMatchTilePresenter::OnCreate() {
    _game.Subscribe(*this, &EventOpenMatchTilePresenter::InitEvent);
}

void EventOpenMatchTilePresenter::OnEnable() {
    // The clock is checked only while the tile is enabled, so a tile enabled again catches up over
    // its next frames.
    EveryFrame(WhileEnabled, [this] { UpdateState(); });
}

void EventOpenMatchTilePresenter::InitEvent(const QVariant& game) {
    if (!game.isValid()) return;
    _event = game.value<EventGame>();
    _reward = QuendrelTextIcons::GlintCoins + NumberFormatter::Format(_event.MaxReward);
    _startsAt = _event.StartsAt;
    // The found and the shown states are both reset, so a tile given another event does not carry
    // over the old one's progress.
    _isOpen = _isStarted = false;
    _open = false;
    _started = false;

    const EventConfig* const found = _configs->GetConfig(_event.EventType);
    if (!found) Logging::GetLog("EventOpenMatchTile").Error("No config found for event type: " + _event.EventType);
    // An unknown event type is logged and gets a default config, so the tile still has its reward,
    // times and id.
    const EventConfig config = found ? *found : EventConfig();
    _titleTerm = config.TitleKey;
    _background = config.BackgroundAssetAddress;
    _icon = config.IconAssetAddress;
    _mainColor = config.MainColor;
}

void EventOpenMatchTilePresenter::UpdateState() {
    // What the tile shows is the state of the frame before, so a change shows from the next frame.
    _open = _isOpen;
    _started = _isStarted;
    const DateTime now = _time->UtcNow();
    // One step a frame at most. For an event that has already started, the first frame finds it
    // open, the second shows that and finds it started, and the third shows it started. The
    // comparison is strict, so at the exact opening time it is still closed.
    if (!_isOpen) _isOpen = _event.OpensAt < now;
    else if (!_isStarted) _isStarted = _event.StartsAt < now;
}

void EventOpenMatchTilePresenter::select() {
    Handle([&] { _model->PlayEvent.Execute(_event.EventId); });
}

} // namespace qd
