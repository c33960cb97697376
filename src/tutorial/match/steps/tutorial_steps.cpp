#include "tutorial/match/steps/tutorial_steps.h"

#include <nlohmann/json.hpp>

namespace qd {
namespace {

/// Tries the kinds of step from the one at `Index` on; null when none has the object's name.
template <std::size_t Index = 0>
TutorialStepPtr ReadStep(const Json& object) {
    if constexpr (Index == std::variant_size_v<TutorialStep>) {
        return nullptr;
    } else {
        using Step = std::variant_alternative_t<Index, TutorialStep>;
        if (object["name"].get_ref<const std::string&>() != Step::Name) return ReadStep<Index + 1>(object);
        Step step;
        if constexpr (!std::is_empty_v<Step>) ReadJson(object, step);
        return std::make_shared<TutorialStep>(std::move(step));
    }
}

} // namespace

std::string_view NameOf(const TutorialStep& step) {
    return std::visit([](const auto& kind) { return kind.Name; }, step);
}

std::vector<TutorialStepPtr> ReadTutorialSteps(const Json& steps) {
    std::vector<TutorialStepPtr> known;
    for (const Json& element : steps) {
        if (!element.contains("name") || !element["name"].is_string()) continue;
        if (TutorialStepPtr step = ReadStep(element)) known.push_back(std::move(step));
    }
    return known;
}

} // namespace qd
