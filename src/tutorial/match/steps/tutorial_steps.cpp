/*
 * Turns the JSON list of steps into typed variants and gives a step's name back. ReadJson offers
 * each named element to AddStep for every alternative in turn, and the one whose Name matches
 * appends it, so the order of the script is kept.
 */
#include "tutorial/match/steps/tutorial_steps.h"

#include <nlohmann/json.hpp>

namespace qd {

std::string_view NameOf(const TutorialStep& step) {
    return std::visit([](const auto& kind) { return kind.Name; }, step);
}

template <class Step>
void TutorialStepsConverter::AddStep(std::vector<TutorialStepPtr>& steps, const Json& object, std::string_view name) {
    if (object["name"].get_ref<const std::string&>() != name) return;
    Step step;
    // Step kinds without fields have no MapJson to read through. The qd:: is needed because the
    // member ReadJson hides the namespace's function.
    if constexpr (!std::is_empty_v<Step>) qd::ReadJson(object, step);
    steps.push_back(std::make_shared<TutorialStep>(std::move(step)));
}

std::vector<TutorialStepPtr> TutorialStepsConverter::ReadJson(const Json& steps) {
    std::vector<TutorialStepPtr> known;
    for (const Json& element : steps) {
        // AddStep takes the name as a string without checking, so anything else is dropped here.
        if (!element.is_object() || !element.contains("name") || !element["name"].is_string()) continue;
        [&]<std::size_t... Kind>(std::index_sequence<Kind...>) {
            using Steps = TutorialStep;
            (AddStep<std::variant_alternative_t<Kind, Steps>>(known, element,
                                                              std::variant_alternative_t<Kind, Steps>::Name),
             ...);
        }(std::make_index_sequence<std::variant_size_v<TutorialStep>>());
    }
    return known;
}

} // namespace qd
