#pragma once

namespace qd {

class Container;

/// What lasts for the whole run: the player, the inventory, the teams, the store and the ads, with their models.
void InstallPlayerServices(Container& boot);

/// What starts at the first sign-in: private offers, drop containers, the feedback popup and the campaign.
void InstallAuthorisedUserServices(Container& scene);

} // namespace qd
