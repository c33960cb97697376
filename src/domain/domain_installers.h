#pragma once

namespace qd {

class Container;

/// The catalogue and the card services, the next match's arguments and the looks of live events.
/// Needs `InventoryModel` and `OnLoanCardsModel`.
void InstallMatchEssentials(Container& boot);

/// The first fetch, and the records that last for the whole run, each with its fetcher.
void InstallRemoteConfig(Container& boot);

/// The gates of the catalog, the player's data, the teams and the ads.
void InstallPreconditions(Container& boot);

void InstallContentItems(Container& boot);

} // namespace qd
