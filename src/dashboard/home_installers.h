#pragma once

namespace qd {

class Container;

/// The reminders, which live for the whole run.
void InstallNotifications(Container& boot);
/// The home page with its packs, the level-up page, ad rewards, settings and profiles.
void InstallHome(Container& dashboard);
void InstallDropRevealPage(Container& scene);

} // namespace qd
