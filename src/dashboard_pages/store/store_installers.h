#pragma once

namespace qd {

class Container;

/// What buying needs all over the dashboard: the product detail, the private offer and the end of a purchase.
void InstallPurchasing(Container& dashboard);
void InstallStoreScene(Container& scene);
void InstallPurchaseCompleteScene(Container& scene);

} // namespace qd
