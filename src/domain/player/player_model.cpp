/*
 * Before sign-in, while the id is empty, the name is a fixed placeholder.
 */
#include "domain/player/player_model.h"

#include "foundation/text/formatting.h"

namespace qd {

std::string PlayerModel::GetPlayerName() const {
    return PlayerId.Value().empty() ? "PLAYER" : PlayerNameUtils::GetDisplayName(PlayerId.Value(), DisplayName.Value());
}

} // namespace qd
