#pragma once

#include "dashboard/purchases/purchase_content.h"
#include "platform/runtime/property.h"

namespace qd {

struct PurchaseCompleteTriggerModel;

struct PurchaseCompleteModel {
    Property<PurchaseContentPtr> PurchaseContent;
    Command<> RequestDismiss;
};

/// Hands the scene the content that it was loaded for.
class PurchaseCompleteController : public Owner {
public:
    PurchaseCompleteController(PurchaseCompleteTriggerModel& trigger, PurchaseCompleteModel& model)
        : _trigger(trigger), _model(model) {}

    void Initialize();

private:
    PurchaseCompleteTriggerModel& _trigger;
    PurchaseCompleteModel& _model;
};

} // namespace qd
