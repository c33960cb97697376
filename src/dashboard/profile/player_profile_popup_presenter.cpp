#include "dashboard/profile/player_profile_popup_presenter.h"

#include "domain/card_views/card_art.h"

namespace qd {
namespace {

QVariantMap Describe(const GameCardConfiguration* card) {
    const auto text = &QString::fromStdString;
    return {{"name", text(card ? card->LastName : "")},
            {"portrait", text(card ? card->PlayerImageAddress : "")},
            {"background", text(card ? CardArt::Background(card->Rarity, card->BackgroundAssetAddress) : "")}};
}

} // namespace

void PlayerProfilePopupPresenter::Initialize() {
    Bind(_playerName, _model->PlayerName);
    Bind(_avatarUrl, _model->AvatarUrl);
    Bind(_cardsState, _model->CardsState);
    _model->Team.Subscribe(*this, &PlayerProfilePopupPresenter::ShowCards);
}

void PlayerProfilePopupPresenter::ShowCards(const TeamPtr& team) {
    using enum TeamPosition;
    std::vector<Row> rows;
    for (const TeamPosition position : {Keeper, FirstStriker, SecondStriker, ThirdStriker}) {
        const std::optional<int> cardId = team ? team->CardFor(position) : std::nullopt;
        rows.push_back({Describe(cardId ? _catalogue->GameCardConfigurationByCardId(*cardId) : nullptr)});
    }
    _cards.Set(std::move(rows));
}

} // namespace qd
