#pragma once

#include "domain/cards/card_attributes.h"
#include "domain/grid/hexagon_grid_utils.h"
#include "domain/match/match_enums.h"
#include "foundation/presenters/ui_models.h"
#include "platform/runtime/collection.h"

namespace qd {

// What the match's controllers tell the presenters of its screen.

enum class ActionTimerPosition { Default, Bottom };

struct ActionTimerModel : UIWidgetModel {
    /// In seconds; the writer lowers the first every frame.
    float CurrentTime = 0;
    float TimerDuration = 0;
    Property<bool> SoundEnabled;
    Property<ActionTimerPosition> TimerPosition;
    Property<std::string> TimerLabel;
};

/// One slot of the cards panel.
struct PlayerStats {
    Property<int> Power;
    /// The side's hype points, and the `Hype` of its card of the round.
    Property<int> Hype;
    Property<int> HypeCount;
    Property<int> HypeRange;
    Property<std::optional<CardAttributes>> Card;
    /// The one of the next part, made ready while this one is played.
    Property<std::optional<CardAttributes>> NextCard;
    Property<qd::PlayerRole> PlayerRole;
};

struct CardsPanelModel {
    Property<bool> Active{true};
    /// The slots may animate: not during Anticipation.
    Property<bool> AnimationsEnabled;
    Property<qd::RoundState> RoundState;
    Property<qd::MatchState> MatchState;
    /// The session has its players and cards.
    Property<bool> IsInitialized;
    qd::PlayerStats PlayerStats;
    qd::PlayerStats OpponentStats;
};

struct HypeBonusIndicatorsModel {
    Property<qd::RoundState> RoundState;
    Property<int> PlayerBonus;
    Property<int> OpponentBonus;
};

struct HypeEmitterModel {
    Property<int> PlayerHype;
    /// Sends that many hype icons flying into the player's bar.
    Command<int> EmitPlayerHype;
    /// Its hype is what the next success would add.
    Property<std::optional<CardAttributes>> PlayerCard;
    Property<int> OpponentHype;
    Command<int> EmitOpponentHype;
    Property<std::optional<CardAttributes>> OpponentCard;
};

struct ShotResultTextModel {
    /// The text may be shown.
    Property<bool> Active;
    /// The result is known; the other two are set first.
    Property<bool> Visible;
    Property<bool> PlayerWonRound;
    Property<ShotResultType> ResultType;
    /// Of the side that the shot favoured: its hype points before the shot, and the `Hype` of its card of the round.
    int CurrentHype = 0;
    int HypeGained = 0;
};

struct ZoneSelectorModel {
    Property<bool> Active;
    Property<bool> SelectionEnabled;
    Property<bool> HintActive;
    Property<std::optional<GridPosition>> PlayerPosition;
    Property<qd::PlayerRole> PlayerRole;
    /// Of a shot at the chosen cell; kept while the player keeps.
    Property<float> CurrentAccuracy;
};

struct DuelScorePanelModel : UIWidgetModel {
    Property<qd::MatchState> MatchState;
    Property<int> CurrentRound;
};

struct TutorialScoreBarModel : UIWidgetModel {
    Property<qd::PlayerRole> PlayerRole;
    Property<int> PlayerShootingRoundsCount;
    Property<int> OpponentShootingRoundsCount;
};

struct EmojiChatModel {
    Property<bool> Active;
    Property<bool> ChatWindowOpen;
    /// These three carry emoji keys.
    Command<std::string> SendMessage;
    Collection<std::string> PlayerMessages;
    Collection<std::string> OpponentMessages;
    /// When the player's recent messages went, for the limit on how many may go.
    Collection<DateTime> PlayerMessageTimes;
};

} // namespace qd
