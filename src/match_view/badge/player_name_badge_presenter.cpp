/*
 * Turns a badge model and a character limit into plain values that QML can draw. The skin data
 * picks the look and the paddings; this presenter shortens the name, chooses between a flat and a
 * gradient text and converts colours and sprites. A change of either input works out all the
 * outputs again.
 */
#include "match_view/badge/player_name_badge_presenter.h"

namespace qd {
namespace {

QColor ToColor(const Rgba& color) {
    return QColor::fromRgbF(color.R, color.G, color.B, color.A);
}

QVariantMap SpriteView(const SpriteData& sprite) {
    return {{"address", QString::fromStdString(sprite.Address)},
            {"width", sprite.Width},
            {"height", sprite.Height},
            {"borderLeft", sprite.BorderLeft},
            {"borderBottom", sprite.BorderBottom},
            {"borderRight", sprite.BorderRight},
            {"borderTop", sprite.BorderTop}};
}

} // namespace

void PlayerNameBadgePresenter::OnCreate() {
    CombineLatest(_model, _characterLimit).Subscribe(*this, [this](const QVariant& model, int limit) {
        // A QVariant that holds no badge model gives a default-built one, so an unset input still
        // yields a whole look.
        Refresh(model.value<PlayerNameBadgeModel>(), limit);
    });
}

void PlayerNameBadgePresenter::Refresh(const PlayerNameBadgeModel& model, int characterLimit) {
    const PlayerNameBadgeLayoutState layout = _skinData->Calculate(model);
    _text = FormatFullName(model.DisplayName, characterLimit);
    _baseWidth = layout.BaseWidth;
    _leftPadding = layout.LeftPadding;
    _fontSize = layout.TextFontSize;

    // A bottom colour that is clear or the same as the top one makes a flat name.
    const bool flat = layout.TextColor2.A == 0 || layout.TextColor1.IsCloseTo(layout.TextColor2);
    _textGradient = !flat;
    // A flat name with a clear top colour would not be seen, so it takes the plate's colour. With
    // a gradient this is plain white, and the two colours below carry the look.
    _textColor = flat ? ToColor(layout.TextColor1.A == 0 ? layout.BackgroundColor : layout.TextColor1) : Qt::white;
    _textColor1 = ToColor(layout.TextColor1);
    _textColor2 = ToColor(layout.TextColor2);

    _backgroundSprite = SpriteView(layout.BackgroundSprite);
    _backgroundColor = ToColor(layout.BackgroundColor);
    _topSprite = layout.TopSprite ? QVariant(SpriteView(*layout.TopSprite)) : QVariant(QVariantMap());
    _topSpritePadding = layout.TopSpritePadding;
    _topSpritePosition = layout.TopSpritePosition;
    _avatarAllowed = layout.AvatarAllowed;
    _avatarLeftOffset = layout.AvatarLeftOffset;
    // Passed on even where the skin allows no avatar; `avatarAllowed` has to be checked beside it.
    _avatarUrl = model.AvatarUrl;
    _showCaptainBadge = layout.ShowCaptainBadge;
    _captainBadgeSprite = SpriteView(layout.CaptainBadgeSprite);
}

} // namespace qd
