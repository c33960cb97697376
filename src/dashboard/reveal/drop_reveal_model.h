#pragma once

#include "domain/cards/game_card_model.h"
#include "domain/containers/drop.h"
#include "domain/containers/drop_container.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

/// How the dashboard asks for a reveal.
struct DropRevealModel {
    /// Nothing heeds it: the scene, once loaded, stays for every later reveal.
    Command<> RequestUnloadIfAppropriate;
    /// The reveal covers the dashboard.
    Property<bool> ViewIsVisible;
    /// Setting a drop starts its reveal; closing clears it.
    Property<std::optional<Drop>> LoadedDrop;
    /// Set before a container is opened, so that the scene loads while the backend answers.
    Property<std::optional<DropRevealType>> Preload;
};

struct DropRevealPageModel : PageModel {
    Property<bool> ViewIsVisible;
    Property<DropRevealType> PreloadDropRevealPageType;
    /// All three in the order of the drop.
    Property<std::vector<GameCardModelPtr>> CardsForCardStack;
    Property<std::vector<GameCardModelPtr>> CardsForSummary;
    Property<std::vector<DropCurrency>> CurrenciesContent;
    Command<> ClosePage;
};

} // namespace qd
