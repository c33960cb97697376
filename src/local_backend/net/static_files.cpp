/*
 * Serves GET requests under two path prefixes from the asset folders. Any other request gives
 * nullopt, which leaves it to the caller, while a bad or missing file under those prefixes throws
 * NotFound.
 */
#include "local_backend/net/static_files.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

#include "local_backend/core/refusal.h"
#include "platform/runtime/assets.h"

namespace qd::server {
namespace {

/// No segment starts with a dot, so the path cannot leave its folder for another of the assets.
bool IsPlainPath(const std::string& path) {
    // One to eight segments of 1 to 100 characters each: "/clips/a.mp4" passes, "/clips/../a" does
    // not. Unlike `$`, `\z` also rejects a trailing newline.
    static const QRegularExpression plain(R"(\A(/[\w-][\w.-]{0,99}){1,8}\z)");
    return plain.match(QString::fromStdString(path)).hasMatch();
}

std::string ContentTypeOf(const QFileInfo& file) {
    static const std::map<QString, std::string> types{
        {"json", "application/json"}, {"mp4", "video/mp4"}, {"png", "image/png"}, {"jpg", "image/jpeg"}};
    // The lookup is case-sensitive, so "a.PNG" is sent as application/octet-stream.
    const auto type = types.find(file.suffix());
    return type == types.end() ? "application/octet-stream" : type->second;
}

} // namespace

std::optional<HttpResponse> ServeStaticFile(const HttpRequest& request) {
    const bool isAvatar = request.Path.starts_with("/avatars/");
    if (request.Verb != Method::Get || !(isAvatar || request.Path.starts_with("/clips/"))) {
        return std::nullopt;
    }
    Require(IsPlainPath(request.Path), Reason::NotFound, "There is no such file");

    // "/avatars/a.png" is looked up as "art/avatars/a.png", and "/clips/b.mp4" as "clips/b.mp4".
    const auto path = Assets::Find(isAvatar ? "art" + request.Path : request.Path.substr(1));
    Require(path.has_value(), Reason::NotFound, "There is no such file");
    QFile file(*path);
    const QFileInfo info(file);
    // A folder's name can pass the path check too, hence isFile.
    Require(info.isFile() && file.open(QIODevice::ReadOnly), Reason::NotFound, "There is no such file");
    return HttpResponse{.Body = file.readAll().toStdString(), .ContentType = ContentTypeOf(info)};
}

} // namespace qd::server
