#pragma once

#include <QColor>
#include <QVariantMap>

#include "match_view/badge/player_name_badge_skins.h"
#include "platform/engine/presenter.h"

namespace qd {

/// A badge's look, worked out from its model whenever the caller hands it a new one.
class PlayerNameBadgePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A `PlayerNameBadgeModel`.
    QD_INPUT(QVariant, model)
    /// Where a name is cut; below 3 it is cut after 16 characters.
    QD_INPUT(int, characterLimit)
    QD_OUTPUT(QString, text)
    QD_OUTPUT(qreal, baseWidth)
    QD_OUTPUT(qreal, leftPadding)
    QD_OUTPUT(qreal, fontSize)
    /// Top and bottom of the name, when they differ; else `textColor` alone.
    QD_OUTPUT(bool, textGradient)
    QD_OUTPUT(QColor, textColor)
    QD_OUTPUT(QColor, textColor1)
    QD_OUTPUT(QColor, textColor2)
    /// The sprites are as `SlicedSprite` takes them; `topSprite` is empty for none.
    QD_OUTPUT(QVariant, backgroundSprite)
    QD_OUTPUT(QColor, backgroundColor)
    QD_OUTPUT(QVariant, topSprite)
    QD_OUTPUT(qreal, topSpritePadding)
    QD_OUTPUT(qreal, topSpritePosition)
    QD_OUTPUT(bool, avatarAllowed)
    QD_OUTPUT(qreal, avatarLeftOffset)
    QD_OUTPUT(QString, avatarUrl)
    QD_OUTPUT(bool, showCaptainBadge)
    QD_OUTPUT(QVariant, captainBadgeSprite)

private:
    void OnCreate() override;
    void Refresh(const PlayerNameBadgeModel& model, int characterLimit);

    Inject<PlayerNameBadgeSkinData> _skinData{this};
};

} // namespace qd
