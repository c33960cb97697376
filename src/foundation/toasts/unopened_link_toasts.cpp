#include "foundation/toasts/unopened_link_toasts.h"

#include <fmt/format.h>

#include "foundation/text/localization.h"
#include "foundation/toasts/toast_message_service.h"
#include "platform/engine/application.h"

namespace qd {
namespace {

// Long enough to copy an address by hand.
constexpr float ToastSeconds = 8;

} // namespace

void UnopenedLinkToasts::Initialize() {
    _application.UrlNotOpened.Subscribe(*this, [this](const std::string& url) {
        _application.CopyToClipboard(url);
        _toasts.ShowNew(fmt::format(fmt::runtime(Localization::GetTranslation("link/notOpened")), url), ToastSeconds);
    });
}

} // namespace qd
