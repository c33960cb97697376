#pragma once

#include <variant>

#include "domain/match/match_enums.h"
#include "platform/runtime/json.h"

namespace qd {

// The kinds of step in the script of a round part, each with the "name" that it has there.

enum class DrawDestination { Player, Opponent };

/// Read, but carried out by nothing: passed over (see `TutorialStepsController`).
struct DrawCardStep {
    static constexpr std::string_view Name = "drawCard";
    int CardId = 0;
    DrawDestination To = DrawDestination::Player;

    void MapJson(JsonMap& map) {
        map("cardId", CardId);
        map("to", To);
    }
};

struct SetStateStep {
    static constexpr std::string_view Name = "setState";
    RoundState State = RoundState::Starting;

    void MapJson(JsonMap& map) { map("state", State); }
};

/// Read, but carried out by nothing: passed over.
struct WaitForCardStep {
    static constexpr std::string_view Name = "waitForCard";
    std::vector<int> CardId;

    void MapJson(JsonMap& map) { map("cardId", CardId); }
};

struct ToggleOverlaysStep {
    static constexpr std::string_view Name = "toggleOverlays";
    /// The filter tags of the overlays to show; every other overlay is hidden.
    std::vector<std::string> Overlays;

    void MapJson(JsonMap& map) { map("overlays", Overlays); }
};

struct WaitForScreenTapStep {
    static constexpr std::string_view Name = "waitForTap";
};

struct ShowHintStep {
    static constexpr std::string_view Name = "showHint";
    /// A term, or else the text itself.
    std::string HintText;

    void MapJson(JsonMap& map) { map("hint", HintText); }
};

struct HideHintStep {
    static constexpr std::string_view Name = "hideHint";
};

/// Read, but carried out by nothing: passed over.
struct PlayCardStep {
    static constexpr std::string_view Name = "playCard";
    int CardId = 0;

    void MapJson(JsonMap& map) { map("cardId", CardId); }
};

struct DelayStep {
    static constexpr std::string_view Name = "delay";
    float Seconds = 0;

    void MapJson(JsonMap& map) { map("seconds", Seconds); }
};

struct OpponentActionStep {
    static constexpr std::string_view Name = "opponentAction";
    int SectorId = 0;

    void MapJson(JsonMap& map) { map("sectorId", SectorId); }
};

struct OpponentReactionStep {
    static constexpr std::string_view Name = "opponentReaction";
    /// 0 is the player's own cell, 1 a neighbour of it, anything else a cell beyond those.
    int DistanceFromPlayer = 0;

    void MapJson(JsonMap& map) { map("distanceFromPlayer", DistanceFromPlayer); }
};

struct TimerStep {
    static constexpr std::string_view Name = "timer";
    float Seconds = 0;

    void MapJson(JsonMap& map) { map("seconds", Seconds); }
};

struct TapOnElementStep {
    static constexpr std::string_view Name = "tapOnElement";
    /// "playerCard" or "opponentCard".
    std::string ElementName;

    void MapJson(JsonMap& map) { map("element", ElementName); }
};

/// The player can only choose during `Preparation`, which the step sets when the part is in another state.
struct WaitForActionStep {
    static constexpr std::string_view Name = "waitForAction";
    /// With none, any cell will do.
    std::vector<int> SectorsIds;

    void MapJson(JsonMap& map) { map("sectorIds", SectorsIds); }
};

struct TutorialTooltipDialogStep {
    static constexpr std::string_view Name = "showTooltipDialog";
    /// Carried, but there is one tooltip dialog.
    std::string DialogName;

    void MapJson(JsonMap& map) { map("dialog", DialogName); }
};

struct ShowElementFocusStep {
    static constexpr std::string_view Name = "showFocus";
    /// The id of a guide target.
    std::string Element;

    void MapJson(JsonMap& map) { map("element", Element); }
};

struct HideElementFocusStep {
    static constexpr std::string_view Name = "hideFocus";
};

/// In the order in which a step's name is tried.
using TutorialStep = std::variant<DrawCardStep, SetStateStep, WaitForCardStep, ToggleOverlaysStep, WaitForScreenTapStep,
                                  ShowHintStep, HideHintStep, PlayCardStep, DelayStep, OpponentActionStep,
                                  OpponentReactionStep, TimerStep, TapOnElementStep, WaitForActionStep,
                                  TutorialTooltipDialogStep, ShowElementFocusStep, HideElementFocusStep>;
/// By pointer, so that two equal steps in a row both run.
using TutorialStepPtr = std::shared_ptr<const TutorialStep>;

std::string_view NameOf(const TutorialStep& step);

/// Reads the "steps" of a round part; it writes none.
struct TutorialStepsConverter {
    template <class T>
    static constexpr bool CanConvert() {
        return std::is_same_v<T, std::vector<TutorialStepPtr>>;
    }

    /// Drops whatever is not a step of a known kind. Throws `JsonError` for a field of the wrong type.
    static std::vector<TutorialStepPtr> ReadJson(const Json& steps);
    /// Steps come only from the configuration and are never written back, so a call is an error, found when it is
    /// compiled.
    static void WriteJson(const std::vector<TutorialStepPtr>& steps) = delete;

    /// Appends the object as a `Step` when its "name" is exactly `name`.
    template <class Step>
    static void AddStep(std::vector<TutorialStepPtr>& steps, const Json& object, std::string_view name);
};

} // namespace qd
