#pragma once

#include <algorithm>
#include <vector>

#include "platform/runtime/command.h"

namespace qd {

/// An ordered list that announces its changes. A new subscriber is not told of what is already there.
template <class T>
class Collection {
public:
    const std::vector<T>& Items() const { return _items; }
    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

    void Add(T item) {
        _items.push_back(item);
        _added.Execute(std::move(item));
        _changed.Execute();
    }

    /// Removes the first equal item; false when there is none.
    bool Remove(T item) {
        const auto found = std::ranges::find(_items, item);
        if (found == _items.end()) return false;
        _items.erase(found);
        _removed.Execute(std::move(item));
        _changed.Execute();
        return true;
    }

    void Clear() {
        _items.clear();
        _changed.Execute();
    }

    Observable<T> Added() const { return _added; }
    Observable<T> Removed() const { return _removed; }
    /// After any change, clearing included.
    Observable<Unit> Changed() const { return _changed; }

private:
    std::vector<T> _items;
    Command<T> _added;
    Command<T> _removed;
    Command<> _changed;
};

} // namespace qd
