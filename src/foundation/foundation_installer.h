#pragma once

namespace qd {

class Container;

/// The preferences stored on the device.
void InstallPersistence(Container& boot);

/// The loading overlay and the close chain.
void InstallCommonUiComponents(Container& boot);

/// The rest of what views rely on, and `FoundationOverlays` shows: sound, toasts, dialogs, the transition overlay,
/// `GeneralPopupModel` and the guide's targets. With the two above, needs only the root context.
void InstallCommonUi(Container& boot);

} // namespace qd
