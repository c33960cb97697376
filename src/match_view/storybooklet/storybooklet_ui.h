#pragma once

#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qd {

/// An entry's sample values, by key.
using EditableProperties = std::map<std::string, QVariant>;

/// One entry of the catalogue. Its view draws the properties; the steps here give and keep their values.
struct StorybookletComponentDefinition {
    using Action = std::function<void(EditableProperties&)>;

    Action DrawEditablePropertiesAction;
    Action ResetAction;
    Action OnUpdateAction;
    Action ActivateAction;
    Action DeactivateAction;
    EditableProperties Properties;

    void InvokeDrawEditablePropertiesAction() { Invoke(DrawEditablePropertiesAction); }
    void InvokeOnUpdateAction() { Invoke(OnUpdateAction); }
    void InvokeActivateAction() { Invoke(ActivateAction); }
    void InvokeDeactivateAction() { Invoke(DeactivateAction); }
    /// Starts the entry afresh: the values go, and the reset step gives them anew.
    void InvokeResetAction() {
        Properties.clear();
        Invoke(ResetAction);
    }

private:
    void Invoke(const Action& action) {
        if (action) action(Properties);
    }
};

/// The catalogue's list of entries and the one under view.
class StorybookletUI {
public:
    using Action = StorybookletComponentDefinition::Action;

    /// A key defined twice is a mistake in the catalogue's set-up, and throws.
    void DefineComponent(const std::string& componentKey, Action resetAction, Action drawEditablePropertiesAction,
                         Action onUpdateAction, Action activateAction, Action deactivateAction, int maskIndex,
                         bool fullScreenPropertiesPanel);
    /// Ends the entry under view and starts the chosen one afresh.
    void Choose(const std::string& componentKey);
    /// Every frame.
    void Update();
    void ToggleScreenMask(int maskIndex) { _screenMask = maskIndex; }

    StorybookletComponentDefinition* GetComponentDefinition(const std::string& componentKey);
    std::vector<std::string> ComponentKeys() const;
    const std::optional<std::string>& CurrentComponentKey() const { return _currentComponentKey; }
    int ScreenMask() const { return _screenMask; }
    bool IsFullScreenPropertiesPanel() const { return _isFullScreenPropertiesPanel; }

private:
    std::vector<std::pair<std::string, StorybookletComponentDefinition>> _componentKeysAndDefinitions;
    std::optional<std::string> _currentComponentKey;
    int _screenMask = 0;
    bool _isFullScreenPropertiesPanel = false;
};

/// The value to draw under the key; a missing key is a mistake in the entry's set-up, and throws.
QVariant DrawDefaultValue(const EditableProperties& props, const std::string& key);
/// The value under the key, or the default, which is then kept under it.
QVariant GetValueOrDefault(EditableProperties& props, const std::string& key, const QVariant& defaultValue);

} // namespace qd
