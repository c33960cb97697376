/*
 * Turns each kind of entry into one record of closures, one that reads the text to show and one
 * that handles a press. Every adder ends in the same private step, which files the record in a
 * list and ties its stay there to an owner. Information has a list of its own; the other kinds
 * share one.
 */
#include "app/debug/debug_panel.h"

namespace qd {
namespace {

using Kind = DebugOption::Kind;

std::string OnOrOff(bool value) {
    return value ? "On" : "Off";
}

} // namespace

void DebugPanel::AddAction(Owner& owner, std::string category, std::string name, Action action) {
    Add(owner, _options, {Kind::Action, std::move(category), std::move(name), {}, [action](int) { action(); }});
}

void DebugPanel::AddValue(Owner& owner, std::string category, std::string name, std::function<std::string()> read) {
    Add(owner, _options, {Kind::Value, std::move(category), std::move(name), std::move(read)});
}

// Both closures refer to the caller's variable, so it must live at least as long as the entry is
// listed.
void DebugPanel::AddSwitch(Owner& owner, std::string category, std::string name, bool& value) {
    Add(owner, _options,
        {Kind::Switch, std::move(category), std::move(name), [&value] { return OnOrOff(value); },
         [&value](int) { value = !value; }});
}

void DebugPanel::AddSwitch(Owner& owner, std::string category, std::string name, Property<bool>& value) {
    Add(owner, _options,
        {Kind::Switch, std::move(category), std::move(name), [&value] { return OnOrOff(value.Value()); },
         [&value](int) { value.Set(!value.Value()); }});
}

void DebugPanel::AddNumber(Owner& owner, std::string category, std::string name, int& value, int step) {
    Add(owner, _options,
        {Kind::Number, std::move(category), std::move(name), [&value] { return std::to_string(value); },
         [&value, step](int direction) { value += direction * step; }});
}

void DebugPanel::AddInformation(Owner& owner, std::string category, std::string name,
                                std::function<std::string()> read) {
    Add(owner, _information, {Kind::Value, std::move(category), std::move(name), std::move(read)});
}

void DebugPanel::Add(Owner& owner, Collection<DebugOptionPtr>& list, DebugOption option) {
    // An entry offered too early is not kept for later, so Enable has to come before the adders.
    if (!_isEnabled) return;
    const auto entry = std::make_shared<const DebugOption>(std::move(option));
    list.Add(entry);
    // The handler keeps a reference to the list, so the panel must outlive the owners that add to
    // it.
    owner.OnRelease([&list, entry] { list.Remove(entry); });
}

} // namespace qd
