/*
 * Flattens the store's sections into one list of rows for QML and passes taps back to the model.
 * New sections replace all rows and their offsets between two signals, and then a waiting scroll
 * request is served. The card cell and the popup text have small presenters of their own, which
 * copy model values into outputs.
 */
#include "dashboard_pages/store/store_page_presenters.h"

#include "dashboard_pages/products/product_display.h"
#include "dashboard_pages/products/store_product_presenter.h"
#include "dashboard_pages/store/store_rows.h"
#include "domain/cards/game_card_model.h"

namespace qd {
namespace {

// Writes the height into the fields, replacing any given there. TopsOf reads it back, so a row
// built without this function would count as having no height.
Row MakeRow(const QString& kind, int height, QVariantMap fields = {}) {
    fields["height"] = height;
    return {fields, kind};
}

Row HeaderRow(const StoreCategoryConfig& config) {
    return MakeRow("header", 50,
                   {{"category", ToView<QString>(config.StoreCategory)},
                    {"title", ToView<QString>(config.TitleKey)},
                    {"subtitle", ToView<QString>(config.SubTitleKey)},
                    {"alignment", int(config.TextAlignment)}});
}

// Running sum of the heights, with one more entry than there are rows. Heights 50, 55 and 210 give
// 0, 50, 105 and 315; no rows give a single 0.
QList<int> TopsOf(const std::vector<Row>& rows) {
    QList<int> tops{0};
    for (const Row& row : rows) tops.append(tops.last() + row.Item.toMap().value("height").toInt());
    return tops;
}

// Rounds down to the day and adds one, so 23:59 gives the midnight a minute later, while midnight
// itself gives the following one.
DateTime NextMidnight(DateTime now) {
    return std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
}

} // namespace

void StorePagePresenter::Initialize() {
    // By then the list has its size.
    AfterFrames(*this, 2, [this] { SetupBindings(); });
}

void StorePagePresenter::SetupBindings() {
    _model->StoreSections.Subscribe(*this, &StorePagePresenter::ProcessStoreSections);
    _currenciesBar->QueuedStoreCategoryScroll.Subscribe(*this, &StorePagePresenter::ScrollToQueuedCategory);
}

void StorePagePresenter::storeProductClicked(const QVariant& cell) {
    Handle([&] {
        // A variant that holds no cell model yields a null pointer, and the tap is ignored.
        if (const auto model = cell.value<StoreProductCellModelPtr>())
            _model->OnStoreProductClicked.Execute(model->StoreProduct);
    });
}

void StorePagePresenter::storeProductCountdownFinished() {
    Handle([this] { _model->OnStoreProductCountdownFinished.Execute(); });
}

void StorePagePresenter::ProcessStoreSections(const std::vector<StoreSection>& sections) {
    Q_EMIT reloading();
    _rows.Set(CreateScrollerData(sections));
    // Worked out before reloaded is emitted, so its listeners find offsets that match the new
    // rows.
    _rowTops = TopsOf(_rows.Rows());
    Q_EMIT reloaded();
    // A category queued while there were no rows is still waiting and can be served now.
    ScrollToQueuedCategory();
}

std::vector<Row> StorePagePresenter::CreateScrollerData(const std::vector<StoreSection>& sections) const {
    std::vector<Row> data;
    for (const auto& [config, products] : sections) {
        data.push_back(HeaderRow(config));
        // The extra rows for energy and cards come between the header and the products, so they
        // shift the offsets of everything below.
        if (config.StoreCategory == StoreCategory::Energy) data.push_back(MakeRow("energy", 55));
        if (config.StoreCategory == StoreCategory::Cards)
            data.push_back(MakeRow("expiration", 35, {{"expiresAt", ToEndTime(NextMidnight(_time->UtcNow()))}}));
        for (const StoreProducts& row : PackIntoRows(products)) data.push_back(CreateProductsRow(row));
    }
    return data;
}

Row StorePagePresenter::CreateProductsRow(const StoreProducts& products) const {
    QVariantList cells;
    for (const StoreProductPtr& product : products) {
        // The cell keeps the ad state of this moment. A later change shows up only once the rows
        // are built again.
        const auto model = std::make_shared<const StoreProductCellModel>(product, _model->AdButtonState.Value());
        cells.append(QVariantMap{{"model", QVariant::fromValue(model)},
                                 {"width", ToView<QString>(product->Width)},
                                 {"isCard", std::dynamic_pointer_cast<StoreCard>(product) != nullptr}});
    }
    // front() needs a product in the row, and PackIntoRows puts one into each row it opens. A wide
    // product fills its row alone, so looking at the first is enough to choose the height.
    return MakeRow("products", products.front()->Width == StoreProductWidth::Wide ? 270 : 210, {{"cells", cells}});
}

void StorePagePresenter::ScrollToQueuedCategory() {
    const auto category = _currenciesBar->QueuedStoreCategoryScroll.Value();
    const std::vector<Row>& data = _rows.Rows();
    // Returns without clearing the request, so that it survives until rows arrive.
    if (!category || data.empty()) return;
    const auto header = std::ranges::find(data, ToView<QString>(*category),
                                          [](const Row& row) { return row.Item.toMap().value("category").toString(); });
    // A category without a header on the page scrolls to the top.
    Q_EMIT scrollRequested(header == data.end() ? 0 : static_cast<int>(header - data.begin()));
    // Cleared so that the next reload does not scroll again. This property's subscription leads
    // back here, where the check for an empty category ends the nested call.
    _currenciesBar->QueuedStoreCategoryScroll.Set(std::nullopt);
}

void StoreCardCellPresenter::OnCreate() {
    _cell.Subscribe(*this, &StoreCardCellPresenter::Configure);
}

void StoreCardCellPresenter::Configure(const QVariant& value) {
    const auto model = value.value<StoreProductCellModelPtr>();
    const auto offer = model ? std::dynamic_pointer_cast<StoreCard>(model->StoreProduct) : nullptr;
    // An empty cell or a product that is not a card leaves the previous outputs standing.
    if (!offer) return;
    const GameCard& gameCard = *offer->GameCard;
    _card = GameCardModelCreator::CreateFromGameCard(gameCard, gameCard.LastName(), offer->TierIsLocked, true, true);
    // A negative quantity is shown as 0.
    _copiesLeft = std::max(offer->AvailableQuantity, 0);
    _locked = offer->TierIsLocked;
    _priceText = ProductDisplay::CellPriceText(offer->PurchasePrice);
}

void PopupTextPresenter::OnCreate() {
    // Bound before the subscription, so the text is in place when shown is emitted.
    Bind(_text, _model->PopupText);
    _model->ShowPopup.Subscribe(*this, [this] { Q_EMIT shown(); });
}

} // namespace qd
