/*
 * Lays the card collection out as list rows: three header rows, then the tiles of the active tab,
 * four to a row. Changes of tab, filter or tiles meet in Reload, which rebuilds the rows and then
 * settles the scroll position. A guide can ask for a tile by id, and ShowGuideTarget turns that id
 * into a row index using the tiles of the last reload.
 */
#include "dashboard_pages/my_cards/my_cards_page_presenter.h"

namespace qd {
namespace {

constexpr int TilesPerRow = 4;
constexpr int TypeSwitchRow = 1;
// The grid starts after the three header rows that Reload puts first; a header added or removed
// there must change this number too.
constexpr int FirstGridRow = 3;

// Cycles from Default to Level to Rarity and back to Default.
CardsFilter FilterAfter(CardsFilter filter) {
    if (filter == CardsFilter::Default) return CardsFilter::Level;
    return filter == CardsFilter::Level ? CardsFilter::Rarity : CardsFilter::Default;
}

// The end is capped at the tile count, so the last row may be short: ten tiles make rows of 4, 4
// and 2.
Row GridRow(const std::vector<GameCardModelPtr>& tiles, std::size_t first) {
    QVariantList cells;
    for (std::size_t index = first; index < std::min(first + TilesPerRow, tiles.size()); ++index)
        cells.append(QVariantMap{{"card", QVariant::fromValue(tiles[index])},
                                 {"guideId", QString::fromStdString(tiles[index]->PlayFabId)}});
    return {cells, "cards"};
}

} // namespace

void MyCardsPagePresenter::Initialize() {
    // First() lets the observers be set up once, when the page is first active, and not again at
    // each return.
    _model->Active.WhereTrue().First().Subscribe(*this, &MyCardsPagePresenter::ObserveCards);
}

void MyCardsPagePresenter::ObserveCards() {
    // One filter change touches the filter and both tile lists; the debounce turns these into a
    // single reload.
    CombineLatest(_model->ActiveTab, _model->ActiveFilter, _model->StrikerGameCardModels, _model->KeeperGameCardModels)
        .Debounce(100ms)
        .Subscribe(*this, &MyCardsPagePresenter::Reload);
    _model->GuideTargetInView.Subscribe(*this, &MyCardsPagePresenter::ShowGuideTarget);
}

void MyCardsPagePresenter::Reload() {
    const MyCardsTab tab = _model->ActiveTab.Value();
    _tiles = (tab == MyCardsTab::Keepers ? _model->KeeperGameCardModels : _model->StrikerGameCardModels).Value();
    const QVariantMap counts{{"owned", int(std::ranges::count_if(_tiles, &GameCardModel::Owned))},
                             {"total", int(_tiles.size())},
                             {"filter", ToView<QString>(_model->ActiveFilter.Value())}};
    std::vector<Row> rows{{{}, "lineUp"}, {ToView<QString>(tab), "typeSwitch"}, {counts, "filterSwitch"}};
    for (std::size_t first = 0; first < _tiles.size(); first += TilesPerRow) rows.push_back(GridRow(_tiles, first));
    _rows.Set(std::move(rows));

    // The saved position is taken and cleared at once, so it serves one reload and a later
    // inventory change does not reuse it.
    const std::optional<qreal> saved = std::exchange(_savedScrollPosition, std::nullopt);
    // The list stays by the tile that a guide points at.
    if (saved || _model->GuideTargetInView.Value().empty()) Q_EMIT scrollTo(saved.value_or(0));
    ShowGuideTarget();
}

// The list makes only the rows on screen: a guide that waited for a tile further down would wait in vain and fail.
void MyCardsPagePresenter::ShowGuideTarget() {
    const std::string& id = _model->GuideTargetInView.Value();
    if (id.empty() || _rows.Rows().empty()) return;
    const auto tile = std::ranges::find(_tiles, id, &GameCardModel::PlayFabId);
    // The tile at index 9 is in row 3 + 9 / 4 = 5. An id missing from this tab shows the tab
    // switch instead.
    Q_EMIT showRow(tile == _tiles.end() ? TypeSwitchRow : FirstGridRow + int(tile - _tiles.begin()) / TilesPerRow);
}

void MyCardsPagePresenter::showTab(const QString& tab, qreal scrollPosition) {
    Handle([&] {
        // Saved before the tab changes, so that it is there when the resulting reload runs.
        _savedScrollPosition = scrollPosition;
        _model->ActiveTab.Set(ParseEnum<MyCardsTab>(tab.toStdString()).value());
    });
}

void MyCardsPagePresenter::nextFilter(qreal scrollPosition) {
    Handle([&] {
        _savedScrollPosition = scrollPosition;
        // The controller sets the filter and sorts; the next filter is derived from the one now
        // active.
        _model->FilterUpdateRequested.Execute(FilterAfter(_model->ActiveFilter.Value()));
    });
}

} // namespace qd
