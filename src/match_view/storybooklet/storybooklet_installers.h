#pragma once

namespace qd {

class Container;

/// For the boot scene: the debug panel's way into the catalogue. Production has no debug panel.
void InstallStorybookletLauncher(Container& boot);
/// The "Storybooklet" scene, which shows single components with sample data.
void InstallStorybooklet(Container& scene);

} // namespace qd
