#pragma once

#include <expected>

#include "domain/video/card_videos.h"
#include "platform/runtime/task.h"

namespace qd {

class IWebClient;
struct BackendAddress;
struct CardConfigurations;

/// Why a keeper has no clips.
enum class CardVideosProblem { NoCard, NotDownloaded, Unreadable };

/// Downloads the document that lists a keeper's clips. A card's address may be relative to the backend, and a clip's
/// to its document; what comes back holds only absolute http and https addresses.
class CardVideosLoader : public Owner {
public:
    CardVideosLoader(IWebClient& web, const BackendAddress& backend, const CardConfigurations& cards)
        : _web(web), _backend(backend), _cards(cards) {}

    static std::string GetVideoConfigPath(const std::string& baseUrl, VideoQuality quality);

    /// Logs an error when the document cannot be downloaded or used.
    Task<std::expected<CardVideosPtr, CardVideosProblem>> FetchVideoConfig(int keeperCardId, VideoQuality quality);

private:
    IWebClient& _web;
    const BackendAddress& _backend;
    const CardConfigurations& _cards;
};

} // namespace qd
