#pragma once

namespace qd {

class Container;

/// For the root context: the bug reporter, the debug panel and the unload hooks outlive every scene.
void InstallDiagnostics(Container& root);

/// The start-up steps, analytics and languages.
void InstallStartUp(Container& boot);
void InstallCoreNavigation(Container& boot);
void InstallChat(Container& boot);

} // namespace qd
