/*
 * Links the dashboard's reveal model to the reveal page's own model. A pack type and a drop flow
 * in and become the page's look, card lists and currencies; closing the page clears both sides.
 */
#pragma once

#include "dashboard/reveal/drop_reveal_model.h"

namespace qd {

class GameCardCreatorService;
class GameCardGetterService;
struct OverlayLoadingModel;
struct PlayerModel;
struct ProgressAnimationConfig;

class DropRevealPageController : public Owner {
public:
    // Everything is kept by reference, so all of it must outlive the controller.
    DropRevealPageController(DropRevealModel& reveal, DropRevealPageModel& page, OverlayLoadingModel& overlay,
                             PlayerModel& player, const GameCardCreatorService& creator,
                             const GameCardGetterService& getter, const ProgressAnimationConfig& config)
        : _reveal(reveal), _page(page), _overlay(overlay), _player(player), _creator(creator), _getter(getter),
          _config(config) {}

    void Initialize();

private:
    // Needs a drop that holds a value, which the filter on the subscription sees to.
    void RevealDrop(const std::optional<Drop>& drop);
    // With 5 copies owned after a drop of 2, the count starts at 5 - 2 = 3.
    GameCardModelPtr CreateCountingUpCard(const DropItem& item) const;
    void HandleClosePage();

    DropRevealModel& _reveal;
    DropRevealPageModel& _page;
    OverlayLoadingModel& _overlay;
    PlayerModel& _player;
    const GameCardCreatorService& _creator;
    const GameCardGetterService& _getter;
    const ProgressAnimationConfig& _config;
};

} // namespace qd
