#pragma once

#include <string>
#include <vector>

#include "studio.h"

namespace qd::clips {

struct Rendition {
    std::string file;
    QSize size;
};

struct Clip {
    Footage footage;
    std::vector<Rendition> renditions;
};

// Every clip of the game, and the document that lists them for each quality.
struct Catalogue {
    explicit Catalogue(const Studio& studio);

    struct Document {
        std::string file;
        std::string text;
    };

    std::vector<Clip> clips;
    std::vector<Document> documents;
};

} // namespace qd::clips
