/*
 * Grants a drop container by calling a cloud function, either with a container id or with a reveal
 * type that is mapped to one.
 */
#include "backend/hosted/debug_service.h"

#include "platform/runtime/json.h"

namespace qd {

Task<std::expected<void, QDError>> DebugService::GrantLockedDropContainerToThePlayer(std::string playFabId) {
    const std::map<std::string, std::string> parameter{{"DropContainerPlayFabId", playFabId}};
    const auto result = co_await _backend.ExecuteCloudFunction("GrantPlayerDropContainer", ToJsonText(parameter));
    if (!result) co_return std::unexpected(QDError(result.error()));
    // The call itself went through, but the function reported an error; its logs go along to
    // explain it.
    if (result->Error) co_return std::unexpected(QDError(*result->Error, result->Logs));
    co_return {};
}

Task<std::expected<void, QDError>> DebugService::GrantLockedDropContainerToThePlayer(DropRevealType revealType,
                                                                                     CardType) {
    switch (revealType) {
    case DropRevealType::StandardPack: return GrantLockedDropContainerToThePlayer("Talent_T1_Match_R1_DropContainer");
    case DropRevealType::PremiumPack: return GrantLockedDropContainerToThePlayer("Talent_T1_Match_R2_DropContainer");
    // This overload is not a coroutine, so the exception leaves the call itself rather than the
    // awaited task.
    default: throw std::invalid_argument("No container can be granted for " + ToString(revealType));
    }
}

} // namespace qd
