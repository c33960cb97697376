/*
 * Shares one guide sequence between the two first-card guides. A subclass hands its Script to the
 * base, which observes the inventory and runs the steps; the subclass adds only the test whether
 * the guide is due and the closing tap. The steps run as coroutines on members held by reference,
 * so inventory, navigator, player and teams must outlive the processor.
 */
#pragma once

#include "tutorial/guide/triggers/guide_card_detail_navigator.h"
#include "tutorial/guide/triggers/guide_trigger_processor.h"

namespace qd {

struct InventoryModel;
struct PlayerModel;
struct TeamsModel;

/// A guide that becomes due with the inventory, and ends at a button of its card's detail page.
class CardGuideTriggerProcessor : public GuideTriggerProcessor {
protected:
    struct Script {
        // A reference, so the switches are read as they stand at the time of use.
        const GuideConfig::CardGuide& Config;
        GuideId Id;
        /// How long the inventory must have been left alone.
        Seconds QuietPeriod;
        // Localization keys, in speaking order.
        std::vector<std::string> NarratorTerms;
        CardDetailTab Tab;
    };

    CardGuideTriggerProcessor(Script script, const GuideTools& tools, const InventoryModel& inventory,
                              GuideCardDetailNavigator& navigator)
        : GuideTriggerProcessor(tools), Inventory(inventory), _script(std::move(script)), _navigator(navigator) {}

    // Asked after the screen has cleared, with the configured card as found in the inventory.
    virtual bool IsDue(const GameCard& target) const = 0;
    /// The last tap, and its record.
    virtual Task<> Finish(GameCardPtr target) = 0;

    const InventoryModel& Inventory;

private:
    void StartObservingConditionsForTrigger() final;
    Task<> Check();
    Task<> Narrate();

    const Script _script;
    GuideCardDetailNavigator& _navigator;
};

class FirstCardUpgradeGuideTriggerProcessor final : public CardGuideTriggerProcessor {
public:
    FirstCardUpgradeGuideTriggerProcessor(const GuideTools& tools, const InventoryModel& inventory,
                                          GuideCardDetailNavigator& navigator, const PlayerModel& player);

private:
    bool IsDue(const GameCard& target) const override;
    Task<> Finish(GameCardPtr target) override;

    // Its coins must cover the upgrade.
    const PlayerModel& _player;
};

class FirstCardAssignmentGuideTriggerProcessor final : public CardGuideTriggerProcessor {
public:
    FirstCardAssignmentGuideTriggerProcessor(const GuideTools& tools, const InventoryModel& inventory,
                                             GuideCardDetailNavigator& navigator, const TeamsModel& teams);

private:
    bool IsDue(const GameCard& target) const override;
    Task<> Finish(GameCardPtr target) override;

    // Without a current team the guide isn't due.
    const TeamsModel& _teams;
};

} // namespace qd
