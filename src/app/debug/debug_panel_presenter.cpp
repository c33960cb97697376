/*
 * Lays out the panel's entries as rows for the view and leads a press on a row back to the option
 * behind it. The rows are rebuilt when the panel is shown, when the list of options changes and
 * after a press. Console messages take a separate way, through the frame loop's mailbox, and are
 * collected even while the panel is hidden.
 */
#include "app/debug/debug_panel_presenter.h"

#include "platform/runtime/frame_loop.h"

namespace qd {
namespace {

constexpr int MaxMessages = 200;

/// Categories in the order of their first option, each after an empty entry.
std::vector<DebugOptionPtr> GroupByCategory(const std::vector<DebugOptionPtr>& options) {
    std::vector<DebugOptionPtr> grouped;
    std::set<std::string> seen;
    for (const DebugOptionPtr& first : options) {
        // Options a1, b1, a2 come out as empty, a1, a2, empty, b1. At a2 the category has been
        // seen, and a1 has already brought it along.
        if (!seen.insert(first->Category).second) continue;
        grouped.emplace_back();
        std::ranges::copy_if(options, std::back_inserter(grouped),
                             [&](const DebugOptionPtr& option) { return option->Category == first->Category; });
    }
    return grouped;
}

Row MakeRow(const std::string& kind, const std::string& name, const std::string& value) {
    return {QVariantMap{{"name", ToView<QString>(name)}, {"value", ToView<QString>(value)}}, ToView<QString>(kind)};
}

// Gives one row for each entry, so a row number is also an index into the grouped list. An empty
// entry must have an option after it, which GroupByCategory ensures.
std::vector<Row> RowsOf(const std::vector<DebugOptionPtr>& grouped) {
    std::vector<Row> rows;
    for (std::size_t index = 0; index < grouped.size(); ++index) {
        if (const DebugOptionPtr& option = grouped[index])
            rows.push_back(MakeRow(ToString(option->Type), option->Name, option->Read ? option->Read() : ""));
        else rows.push_back(MakeRow("Category", grouped[index + 1]->Category, ""));
    }
    return rows;
}

} // namespace

void DebugPanelPresenter::OnCreate() {
    Bind(_shown, _panel->Visible);
    _panel->Visible.Subscribe(*this, &DebugPanelPresenter::Refresh);
    _panel->Options().Changed().Subscribe(*this, &DebugPanelPresenter::Refresh);

    // Any thread may write to the console, also while a list is laid out.
    Console::Listen(*this, [post = FrameLoop::Current().Mailbox(), self = QPointer(this)](LogType type,
                                                                                          const std::string& message) {
        // The message is copied, as the reference may not outlast this call, and the presenter is
        // checked only when the post runs, since it may be gone by then.
        post([=] {
            if (self) self->AddMessage(type, message);
        });
    });
}

void DebugPanelPresenter::Refresh() {
    _listedOptions.clear();
    if (!_panel->Visible.Value()) return;
    _listedOptions = GroupByCategory(_panel->Options().Items());
    _options.Set(RowsOf(_listedOptions));
    _information.Set(RowsOf(GroupByCategory(_panel->Information().Items())));
}

void DebugPanelPresenter::AddMessage(LogType type, const std::string& message) {
    if (!_panel->IsEnabled()) return;
    if (_messages.rowCount() == MaxMessages) _messages.RemoveAt(0);
    _messages.Append({ToView<QString>(message), ToView<QString>(type)});
}

void DebugPanelPresenter::press(int row, int direction) {
    Handle([&] {
        // The copied pointer keeps the option alive while its handler runs, even if that hides the
        // panel and clears the list.
        if (const DebugOptionPtr option = _listedOptions.at(row); option && option->Press) option->Press(direction);
        // A plain variable behind a switch or number announces no change, so its text is read
        // again here.
        Refresh();
    });
}

void DebugPanelPresenter::close() {
    Handle([&] { _panel->Visible.Set(false); });
}

} // namespace qd
