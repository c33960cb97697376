/*
 * Keeps a catalogue of named entries and moves the view from one to another. Defining an entry
 * wraps its activate and deactivate steps so that they also set this object's screen mask and
 * full-screen panel flag. Choosing an entry runs the old one's deactivate step, then the new one's
 * reset and activate steps, and frame updates go to the chosen entry alone. An entry's steps share
 * one property map, which the free functions at the end read and fill.
 */
#include "match_view/storybooklet/storybooklet_ui.h"

#include <algorithm>
#include <stdexcept>

namespace qd {

// The entries live in a vector, so a new definition may move them: a pointer from
// GetComponentDefinition holds only until the next call here. The wrapped steps capture `this`, so
// the object must stay at one address.
void StorybookletUI::DefineComponent(const std::string& componentKey, Action resetAction,
                                     Action drawEditablePropertiesAction, Action onUpdateAction, Action activateAction,
                                     Action deactivateAction, int maskIndex, bool fullScreenPropertiesPanel) {
    if (GetComponentDefinition(componentKey))
        throw std::logic_error("Component '" + componentKey + "' already defined");
    StorybookletComponentDefinition definition{
        .DrawEditablePropertiesAction = std::move(drawEditablePropertiesAction),
        .ResetAction = std::move(resetAction),
        .OnUpdateAction = std::move(onUpdateAction),
        .ActivateAction =
            [this, activate = std::move(activateAction), maskIndex,
             fullScreenPropertiesPanel](EditableProperties& props) {
                ToggleScreenMask(maskIndex);
                _isFullScreenPropertiesPanel = fullScreenPropertiesPanel;
                // Runs after the mask is set, so the entry's own step can still change it.
                if (activate) activate(props);
            },
        .DeactivateAction =
            [this, deactivate = std::move(deactivateAction)](EditableProperties& props) {
                if (deactivate) deactivate(props);
                _isFullScreenPropertiesPanel = false;
            },
    };
    _componentKeysAndDefinitions.emplace_back(componentKey, std::move(definition));
    _componentKeysAndDefinitions.back().second.InvokeResetAction();
}

void StorybookletUI::Choose(const std::string& componentKey) {
    StorybookletComponentDefinition* chosen = GetComponentDefinition(componentKey);
    // Choosing the entry already under view does not reset it, and an unknown key leaves the old
    // one running.
    if (!chosen || _currentComponentKey == componentKey) return;
    if (_currentComponentKey) GetComponentDefinition(*_currentComponentKey)->InvokeDeactivateAction();
    _currentComponentKey = componentKey;
    chosen->InvokeResetAction();
    chosen->InvokeActivateAction();
}

void StorybookletUI::Update() {
    if (_currentComponentKey) GetComponentDefinition(*_currentComponentKey)->InvokeOnUpdateAction();
}

StorybookletComponentDefinition* StorybookletUI::GetComponentDefinition(const std::string& componentKey) {
    const auto entry = std::ranges::find(_componentKeysAndDefinitions, componentKey,
                                         &std::pair<std::string, StorybookletComponentDefinition>::first);
    return entry == _componentKeysAndDefinitions.end() ? nullptr : &entry->second;
}

std::vector<std::string> StorybookletUI::ComponentKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, definition] : _componentKeysAndDefinitions) keys.push_back(key);
    return keys;
}

QVariant DrawDefaultValue(const EditableProperties& props, const std::string& key) {
    const auto value = props.find(key);
    if (value == props.end()) throw std::logic_error("Property key '" + key + " not found'");
    return value->second;
}

// A value already present wins: with 3 under the key, a default of 5 returns 3.
QVariant GetValueOrDefault(EditableProperties& props, const std::string& key, const QVariant& defaultValue) {
    return props.try_emplace(key, defaultValue).first->second;
}

} // namespace qd
