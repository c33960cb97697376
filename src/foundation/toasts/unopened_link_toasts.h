#pragma once

#include "platform/runtime/owner.h"

namespace qd {

class Application;
class ToastMessageService;

/// Where no browser takes a link, the player is told so, with the address to type elsewhere.
class UnopenedLinkToasts : public Owner {
public:
    UnopenedLinkToasts(Application& application, ToastMessageService& toasts)
        : _application(application), _toasts(toasts) {}
    void Initialize();

private:
    Application& _application;
    ToastMessageService& _toasts;
};

} // namespace qd
