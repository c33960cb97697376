#pragma once

namespace qd {

class Container;

/// The catalogue and the card services, the next match's arguments and configuration, and the looks of live events.
/// Needs `InventoryModel` and `OnLoanCardsModel`.
void InstallMatchEssentials(Container& boot);

/// The remote configuration, its first fetch, and the records that last for the whole run, each with its fetcher.
/// Needs `KeeperVideoUrlsModel` and `GameStartConfiguration`, whose fetchers are bound here.
void InstallRemoteConfig(Container& boot);

/// The gates of the catalog, the player's data, the teams and the ads.
void InstallPreconditions(Container& boot);

void InstallContentItems(Container& boot);

} // namespace qd
