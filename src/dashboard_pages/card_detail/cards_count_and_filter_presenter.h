#pragma once

#include <functional>

#include "domain/cards/cards_sorter.h"
#include "platform/engine/presenter.h"

namespace qd {

/// The sort button's two ways: by level and by rarity. `Default` goes to `Level`.
CardsFilter TwoWayFilterAfter(CardsFilter filter);
/// Written as it is, in any language.
std::string TwoWayFilterButtonText(CardsFilter filter);

/// A count of cards, current and total, beside a button that sorts them by rarity or by level.
class CardsCountAndFilterPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, currentCount)
    QD_OUTPUT(QString, totalCount)
    QD_OUTPUT(QString, buttonText)

public:
    CardsCountAndFilterPresenter();

    void ConfigureText(int current, int total);
    void ConfigureAction(std::function<void(CardsFilter)> sortingChanged);
    /// The button's action.
    Q_INVOKABLE void updateFilter();
    CardsFilter Filter() const { return _filter; }

private:
    void ConfigureButtonText();

    std::function<void(CardsFilter)> _sortingChanged;
    CardsFilter _filter = CardsFilter::Rarity;
};

} // namespace qd
