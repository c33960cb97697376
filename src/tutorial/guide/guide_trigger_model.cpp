/*
 * Publishes guide requests as shared, immutable values, and gives the caller of a click or
 * narrator request a task that ends when the request's action is run.
 */
#include "tutorial/guide/guide_trigger_model.h"

namespace qd {
namespace {

template <class Request>
Task<> PublishAndWait(Property<GuideRequestPtr>& requested, Request request) {
    const Completion<> completion;
    // Captured by copy, since the local is gone long before the guide ends. It has to be set
    // before publishing, after which the request is const.
    request.AdditionalAction = [completion] { completion.Complete(); };
    requested.Set(std::make_shared<GuideRequest>(std::move(request)));
    return completion.GetTask();
}

} // namespace

void GuideTriggerModel::RequestElementFocus(GuideTargetPtr target, FocusAnimationProperties properties) {
    GuideRequested.Set(std::make_shared<GuideRequest>(ElementFocus{std::move(target), properties}));
}

Task<> GuideTriggerModel::RequestButtonClick(GuideTargetPtr button, FocusAnimationProperties properties) {
    return PublishAndWait(GuideRequested, ButtonClick{{std::move(button), properties}});
}

Task<> GuideTriggerModel::RequestNarrator(std::vector<std::string> terms) {
    return PublishAndWait(GuideRequested, NarratorRequest{std::move(terms)});
}

} // namespace qd
