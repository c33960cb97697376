#pragma once

#include "app/debug/debug_panel.h"
#include "platform/engine/presenter.h"

namespace qd {

/// An option's row is `{name, value}`, and its kind that of the option; a row of the kind "Category" heads each group.
class DebugPanelPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, shown)
    QD_ROWS(options)
    QD_ROWS(information)
    QD_ROWS(messages)

public:
    Q_INVOKABLE void press(int row, int direction);
    Q_INVOKABLE void close();

private:
    void OnCreate() override;
    void Refresh();
    void AddMessage(LogType type, const std::string& message);

    Inject<DebugPanel> _panel{this};
    /// By row; empty for a heading.
    std::vector<DebugOptionPtr> _listedOptions;
};

} // namespace qd
