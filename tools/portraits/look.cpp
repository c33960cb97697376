/*
 * Turns an entry of chosen traits into a complete look. Named traits are translated through
 * tables, while the finer features are drawn from a generator started with the caller's seed, so
 * the same entry and seed give the same face. Shadow, line and highlight tones aren't stored but
 * mixed from the skin and hair colours whenever they are asked for.
 */
#include "look.h"

#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "svg.h"

namespace qd::portraits {
namespace {

template <class T>
using Names = std::map<std::string, T>;

const Names<QColor> Skins = {{"pale", 0xf8cbab},  {"fair", 0xefb98f}, {"olive", 0xe0a878}, {"tan", 0xc98a58},
                             {"brown", 0xa5673f}, {"dark", 0x804b2e}, {"deep", 0x653a25}};
// ReadLook itself looks up "black" for the brows under dyed hair, so that name must stay.
const Names<QColor> HairColors = {{"black", 0x1d1820},  {"dark", 0x38241c},     {"brown", 0x6a4026},
                                  {"ginger", 0xb9531f}, {"blond", 0xd4a24c},    {"grey", 0x9da3b0},
                                  {"pink", 0xe8489a},   {"bleached", 0xeedfb2}, {"teal", 0x14b5b0}};
const Names<HairStyle> HairStyles = {
    {"bald", HairStyle::Bald},   {"buzz", HairStyle::Buzz},        {"crop", HairStyle::Crop},
    {"quiff", HairStyle::Quiff}, {"parted", HairStyle::Parted},    {"spiky", HairStyle::Spiky},
    {"curls", HairStyle::Curls}, {"afro", HairStyle::Afro},        {"flatTop", HairStyle::FlatTop},
    {"locs", HairStyle::Locs},   {"mohawk", HairStyle::Mohawk},    {"long", HairStyle::Long},
    {"bun", HairStyle::Bun},     {"curtains", HairStyle::Curtains}};
// The name "none" is also compared as text when rivals are matched to looks, so it can't be
// renamed here alone.
const Names<Beard> Beards = {{"none", Beard::None},     {"stubble", Beard::Stubble}, {"moustache", Beard::Moustache},
                             {"goatee", Beard::Goatee}, {"short", Beard::Short},     {"full", Beard::Full}};
const Names<QColor> EyeColors = {{"brown", 0x54301a}, {"hazel", 0x85702c}, {"green", 0x3f8557}, {"blue", 0x3a7fc4}};

template <class T>
T Named(const Names<T>& names, const nlohmann::json& entry, const char* trait) {
    // A missing trait or one that isn't a string makes the JSON library throw, before the check
    // for unknown names below.
    const auto found = names.find(entry.at(trait).get<std::string>());
    if (found == names.end()) throw std::runtime_error(std::string("Unknown ") + trait + " in " + entry.dump());
    return found->second;
}

} // namespace

QColor Look::SkinShadow() const {
    return Mix(Skin, 0x6a1e14, 0.32f);
}
QColor Look::SkinLine() const {
    return Mix(Skin, 0x2a0a0c, 0.62f);
}
QColor Look::HairLight() const {
    // Lightening scales the brightness, which does little for dark hair: the strongest channel of
    // "black" goes from 32 to about 43. The share of white then lifts it to about 71.
    return Mix(HairColor.lighter(135), 0xffffff, 0.13f);
}
QColor Look::HairShadow() const {
    return Mix(HairColor, 0x140810, 0.42f);
}

Look ReadLook(const nlohmann::json& entry, unsigned seed) {
    // The standard distributions differ between libraries, and a face must be the same on every machine.
    std::mt19937 random(seed);
    // Picks one of 17 evenly spaced values, both ends included: for 26 to 32, a remainder of 8
    // gives 26 + 6 * 8 / 16 = 29.
    const auto between = [&](float low, float high) { return low + (high - low) * float(random() % 17) / 16; };
    const auto hairColor = Named(HairColors, entry, "hairColor");
    // May be left out. When set, beard and brows turn black instead of taking a darkened hair
    // colour.
    const bool dyed = entry.value("dyed", false);
    // Braced initialisers are evaluated from top to bottom, so the order of the draws is part of
    // every face. Adding, removing or moving one changes all the features after it. The remainders
    // 3 and 5 are the numbers of mouths and patterns, and must grow with those enums for a new
    // value to be picked.
    return {
        .Skin = Named(Skins, entry, "skin"),
        .HairColor = hairColor,
        .BeardColor = dyed ? HairColors.at("black") : Mix(hairColor, 0x2a1812, 0.25f),
        .EyeColor = Named(EyeColors, entry, "eyes"),
        .Hair = Named(HairStyles, entry, "hair"),
        .FacialHair = Named(Beards, entry, "beard"),
        .Expression = Mouth(random() % 3),
        .Pattern = KitPattern(random() % 5),
        .RoundCollar = random() % 2 == 0,
        .HeadWidth = between(0.95f, 1.06f),
        .HeadTilt = between(-4, 4),
        .JawWidth = between(26, 32),
        .ChinWidth = between(8, 14),
        .ChinY = between(131, 137),
        .EyeSpacing = between(14.5f, 16.5f),
        .EyeOpening = between(4.5f, 6.5f),
        .BrowSlant = between(1, 4.5f),
        .BrowWeight = between(3, 5),
        .NoseWidth = between(6, 9),
        .MouthWidth = between(10.5f, 13.5f),
    };
}

} // namespace qd::portraits
