/*
 * Keeps a cached copy in front of the preferences store: the first `Value()` fetches, and `Set`
 * compares with the cache before it writes through. The type picks the store's call at compile
 * time: strings and floats have their own, and the rest travel as ints, a bool as 0 or 1.
 */
#pragma once

#include <optional>

#include "platform/engine/preferences_repository.h"

namespace qd {

/// One value kept on the device: read once, and saved whenever it changes.
template <class T>
class Preference {
public:
    Preference(IPreferencesRepository& repository, std::string key, T defaultValue = {})
        : _repository(repository), _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}
    // A copy would have a cache of its own, which goes stale when the other one is set.
    Preference(const Preference&) = delete;

    const T& Value() const {
        if (!_value) _value = Read();
        return *_value;
    }

    void Set(T value) {
        // Even a first `Set` reads before it compares, so setting a value equal to the default on
        // a fresh device writes nothing.
        if (value == Value()) return;
        _value = std::move(value);
        Write(*_value);
    }

private:
    T Read() const {
        if constexpr (std::same_as<T, std::string>) return _repository.GetStringPreference(_key, _defaultValue);
        else if constexpr (std::same_as<T, float>) return _repository.GetFloatPreference(_key, _defaultValue);
        else return static_cast<T>(_repository.GetIntPreference(_key, _defaultValue));
    }

    void Write(const T& value) {
        if constexpr (std::same_as<T, std::string>) _repository.SetStringPreference(_key, value);
        else if constexpr (std::same_as<T, float>) _repository.SetFloatPreference(_key, value);
        else _repository.SetIntPreference(_key, value);
    }

    IPreferencesRepository& _repository;
    const std::string _key;
    const T _defaultValue;
    // Mutable so that the const `Value()` can fill it.
    mutable std::optional<T> _value;
};

using BooleanPreference = Preference<bool>;
using IntPreference = Preference<int>;
using FloatPreference = Preference<float>;
using StringPreference = Preference<std::string>;

} // namespace qd
