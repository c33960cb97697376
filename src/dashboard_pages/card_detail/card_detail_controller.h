#pragma once

#include "dashboard_pages/card_detail/card_detail_model.h"

namespace qd {

class TeamsService;

/// Fills the page with a card, and gives that card a position in the line-up.
class CardDetailController : public Owner {
public:
    CardDetailController(CardDetailModel& model, const GameCardGetterService& cards,
                         const CardStatsCreatorService& stats, TeamsService& teams)
        : _model(model), _cards(cards), _stats(stats), _teams(teams) {}

    void Initialize();
    void Display(int cardId, CardDetailTab tab, UpgradeTabContext context);

private:
    DetailedCardData Describe(const GameCard& card) const;
    std::vector<LevelCardStatsCellModel> LevelsToCome(const DetailedCardData& card) const;
    void Assign(TeamPosition position);

    CardDetailModel& _model;
    const GameCardGetterService& _cards;
    const CardStatsCreatorService& _stats;
    TeamsService& _teams;
};

} // namespace qd
