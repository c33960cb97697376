#pragma once

#include "foundation/time/time_provider.h"
#include "platform/engine/presenter.h"
#include "services/ads/ads_model.h"

namespace qd {

/// One showing of a product. Products change in place, so each showing is a new one, which a view can tell apart.
struct StoreProductCellModel {
    StoreProductPtr StoreProduct;
    qd::AdButtonState AdButtonState = AdButtonState::AdAvailable;
};

using StoreProductCellModelPtr = std::shared_ptr<const StoreProductCellModel>;

/// For a countdown: empty when there is no date.
QVariant ToEndTime(const std::optional<DateTime>& date);

/// Everything that a cell or the detail shows of a product that is no card.
class StoreProductPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A `StoreProductCellModelPtr`.
    QD_INPUT(QVariant, cell)
    QD_OUTPUT(QString, productId)
    /// These three are names of the enumerations in `ProductDisplay`.
    QD_OUTPUT(QString, kind)
    QD_OUTPUT(QString, gradient)
    QD_OUTPUT(QString, priceButton)
    QD_OUTPUT(QString, priceText)
    QD_OUTPUT(QString, adState)
    QD_OUTPUT(bool, tappable)
    QD_OUTPUT(QString, title)
    QD_OUTPUT(QString, label)
    QD_OUTPUT(QString, image)
    QD_OUTPUT(QString, smallImage)
    QD_OUTPUT(QVariant, expiresAt)
    /// Whether a cell counts down to `expiresAt`, as the cell is drawn.
    QD_OUTPUT(bool, expiryShown)
    QD_OUTPUT(QVariant, rechargedAt)
    /// For a `ContentItemsList`.
    QD_OUTPUT(QVariant, content)
    /// The same as `{icon, color, value}` for each item.
    QD_OUTPUT(QVariantList, lines)
    QD_OUTPUT(bool, displayContentOnCell)
    QD_OUTPUT(int, tier)
    QD_OUTPUT(QString, valueMultiplier)
    QD_OUTPUT(QString, priceBeforeDiscount)

private:
    void OnCreate() override;
    void Configure(const QVariant& value);
    void ConfigureBundle(const GenericStoreProduct& product);

    Inject<ITimeProvider> _time{this};
};

} // namespace qd
