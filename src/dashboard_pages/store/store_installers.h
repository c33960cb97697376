/*
 * Declares the functions that fill a scene's container with its bindings.
 */
#pragma once

namespace qd {

class Container;

void InstallStoreScene(Container& scene);
void InstallPurchaseCompleteScene(Container& scene);

} // namespace qd
