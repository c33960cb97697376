/*
 * Declares the QML presenters of the store page, of a card cell in it and of the short popup text.
 * The page presenter rebuilds its rows from the model's sections and reports scrolling by signal.
 * The card cell receives its model as an input from QML, whereas the other two have theirs
 * injected.
 */
#pragma once

#include "dashboard/bars/currencies_bar_model.h"
#include "dashboard_pages/store/store_page_model.h"
#include "foundation/presenters/ui_presenters.h"
#include "foundation/time/time_provider.h"

namespace qd {

class StorePagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    /// Of the kinds "header", "energy", "expiration" and "products"; each has a `height`.
    QD_ROWS(rows)
    /// Where each row begins, and last where the list ends.
    QD_OUTPUT(QList<int>, rowTops)

public:
    /// Takes a `StoreProductCellModelPtr`.
    Q_INVOKABLE void storeProductClicked(const QVariant& cell);
    Q_INVOKABLE void storeProductCountdownFinished();

Q_SIGNALS:
    /// Before and after the rows are replaced.
    void reloading();
    void reloaded();
    // `row` is an index from 0 into the rows and not an offset; rowTops gives the matching offset.
    void scrollRequested(int row);

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "Store"; }
    void Initialize() override;
    void Close() override { _model->CloseCommand.Execute(); }
    // Runs two frames after Initialize, so the page has no rows before then.
    void SetupBindings();
    void ProcessStoreSections(const std::vector<StoreSection>& sections);
    std::vector<Row> CreateScrollerData(const std::vector<StoreSection>& sections) const;
    Row CreateProductsRow(const StoreProducts& products) const;
    // Called both when a category is queued and when the rows change, so whichever comes second
    // triggers the scroll.
    void ScrollToQueuedCategory();

    Inject<StorePageModel> _model{this};
    Inject<PlayerCurrenciesBarModel> _currenciesBar{this};
    // Supplies the UTC time from which the end of the card offers is reckoned.
    Inject<ITimeProvider> _time{this};
};

class StoreCardCellPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A `StoreProductCellModelPtr`.
    QD_INPUT(QVariant, cell)
    QD_OUTPUT(QVariant, card)
    QD_OUTPUT(int, copiesLeft)
    QD_OUTPUT(bool, locked)
    QD_OUTPUT(QString, priceText)

private:
    void OnCreate() override;
    // Runs when the input changes, so one presenter can show several cards in turn.
    void Configure(const QVariant& value);
};

class PopupTextPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, text)

Q_SIGNALS:
    // Carries no text itself; the words are in the `text` output.
    void shown();

private:
    void OnCreate() override;

    Inject<PopupTextModel> _model{this};
};

} // namespace qd
