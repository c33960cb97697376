#pragma once

#include "platform/runtime/collection.h"
#include "platform/runtime/property.h"

namespace qd {

struct DebugOption {
    enum class Kind { Action, Value, Switch, Number };

    Kind Type;
    std::string Category;
    std::string Name;
    /// Read each time the option is shown; an action has none.
    std::function<std::string()> Read;
    /// A press: +1, or -1 for a number's minus button. A read-only value has none.
    std::function<void(int direction)> Press;
};

using DebugOptionPtr = std::shared_ptr<const DebugOption>;

/// The developers' in-game panel. An entry is listed for as long as the owner that added it lives. Until the panel
/// is enabled, which never happens in production, adding does nothing.
class DebugPanel {
public:
    void Enable() { _isEnabled = true; }
    bool IsEnabled() const { return _isEnabled; }

    void AddAction(Owner& owner, std::string category, std::string name, Action action);
    void AddValue(Owner& owner, std::string category, std::string name, std::function<std::string()> read);
    void AddSwitch(Owner& owner, std::string category, std::string name, bool& value);
    void AddSwitch(Owner& owner, std::string category, std::string name, Property<bool>& value);
    void AddNumber(Owner& owner, std::string category, std::string name, int& value, int step = 1);
    /// A value on the information tab.
    void AddInformation(Owner& owner, std::string category, std::string name, std::function<std::string()> read);

    const Collection<DebugOptionPtr>& Options() const { return _options; }
    const Collection<DebugOptionPtr>& Information() const { return _information; }

    Property<bool> Visible;

private:
    void Add(Owner& owner, Collection<DebugOptionPtr>& list, DebugOption option);

    bool _isEnabled = false;
    Collection<DebugOptionPtr> _options;
    Collection<DebugOptionPtr> _information;
};

} // namespace qd
