/*
 * Fetches the clip document of one keeper card and returns it parsed, as shared read-only data, or
 * the reason it could not. The card's configured address and the quality make the path, the
 * backend's address completes it, and the clip addresses inside are then resolved against the
 * document's own. A bad address throws from the parsing helpers, and FetchVideoConfig turns that
 * into an error value.
 */
#include "match_view/video/card_videos_loader.h"

#include <QByteArray>

#include "domain/cards/card_configurations.h"
#include "platform/runtime/console.h"
#include "platform/services/backend_address.h"
#include "platform/services/web/web_address.h"
#include "platform/services/web/web_client.h"

namespace qd {
namespace {

// Rewrites the addresses in place. One that cannot be resolved throws, which rejects the whole
// document and not just that clip.
void MakeAbsolute(TeamVideos& videos, const std::string& documentUrl) {
    for (auto& [color, address] : videos) {
        const auto absolute = ResolveWebAddress(address, documentUrl);
        if (!absolute) throw JsonError(fmt::format("\"{}\" is not an http or https address", address));
        address = *absolute;
    }
}

CardVideosPtr ReadDocument(const std::string& text, const std::string& url) {
    auto videos = FromJsonText<CardVideos>(text);
    for (WaitingVideo& waiting : videos.WaitingVideoUrls) MakeAbsolute(waiting.Videos, url);
    for (ShotVideo& shot : videos.ShotVideoUrls) {
        MakeAbsolute(shot.ShotVideos, url);
        MakeAbsolute(shot.ReplayVideos, url);
    }
    return std::make_shared<const CardVideos>(std::move(videos));
}

} // namespace

std::string CardVideosLoader::GetVideoConfigPath(const std::string& baseUrl, VideoQuality quality) {
    // The quality's name is lowered: a base of "cards/7" and a quality spelled "High" give
    // "cards/7_high.json".
    return fmt::format("{}_{}.json", baseUrl, QByteArray::fromStdString(ToString(quality)).toLower().toStdString());
}

Task<std::expected<CardVideosPtr, CardVideosProblem>> CardVideosLoader::FetchVideoConfig(int keeperCardId,
                                                                                         VideoQuality quality) {
    const KeeperCardConfiguration* keeper = _cards.KeeperCardConfigurationByCardId(keeperCardId);
    if (!keeper) co_return std::unexpected(CardVideosProblem::NoCard);

    const std::string path = GetVideoConfigPath(keeper->VideoConfigUrl, quality);
    // An address that cannot be resolved is requested as it stands, and appears that way in the
    // log if the download fails.
    const std::string url = ResolveWebAddress(path, _backend.Url).value_or(path);
    const HttpResponse response = co_await _web.Send({url});
    if (!response.Succeeded()) {
        Console::Write(LogType::Error,
                       fmt::format("Failed to download card videos for cardId: {} url: {}", keeperCardId, url));
        co_return std::unexpected(CardVideosProblem::NotDownloaded);
    }
    try {
        co_return ReadDocument(response.Response, url);
    } catch (const JsonError& error) {
        // Else a document that adds nothing would pass unseen.
        Console::Write(LogType::Error, fmt::format("Card videos for cardId: {} url: {} cannot be read: {}",
                                                   keeperCardId, url, error.what()));
        co_return std::unexpected(CardVideosProblem::Unreadable);
    }
}

} // namespace qd
