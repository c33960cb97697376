#pragma once

#include "domain/cards/cards_sorter.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

enum class MyCardsTab { Keepers, Strikers };

struct MyCardsPageModel : PageModel {
    Command<CardsFilter> FilterUpdateRequested;
    Property<std::vector<GameCardModelPtr>> KeeperGameCardModels;
    Property<std::vector<GameCardModelPtr>> StrikerGameCardModels;
    Property<CardsFilter> ActiveFilter{CardsFilter::Default};
    Property<MyCardsTab> ActiveTab{MyCardsTab::Strikers};
    /// The id of a guide target, a tile's or a tab's, that the list keeps in view; empty for none.
    Property<std::string> GuideTargetInView;
};

} // namespace qd
