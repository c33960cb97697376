#pragma once

#include <variant>

#include "domain/match/match_enums.h"
#include "platform/runtime/json.h"

namespace qd {

// The kinds of step in the script of a round part, each with the "name" that it has there.

struct SetStateStep {
    static constexpr std::string_view Name = "setState";
    RoundState State = RoundState::Starting;

    void MapJson(JsonMap& map) { map("state", State); }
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

using TutorialStep =
    std::variant<SetStateStep, ToggleOverlaysStep, WaitForScreenTapStep, ShowHintStep, HideHintStep, DelayStep,
                 OpponentActionStep, OpponentReactionStep, TimerStep, TapOnElementStep, WaitForActionStep,
                 TutorialTooltipDialogStep, ShowElementFocusStep, HideElementFocusStep>;
/// By pointer, so that two equal steps in a row both run.
using TutorialStepPtr = std::shared_ptr<const TutorialStep>;

std::string_view NameOf(const TutorialStep& step);

/// Drops whatever is not a step of a known kind. Throws `JsonError` for a field of the wrong type.
std::vector<TutorialStepPtr> ReadTutorialSteps(const Json& steps);

} // namespace qd
