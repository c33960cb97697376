#pragma once

namespace qd {

class Container;

/// Trusted time, `RemoteConfigModel` and the common UI. Needs an `INetworkTime`.
void InstallFoundation(Container& boot);

/// What views rely on, and `FoundationOverlays` shows: preferences, sound, toasts, dialogs, the close chain, the
/// overlays, `GeneralPopupModel` and the guide's targets. Needs only the root context.
void InstallCommonUi(Container& boot);

} // namespace qd
