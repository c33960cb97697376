/*
 * Declares an observer that reduces the visibility of several overlay models to one flag and a
 * wait on it. The models come in by reference and stay owned elsewhere, so they must outlive the
 * observer. Initialize has to be called first: it connects the flag, and the wait relies on the
 * flag.
 */
#pragma once

#include "platform/runtime/property.h"

namespace qd {

// Forward declarations are enough as only references are kept; code that reads the models needs
// their full headers.
struct CardUpgradeModel;
struct DropRevealModel;
struct EventRewardDialogModel;
struct GeneralPopupModel;
struct LeaderboardGroupDialogModel;
struct LeaderboardRewardDialogModel;
struct LevelUpPageModel;
struct PurchaseCompleteTriggerModel;

/// Whether any screen covers the dashboard's pages, where the guides point.
class OnTopComponentObserver : public Owner {
public:
    OnTopComponentObserver(CardUpgradeModel& cardUpgrade, DropRevealModel& dropReveal,
                           PurchaseCompleteTriggerModel& purchaseComplete, LevelUpPageModel& levelUp,
                           GeneralPopupModel& generalPopup, EventRewardDialogModel& eventReward,
                           LeaderboardRewardDialogModel& leaderboardReward,
                           LeaderboardGroupDialogModel& leaderboardGroup)
        : _cardUpgrade(cardUpgrade), _dropReveal(dropReveal), _purchaseComplete(purchaseComplete), _levelUp(levelUp),
          _generalPopup(generalPopup), _eventReward(eventReward), _leaderboardReward(leaderboardReward),
          _leaderboardGroup(leaderboardGroup) {}

    // Written by the subscription made in Initialize; true while at least one of the watched
    // screens is visible.
    Property<bool> OnTopComponentIsVisible;

    void Initialize();
    /// Done at once when nothing covers the pages, else once nothing has for three seconds.
    Task<> WaitForClearScreen();

    /// The card upgrade screen's; the card detail page itself is not watched.
    const Property<bool>& CardDetailIsVisible() const;
    // Like the other accessors, gives a reference to the model's own property, valid as long as
    // the model.
    const Property<bool>& DropRevealIsVisible() const;
    const Property<bool>& PurchaseCompleteIsVisible() const;
    const Property<bool>& LevelUpIsVisible() const;
    const Property<bool>& GeneralPopupIsVisible() const;
    const Property<bool>& EventRewardDialogIsVisible() const;
    const Property<bool>& LeaderboardRewardDialogIsVisible() const;
    const Property<bool>& LeaderboardGroupDialogIsVisible() const;

private:
    // Const here although the constructor takes them mutable: the observer reads visibility and
    // cannot close a screen.
    const CardUpgradeModel& _cardUpgrade;
    const DropRevealModel& _dropReveal;
    const PurchaseCompleteTriggerModel& _purchaseComplete;
    const LevelUpPageModel& _levelUp;
    const GeneralPopupModel& _generalPopup;
    const EventRewardDialogModel& _eventReward;
    const LeaderboardRewardDialogModel& _leaderboardReward;
    const LeaderboardGroupDialogModel& _leaderboardGroup;
};

} // namespace qd
