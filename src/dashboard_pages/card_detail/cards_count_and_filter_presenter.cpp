/*
 * Turns two counts into text and flips a sort order between level and rarity, passing each new
 * order to a stored callback.
 */
#include "dashboard_pages/card_detail/cards_count_and_filter_presenter.h"

namespace qd {

CardsFilter TwoWayFilterAfter(CardsFilter filter) {
    return filter == CardsFilter::Level ? CardsFilter::Rarity : CardsFilter::Level;
}

std::string TwoWayFilterButtonText(CardsFilter filter) {
    return filter == CardsFilter::Level ? "LEVEL" : "RARITY";
}

CardsCountAndFilterPresenter::CardsCountAndFilterPresenter() {
    ConfigureButtonText();
}

void CardsCountAndFilterPresenter::ConfigureText(int current, int total) {
    _currentCount = QString::number(current);
    _totalCount = QString::number(total);
}

void CardsCountAndFilterPresenter::ConfigureAction(std::function<void(CardsFilter)> sortingChanged) {
    _sortingChanged = std::move(sortingChanged);
}

void CardsCountAndFilterPresenter::updateFilter() {
    Handle([this] {
        _filter = TwoWayFilterAfter(_filter);
        ConfigureButtonText();
        // Runs after the new order and its label are stored, so a callback that asks Filter() gets
        // the new order. Without a callback the button still flips.
        if (_sortingChanged) _sortingChanged(_filter);
    });
}

void CardsCountAndFilterPresenter::ConfigureButtonText() {
    _buttonText = QString::fromStdString(TwoWayFilterButtonText(_filter));
}

} // namespace qd
