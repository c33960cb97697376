#pragma once

#include <QColor>
#include <nlohmann/json_fwd.hpp>

namespace qd::portraits {

enum class HairStyle {
    Bald,
    Buzz,
    Crop,
    Quiff,
    Parted,
    Spiky,
    Curls,
    Afro,
    FlatTop,
    Mohawk,
    Locs,
    Long,
    Bun,
    Curtains
};
enum class Beard { None, Stubble, Moustache, Goatee, Short, Full };
enum class Mouth { Calm, Smirk, Grin };
enum class KitPattern { Plain, Stripes, Hoop, Sash, Chevron };

/// Everything that makes one person recognisable. Lengths are in canvas units.
struct Look {
    QColor Skin;
    QColor HairColor;
    QColor BeardColor; // also the brows; dark under dyed hair
    QColor EyeColor;
    HairStyle Hair;
    Beard FacialHair;
    Mouth Expression;
    KitPattern Pattern;
    bool RoundCollar;
    float HeadWidth; // a factor
    float HeadTilt;  // degrees
    float JawWidth;
    float ChinWidth;
    float ChinY;
    float EyeSpacing;
    float EyeOpening;
    float BrowSlant;
    float BrowWeight;
    float NoseWidth;
    float MouthWidth;

    QColor SkinShadow() const;
    QColor SkinLine() const;
    QColor HairLight() const;
    QColor HairShadow() const;
};

/// Reads the chosen traits of an entry of looks.json; the finer ones follow from the seed. Throws for an unknown name.
Look ReadLook(const nlohmann::json& entry, unsigned seed);

} // namespace qd::portraits
