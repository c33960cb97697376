/*
 * Lists the clips to render, with the file and size of each rendition, and writes one JSON
 * document per quality that refers to them. The constructor collects the footage from the studio.
 * Both it and the document code build paths through FileOf, WaitingName and ReplayName, so a clip
 * and its address agree. The intros have fixed names and appear in no document.
 */
#include "catalogue.h"

#include <array>
#include <nlohmann/json.hpp>

#include "moves.h"

namespace qd::clips {
namespace {

using Json = nlohmann::ordered_json;

struct Quality {
    std::string name;
    QSize size;
};
// All three share the 3:7 shape of PictureSize, so the proportions are the same at each quality.
const std::array<Quality, 3> Qualities{{{"low", {216, 504}}, {"medium", {360, 840}}, {"high", PictureSize}}};

std::string FileOf(const Quality& quality, Team team, const std::string& name) {
    return quality.name + (team == Team::Blue ? "/blue_" : "/red_") + name + ".mp4";
}

std::string WaitingName(int variant) {
    return "waiting_" + std::to_string(variant);
}
std::string ReplayName(const Shot& shot) {
    return shot.name + "_replay";
}

// Relative addresses, which the game resolves against the document's own.
Json AddressesOf(const Quality& quality, const std::string& name) {
    return {{"BLUE", FileOf(quality, Team::Blue, name)}, {"RED", FileOf(quality, Team::Red, name)}};
}

Json Describe(const Quality& quality, const Shot& shot) {
    const double u = shot.coordinates.x();
    // Whatever is neither a goal nor a save is a miss, and the exact thirds of u belong to MIDDLE.
    return {{"result", shot.outcome == Outcome::Goal ? "GOAL"
                       : shot.IsSave()               ? "SAVE"
                                                     : "MISS"},
            {"area", u < 1.0 / 3   ? "LEFT"
                     : u > 2.0 / 3 ? "RIGHT"
                                   : "MIDDLE"},
            {"shot_video_urls", AddressesOf(quality, shot.name)},
            {"replay_video_urls", AddressesOf(quality, ReplayName(shot))},
            {"u", u},
            {"v", shot.coordinates.y()}};
}

std::string DocumentOf(const Quality& quality, const std::vector<Shot>& shots) {
    Json document{{"full_name", "Quendrel Keeper"}};
    for (int variant = 0; variant < WaitingVariants; ++variant)
        document["waiting_videos"].push_back({{"waiting_video_urls", AddressesOf(quality, WaitingName(variant))}});
    // The first push_back turns the new, null entry into an array, so without shots the document
    // has no such key.
    for (const Shot& shot : shots) document["shots"].push_back(Describe(quality, shot));
    return document.dump(1);
}

} // namespace

Catalogue::Catalogue(const Studio& studio) {
    clips.push_back({studio.Intro(Team::Blue), {{"intro_keeper.mp4", PictureSize}}});
    clips.push_back({studio.Intro(Team::Red), {{"intro_striker.mp4", PictureSize}}});

    const std::vector<Shot> shots = AllShots();
    for (const Team team : {Team::Blue, Team::Red}) {
        // One footage gets a rendition per quality. With 3 waiting variants and 10 shots there
        // would be 2 + 2 * (3 + 2 * 10) = 48 clips.
        const auto add = [&](const std::string& name, Footage footage) {
            clips.push_back({std::move(footage), {}});
            for (const Quality& quality : Qualities)
                clips.back().renditions.push_back({FileOf(quality, team, name), quality.size});
        };
        for (int variant = 0; variant < WaitingVariants; ++variant)
            add(WaitingName(variant), studio.Waiting(team, variant));
        for (const Shot& shot : shots) {
            add(shot.name, studio.Live(team, shot));
            add(ReplayName(shot), studio.Replay(team, shot));
        }
    }
    for (const Quality& quality : Qualities)
        documents.push_back({"keeper_" + quality.name + ".json", DocumentOf(quality, shots)});
}

} // namespace qd::clips
