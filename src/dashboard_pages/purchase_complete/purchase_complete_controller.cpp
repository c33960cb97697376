/*
 * Passes the content waiting in the trigger on to the scene's model, and the scene's wish to close
 * back to the trigger.
 */
#include "dashboard_pages/purchase_complete/purchase_complete_controller.h"

#include "dashboard/purchases/purchase_models.h"
#include "foundation/logging/logger.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("PurchaseCompleteController");
}

void PurchaseCompleteController::Initialize() {
    _model.RequestDismiss.Subscribe(*this, [this] { _trigger.RequestDismiss.Execute(); });
    const PurchaseContentPtr content = _trigger.PurchaseCompleted.Value();
    // The presenter takes the first item without checking, so null or empty content must not get
    // past this line.
    if (content && !content->Items.empty()) return _model.PurchaseContent.Set(content);
    Log.Error("Trying to process invalid PurchaseContent in PurchaseCompleteScene");
    _trigger.RequestDismiss.Execute();
}

} // namespace qd
