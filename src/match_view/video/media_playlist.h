#pragma once

#include <string>
#include <vector>

namespace qd {

enum class VideoFormat { Standard, Wide, Portrait };

struct MediaItem {
    std::string MediaPath;
    bool Loop = false;
    /// Whether the item starts by itself when the one before it finishes.
    bool AutoPlay = true;
    std::string SyncTag;
    VideoFormat Format = VideoFormat::Standard;
};

struct MediaPlaylist {
    std::vector<MediaItem> Items;

    bool HasItemAt(int index) const { return index >= 0 && index < std::ssize(Items); }
    const MediaItem* ItemAt(int index) const { return HasItemAt(index) ? &Items[index] : nullptr; }
};

} // namespace qd
