#pragma once

#include "domain/cards/game_card_model.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

enum class CardsFilter { Rarity, Level, Default };

enum class MyCardsTab { Keepers, Strikers };

struct MyCardsPageModel : PageModel {
    Command<CardsFilter> FilterUpdateRequested;
    Property<std::vector<GameCardModelPtr>> KeeperGameCardModels;
    Property<std::vector<GameCardModelPtr>> StrikerGameCardModels;
    Property<CardsFilter> ActiveFilter{CardsFilter::Default};
    Property<MyCardsTab> ActiveTab{MyCardsTab::Strikers};
};

} // namespace qd
