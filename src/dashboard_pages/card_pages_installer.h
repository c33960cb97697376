#pragma once

namespace qd {

class Container;

/// The my-cards page with its line-up, the card detail and the upgrade screen.
void InstallMyCardsPage(Container& dashboard);

} // namespace qd
