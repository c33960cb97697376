#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace qd {

/// While it lives, web addresses are noted in place of being opened.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder() {
        for (const char* scheme : Schemes) QDesktopServices::setUrlHandler(scheme, this, "Record");
    }

    ~UrlRecorder() override {
        for (const char* scheme : Schemes) QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_SLOT void Record(const QUrl& url) { Urls.push_back(url.toString().toStdString()); }

    std::vector<std::string> Urls;

private:
    static constexpr std::array Schemes{"http", "https"};
};

} // namespace qd
