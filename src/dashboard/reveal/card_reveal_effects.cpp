/*
 * Works out the colours of the card reveal effect and says when it plays. One presenter turns a
 * rarity into a colour and signals it. The other keeps a main colour, and builds the particle
 * gradients from it when played, so a colour configured later shows only from the next play.
 */
#include "dashboard/reveal/card_reveal_effects.h"

#include "platform/runtime/enum_names.h"
#include "platform/runtime/timers.h"

namespace qd {

QVariantMap EffectGradient::ToView() const {
    return {{"color1", Color1}, {"alpha1", Alpha1}, {"stop1", Stop1},
            {"color2", Color2}, {"alpha2", Alpha2}, {"stop2", Stop2}};
}

EffectGradient CreateGradient(QColor color1, float alpha1, float stop1, QColor color2, float alpha2, float stop2) {
    return {color1, alpha1, stop1, color2, alpha2, stop2};
}

std::vector<std::optional<EffectGradient>> ParticleGradients(QColor main) {
    const QColor white = Qt::white;
    // Full colour at the start, fully transparent at the given stop: the rings begin at alpha 0.3
    // and are gone halfway through their lifetime.
    const auto fading = [](QColor from, float alpha, QColor to, float stop) {
        return CreateGradient(from, alpha, 0, to, 0, stop);
    };
    using enum ParticleImage;
    // DefenceBurst is the last enumerator, with value 9, so this makes ten empty slots. An image
    // added after it and set below would be written past the end. Rays is not set and stays empty.
    std::vector<std::optional<EffectGradient>> gradients(static_cast<int>(DefenceBurst) + 1);
    const auto set = [&](ParticleImage image, EffectGradient gradient) {
        gradients[static_cast<int>(image)] = gradient;
    };
    set(Glow, fading(main, 1, main, 0.83f));
    set(Rings, fading(main, 0.3f, main, 0.5f));
    set(WhiteBurst, fading(white, 1, main, 1));
    set(ColoredBurst, fading(main, 1, main, 1));
    set(SkillBurst, fading(main, 1, main, 1));
    set(AccuracyBurst, fading(white, 1, main, 1));
    set(DefenceBurst, fading(white, 1, main, 1));
    set(HypeBurst, fading(white, 1, main, 1));
    set(BonusBurst, fading(main, 1, main, 1));
    return gradients;
}

QColor RarityEffectColor(const std::vector<RarityAttribute>& attributes, CardRarity rarity) {
    // With duplicate entries for a rarity, the first one wins.
    const auto entry = std::ranges::find(attributes, rarity, &RarityAttribute::Rarity);
    return entry == attributes.end() ? QColor(Qt::white) : entry->Color;
}

void CardRevealEffectColorPresenter::configureMainEffectColor(const QString& rarity) {
    Handle([&] {
        std::vector<RarityAttribute> attributes;
        for (const QVariant& entry : rarityAttributes()) {
            const QVariantMap fields = entry.toMap();
            // Entries whose rarity name does not parse are left out, and a card of that rarity
            // then gets white.
            if (const auto named = ParseEnum<CardRarity>(fields["rarity"].toString().toStdString()))
                attributes.push_back({*named, fields["color"].value<QColor>()});
        }
        const auto known = ParseEnum<CardRarity>(rarity.toStdString());
        const QColor color = known ? RarityEffectColor(attributes, *known) : QColor(Qt::white);
        // Runs from the previous colour to the new one, so LastSetColor may be updated only
        // afterwards; otherwise both ends would be the same.
        _ellipseGradient = CreateGradient(lastSetColor(), 1, 0, color, 1, 1).ToView();
        _ringColor = color;
        Q_EMIT mainEffectColorConfigured(color);
        LastSetColor = color;
    });
}

void CardRevealEffectPresenter::OnCreate() {
    OnRelease([this] { _loopTimer.reset(); });
}

void CardRevealEffectPresenter::play() {
    Handle([this] {
        // Ends a loop that is still running, so that playing again does not leave two timers
        // signalling.
        _loopTimer.reset();
        QVariantList gradients;
        // An image without a gradient still takes a place in the list, which keeps each index
        // equal to its ParticleImage value.
        for (const auto& gradient : ParticleGradients(_mainColor))
            gradients.push_back(gradient ? QVariant(gradient->ToView()) : QVariant());
        _gradients = gradients;
        if (!playOnLoop()) return Q_EMIT played();
        Every(_loopTimer.emplace(), 2s, [this] { Q_EMIT played(); });
    });
}

} // namespace qd
