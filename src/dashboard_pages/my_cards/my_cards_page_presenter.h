#pragma once

#include "dashboard/my_cards/my_cards_page_model.h"
#include "foundation/presenters/ui_presenters.h"

namespace qd {

class MyCardsPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    /// Of the kinds "lineUp", "typeSwitch", "filterSwitch" and "cards".
    QD_ROWS(rows)

public:
    /// Takes the name of a `MyCardsTab`. Both take the list's scroll position, from 0 at the top to 1 at the end, at
    /// which the next list is shown.
    Q_INVOKABLE void showTab(const QString& tab, qreal scrollPosition);
    Q_INVOKABLE void nextFilter(qreal scrollPosition);

Q_SIGNALS:
    void showRow(int index);
    /// The rows have been set; the list goes to this scroll position.
    void scrollTo(qreal position);

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "MyCards"; }
    void Close() override { _model->CloseCommand.Execute(); }
    void Initialize() override;

    void ObserveCards();
    void Reload();
    void ShowGuideTarget();

    Inject<MyCardsPageModel> _model{this};
    std::vector<GameCardModelPtr> _tiles;
    /// Saved by a change of tab or filter until the next reload, which goes back to the top without it.
    std::optional<qreal> _savedScrollPosition;
};

} // namespace qd
