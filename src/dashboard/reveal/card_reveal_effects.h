#pragma once

#include <QColor>
#include <QVariantList>
#include <optional>

#include "foundation/records/enums.h"
#include "platform/engine/presenter.h"

namespace qd {

/// A colour over a particle's or an ellipse's lifetime: two colour keys and two alpha keys.
struct EffectGradient {
    QColor Color1;
    float Alpha1 = 1;
    float Stop1 = 0;
    QColor Color2;
    float Alpha2 = 1;
    float Stop2 = 1;

    bool operator==(const EffectGradient&) const = default;
    QVariantMap ToView() const;
};

EffectGradient CreateGradient(QColor color1, float alpha1, float stop1, QColor color2, float alpha2, float stop2);

/// The particle images of the effect, in the order in which they play.
enum class ParticleImage {
    WhiteBurst,
    ColoredBurst,
    Rings,
    Glow,
    Rays,
    SkillBurst,
    AccuracyBurst,
    BonusBurst,
    HypeBurst,
    DefenceBurst
};

/// Each image's colour over its lifetime for a main colour; none for the rays, which keep their own.
std::vector<std::optional<EffectGradient>> ParticleGradients(QColor main);

struct RarityAttribute {
    CardRarity Rarity;
    QColor Color;
};

/// The rarity's colour, white for one without an entry.
QColor RarityEffectColor(const std::vector<RarityAttribute>& attributes, CardRarity rarity);

/// Picks the rarity's colour and runs the ellipses' colour from the last card's to it.
class CardRevealEffectColorPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// {rarity, color} each
    QD_INPUT(QVariantList, rarityAttributes)
    /// Of all five ellipses, over the bump
    QD_OUTPUT(QVariantMap, ellipseGradient)
    /// Of the ellipse ring and the honeycomb ring
    QD_OUTPUT(QColor, ringColor)

public:
    Q_INVOKABLE void configureMainEffectColor(const QString& rarity);
    Q_INVOKABLE void configureStartingColor(const QColor& color) { LastSetColor = color; }
    /// White while none has been set.
    Q_INVOKABLE QColor lastSetColor() const { return LastSetColor.value_or(Qt::white); }

    std::optional<QColor> LastSetColor;

Q_SIGNALS:
    /// For the effect presenter.
    void mainEffectColorConfigured(QColor color);
};

/// Colours the particle images from the main colour and plays them, once or every two seconds.
class CardRevealEffectPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(bool, playOnLoop)
    /// One gradient for each image in playing order, null for the rays.
    QD_OUTPUT(QVariantList, gradients)

public:
    Q_INVOKABLE void configureMainEffectColor(const QColor& color) { _mainColor = color; }
    Q_INVOKABLE void play();

Q_SIGNALS:
    /// All ten images play.
    void played();

private:
    void OnCreate() override;

    QColor _mainColor = Qt::white;
    std::optional<Owner> _loopTimer;
};

} // namespace qd
