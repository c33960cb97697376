#pragma once

namespace qd {

class Container;

/// For the root context: the bug reporter, the debug panel and the unload hooks outlive every scene.
void InstallDiagnostics(Container& root);

/// The start-up model and its controller, which is started before everything else.
void InstallStartUp(Container& boot);
void InstallAnalytics(Container& boot);
void InstallLanguages(Container& boot);
void InstallCoreNavigation(Container& boot);
void InstallChat(Container& boot);

} // namespace qd
