#pragma once

#include "platform/runtime/property.h"

namespace qd {

class Container;

/// Whether any screen covers the dashboard's pages, where the guides point.
class OnTopComponentObserver : public Owner {
public:
    explicit OnTopComponentObserver(Container& dashboard) : _dashboard(dashboard) {}

    Property<bool> OnTopComponentIsVisible;

    void Initialize();
    /// Done at once when nothing covers the pages, else once nothing has for three seconds.
    Task<> WaitForClearScreen();

private:
    Container& _dashboard;
};

} // namespace qd
