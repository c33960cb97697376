// Composes the footballers' portraits, the narrator, the avatars and a portrait for each rival.
// Usage: portraits CARDS_JSON LOOKS_JSON RIVALS_JSON ART_FOLDER

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "figure.h"

namespace qd::portraits {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The colours are given in the order main, dark, trim.
const Kit PlayerKit{0x0086e1, 0x06307a, 0xf2f8ff};
const Kit OpponentKit{0xd41418, 0x5c0612, 0xfff2ec};
const Kit CoachKit{0x22346f, 0x0c1438, 0xffdc00};
const std::array<QColor, 8> AvatarColors{0x00dcb4, 0xfab400, 0x6450ff, 0xff0064,
                                         0x3cc8ff, 0x9632fa, 0x3cdc96, 0xff7a2e};
constexpr int AvatarPixels = 192;

// The head turns around (0, 125), near the chin, so it stays on the neck when tilted. The scale
// acts first and changes only the width. Hair behind, face and front hair share this pose while
// the body keeps still, which is why the body can be painted between the two groups.
void DrawBust(Svg& svg, const Look& look, const Kit& kit) {
    const auto headPose = fmt::format("rotate({} 0 125) scale({} 1)", look.HeadTilt, look.HeadWidth);
    svg.Transformed(headPose, [&] { DrawHairBehind(svg, look); });
    DrawBody(svg, look, kit);
    svg.Transformed(headPose, [&] {
        DrawFace(svg, look);
        DrawHair(svg, look);
    });
}

std::string Portrait(const Look& look, const Kit& kit, bool keeper) {
    Svg svg;
    DrawBust(svg, look, kit);
    if (keeper) DrawGloves(svg, kit);
    return svg.Document();
}

// The bust is enlarged and moved down, so its lower edge falls at 200 * 1.08 + 6 = 222, past the
// canvas, and no ground shows beneath the shirt.
std::string Avatar(const Look& look, const QColor& ground, const QColor& shirt) {
    Svg svg;
    svg.Shade("M-100 0H100V200H-100Z", ground, Mix(ground, 0x070d24, 0.65f));
    svg.Fill("M0 12L76 56V144L0 188L-76 144V56Z", Translucent(Qt::white, 0.14f));
    svg.Transformed("translate(0 6) scale(1.08)", [&] { DrawBust(svg, look, {shirt, shirt.darker(260), Qt::white}); });
    return svg.Document();
}

json ReadJson(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    return json::parse(file);
}

// The address is relative to the art folder, has no extension and may name subfolders, which are
// created as needed.
void WriteSvg(const fs::path& art, const std::string& address, const std::string& document) {
    const auto path = art / (address + ".svg");
    fs::create_directories(path.parent_path());
    // Flushing before the test brings write errors, such as a full disk, into the stream's state.
    // Left to the destructor, they would go unnoticed.
    if (!(std::ofstream(path) << document << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

// Unlike WriteSvg, this doesn't create the folder, so something must have been written there
// before.
void WritePng(const fs::path& art, const std::string& address, const std::string& document) {
    QImage image(AvatarPixels, AvatarPixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QSvgRenderer(QByteArray::fromStdString(document)).render(&painter);
    // Painting has to be finished before the image is saved.
    painter.end();
    const auto path = (art / (address + ".png")).string();
    if (!image.save(QString::fromStdString(path))) throw std::runtime_error("Cannot write " + path);
}

void WritePortraits(const json& cards, bool keepers, const json& looks, const fs::path& art) {
    for (const auto& card : cards) {
        const auto id = card.at("cardId").get<unsigned>();
        // The card id is the seed, so a footballer keeps one face in both kits and between runs.
        const auto look = ReadLook(looks.at(std::to_string(id)), id);
        WriteSvg(art, card.at("playerImageAddress"), Portrait(look, PlayerKit, keepers));
        WriteSvg(art, card.at("opponentImageAddress"), Portrait(look, OpponentKit, keepers));
    }
}

void WriteNarrator(const json& entry, const fs::path& art) {
    // Overriding the traits after reading leaves the random draws as they were, so the other
    // features don't shift.
    auto look = ReadLook(entry, 0);
    look.Expression = Mouth::Grin;
    look.Pattern = KitPattern::Plain;
    look.BrowSlant = 0;
    WriteSvg(art, "portraits/narrator", Portrait(look, CoachKit, false));
}

// Every round of eight moves the shirt one colour further from the ground: index 0 pairs colours 0
// and 1, while index 8 pairs 0 and 2. The shirt is also darkened a little.
std::string AvatarOf(const json& entry, unsigned index, unsigned seed) {
    const auto& ground = AvatarColors[index % AvatarColors.size()];
    const auto& shirt = AvatarColors[(index + 1 + index / AvatarColors.size()) % AvatarColors.size()];
    return Avatar(ReadLook(entry, seed), ground, shirt.darker(115));
}

void WriteAvatars(const json& looks, const fs::path& art) {
    constexpr unsigned FirstSeed = 1000; // past the card ids, so that no avatar has a footballer's face
    // The position in the list sets the file name, the colours and the seed. Inserting an entry
    // therefore changes every avatar after it.
    for (unsigned index = 0; index < looks.size(); ++index) {
        const auto document = AvatarOf(looks[index], index, FirstSeed + index);
        const auto address = fmt::format("avatars/avatar_{:02}", index);
        WriteSvg(art, address, document);
        WritePng(art, address, document);
    }
}

enum class Presenting { Her, Him, Anyone };

bool Lists(const json& list, const json& value) {
    return std::ranges::find(list, value) != list.end();
}

/// "Maeve77" and "Tariq_XI" carry a first name; "TopViper" is a handle that anyone may wear.
Presenting PresentingOf(const std::string& name, const json& rivals) {
    // The whole name has to match, so "Max7x" or "Tom_" counts as a handle. It is static because
    // compiling a regular expression is costly and this runs for each name.
    static const std::regex givenName(R"(([^0-9_]+)(\d+|_.+))");
    std::smatch match;
    if (!std::regex_match(name, match, givenName)) return Presenting::Anyone;
    const auto lists = [&](const char* list) { return Lists(rivals.at(list), match.str(1)); };
    // A name in both lists counts as a woman's; one in neither fits anyone.
    return lists("women") ? Presenting::Her : lists("men") ? Presenting::Him : Presenting::Anyone;
}

// A look is never Anyone: it counts as hers only without a beard and with a listed hairstyle, and
// as his otherwise.
Presenting PresentingOf(const json& look, const json& rivals) {
    const bool herHair = Lists(rivals.at("herHair"), look.at("hair"));
    return look.at("beard") == "none" && herHair ? Presenting::Her : Presenting::Him;
}

/// Each rival's face is one of the avatars' looks that fits the name, with features of its own.
void WriteRivalAvatars(const std::vector<std::string>& names, const json& looks, const json& rivals,
                       const fs::path& art) {
    constexpr unsigned FirstSeed = 2000; // past the avatars' seeds
    for (unsigned index = 0; index < names.size(); ++index) {
        const Presenting presenting = PresentingOf(names[index], rivals);
        // The pointers refer to elements of `looks`, which outlives this loop and isn't modified.
        std::vector<const json*> fitting;
        for (const json& look : looks)
            if (presenting == Presenting::Anyone || PresentingOf(look, rivals) == presenting) fitting.push_back(&look);
        // Spreads neighbouring rivals over the fitting looks without randomness: index 3 with
        // "Maeve77" and five fitting looks gives (21 + 7) % 5 = 3. At least one look must fit,
        // since the count is the divisor.
        const json& look = *fitting[(index * 7 + names[index].size()) % fitting.size()];
        WritePng(art, fmt::format("avatars/rival_{:03}", index), AvatarOf(look, index, FirstSeed + index));
    }
}

// The avatars must come before the rivals, because writing their SVG files creates the folder that
// the rivals' PNG files go into. Two different objects are called rivals: the names come from the
// rivals file, while the lists for matching them come from the looks file.
void WriteAll(const json& cards, const json& looks, const json& rivals, const fs::path& art) {
    WritePortraits(cards.at("strikers"), false, looks.at("cards"), art);
    WritePortraits(cards.at("keepers"), true, looks.at("cards"), art);
    WriteNarrator(looks.at("narrator"), art);
    WriteAvatars(looks.at("avatars"), art);
    WriteRivalAvatars(rivals.at("names"), looks.at("avatars"), looks.at("rivals"), art);
}

} // namespace
} // namespace qd::portraits

int main(int argc, char** argv) {
    using namespace qd::portraits;
    // The program's own name counts as the first of the five. Wrong usage exits with 2, a failure
    // with 1.
    if (argc != 5) {
        fmt::print(stderr, "Usage: portraits CARDS_JSON LOOKS_JSON RIVALS_JSON ART_FOLDER\n");
        return 2;
    }
    try {
        // All three inputs are parsed before anything is written, so a malformed file leaves the
        // art folder untouched. A later failure keeps the images already written.
        WriteAll(ReadJson(argv[1]), ReadJson(argv[2]), ReadJson(argv[3]), argv[4]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "portraits: {}\n", error.what());
        return 1;
    }
}
