/*
 * Feeds the profile popup's view from its model. Name and avatar are bound straight through, while
 * the card rows are rebuilt from the first of the player's teams. Four empty rows stand in until a
 * team arrives, and a change of CardsState rewrites just the state of the rows that are there.
 * Closing waits for the slide-down before the model goes inactive.
 */
#include "dashboard/profile/player_profile_popup_presenter.h"

#include "domain/card_views/card_art.h"
#include "platform/runtime/timers.h"

namespace qd {
namespace {

constexpr int CardViews = 4;

// A null card gives empty texts, so every row has the same four keys for the view.
QVariantMap Describe(const GameCardConfiguration* card, UIState state) {
    const auto text = &QString::fromStdString;
    return {{"name", text(card ? card->LastName : "")},
            {"portrait", text(card ? card->PlayerImageAddress : "")},
            {"background", text(card ? CardArt::Background(card->Rarity, card->BackgroundAssetAddress) : "")},
            {"state", ToView<QString>(state)}};
}

} // namespace

void PlayerProfilePopupPresenter::Initialize() {
    Bind(_playerName, _model->PlayerName);
    Bind(_avatarUrl, _model->AvatarUrl);
    _model->Active.WhereTrue().Subscribe(*this, [this] {
        // A close still pending is dropped here, as its timer would otherwise hide the popup that
        // has just become active.
        _closeAnimation.Release();
        _closing = false;
    });
    _cards.Set(std::vector<Row>(CardViews, Row{Describe(nullptr, UIState::Empty)}));
    _model->TeamPreferences.Subscribe(*this, &PlayerProfilePopupPresenter::ShowCards);
    _model->CardsState.Subscribe(*this, [this](UIState state) {
        std::vector<Row> rows = _cards.Rows();
        for (Row& row : rows) {
            QVariantMap card = row.Item.toMap();
            card["state"] = ToView<QString>(state);
            row.Item = card;
        }
        _cards.Set(std::move(rows));
    });
}

void PlayerProfilePopupPresenter::Close() {
    // A second close starts the 0.3 s afresh instead of leaving two timers running.
    _closeAnimation.Release();
    _closing = true;
    After(_closeAnimation, 0.3s, [this] {
        _model->Active.Set(false);
        _closing = false;
    });
}

void PlayerProfilePopupPresenter::ShowCards(const std::optional<TeamPreferences>& preferences) {
    if (!preferences || preferences->Teams.empty()) return;
    const TeamPtr& team = preferences->Teams.front();
    using enum TeamPosition;
    std::vector<Row> rows;
    for (const TeamPosition position : {Keeper, FirstStriker, SecondStriker, ThirdStriker}) {
        // A null team counts as one without cards, so four rows are pushed in any case.
        const std::optional<int> cardId = team ? team->CardFor(position) : std::nullopt;
        const GameCardConfiguration* card = cardId ? _catalogue->GameCardConfigurationByCardId(*cardId) : nullptr;
        // A card that is shown is idle; a position without a card is cleared.
        rows.push_back({Describe(card, card ? UIState::Idle : UIState::Empty)});
    }
    _cards.Set(std::move(rows));
}

} // namespace qd
