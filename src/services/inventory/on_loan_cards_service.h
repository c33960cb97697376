/*
 * Fills the on-loan model with a card for each id of the onboarding team, in that order and
 * without notifying. `Initialize` appends, so a second call would add the whole team again.
 */
#pragma once

#include "domain/cards/game_card_creator_service.h"
#include "domain/cards/inventory_model.h"

namespace qd {

/// Lends the first team, before anybody has signed in.
class OnLoanCardsService {
public:
    OnLoanCardsService(OnLoanCardsModel& model, const GameCardCreatorService& cards) : _model(model), _cards(cards) {}

    void Initialize() {
        for (const int cardId : OnLoanCardsModel::OnBoardingTeam)
            _model.OnBoardingCards.EditSilently().push_back(_cards.CreateOnboardingCardByCardId2(cardId));
    }

private:
    OnLoanCardsModel& _model;
    const GameCardCreatorService& _cards;
};

} // namespace qd
