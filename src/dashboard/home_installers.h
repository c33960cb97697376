#pragma once

namespace qd {

class Container;

/// The reminders, which live for the whole run.
void InstallNotifications(Container& boot);
/// The home page with its pack detail, game entry and the level bar.
void InstallHomePage(Container& dashboard);
void InstallLevelUpPage(Container& dashboard);
/// Bound with the dashboard rather than for the whole run: a prompt earned during a match would be asked of a
/// dashboard that is not there to show it, and never asked again.
void InstallNotificationPrompt(Container& dashboard);
void InstallDropRevealPage(Container& scene);

} // namespace qd
