#include "platform/engine/application.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "platform/services/web/posted.h"

namespace qd {

Application::Application(std::filesystem::path profileFolder)
    : _profileFolder(std::filesystem::absolute(profileFolder)) {
    if (std::filesystem::create_directories(_profileFolder))
        std::filesystem::permissions(_profileFolder, std::filesystem::perms::owner_all);
}

void Application::Quit() {
    if (std::exchange(_isQuitting, true)) return;
    Quitting.Execute();
    QCoreApplication::quit();
}

void Application::OpenUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

Task<AdvertisingIdentifier> Application::RequestAdvertisingIdentifier() const {
    return Posted(AdvertisingIdentifier{.Error = "This platform has no advertising identifier"});
}

void Application::CopyToClipboard(const std::string& text) const {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace qd
