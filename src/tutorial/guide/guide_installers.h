#pragma once

namespace qd {

class Container;

/// For the boot scene: what takes requests and remembers the finished guides.
void InstallGuide(Container& boot);
void InstallGuideScene(Container& scene);
/// The three first-time guides.
void InstallDashboardGuideTriggers(Container& dashboard);

} // namespace qd
