#pragma once

#include "domain/cards/card_attributes.h"
#include "domain/containers/drop_container.h"
#include "foundation/errors/qd_error.h"
#include "platform/services/hosted/hosted_backend.h"

namespace qd {

/// Grants for the developer tools. A production backend refuses them.
class DebugService : public Owner {
public:
    explicit DebugService(IHostedBackend& backend) : _backend(backend) {}

    Task<std::expected<void, QDError>> GrantLockedDropContainerToThePlayer(std::string playFabId);
    /// Throws for anything but a standard or a premium pack; the card type does not change the container.
    Task<std::expected<void, QDError>> GrantLockedDropContainerToThePlayer(DropRevealType revealType,
                                                                           CardType cardType);

private:
    IHostedBackend& _backend;
};

} // namespace qd
