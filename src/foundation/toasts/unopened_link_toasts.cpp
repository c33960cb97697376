/*
 * On each link that could not be opened, copies its address to the clipboard and shows a toast
 * with it.
 */
#include "foundation/toasts/unopened_link_toasts.h"

#include <fmt/format.h>

#include "foundation/text/localization.h"
#include "foundation/toasts/toast_message_service.h"
#include "platform/engine/application.h"

namespace qd {

void UnopenedLinkToasts::Initialize() {
    _application.UrlNotOpened.Subscribe(*this, [this](const std::string& url) {
        _application.CopyToClipboard(url);
        // The format is a translation, known only at run time, so fmt cannot check it while
        // compiling.
        _toasts.ShowNew(fmt::format(fmt::runtime(Localization::GetTranslation("link/notOpened")), url));
    });
}

} // namespace qd
