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
    /// Takes the name of a `MyCardsTab`.
    Q_INVOKABLE void showTab(const QString& tab);
    Q_INVOKABLE void nextFilter();

Q_SIGNALS:
    void showRow(int index);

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
    /// A reload goes back to the top unless the player asked for it.
    bool _keepPosition = false;
};

} // namespace qd
