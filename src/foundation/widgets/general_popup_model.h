/*
 * Holds the state and commands around general popups, without logic of its own.
 */
#pragma once

#include "platform/runtime/property.h"

namespace qd {

enum class GeneralPopupType {
    LowOnCoins,
    LowOnGems,
    ChooseYourTeam,
    LowOnEnergy,
    GetNotifications,
    PlayerAttributes,
    HighestOvr,
    AreYouEnjoyingGame,
    SendUsFeedback
};

/// Shared by the dashboard's general popups and whoever asks for one.
struct GeneralPopupModel {
    Property<bool> Active;
    // A request carries its type as the argument, while PopupType keeps one as a value that can be
    // read later.
    Command<GeneralPopupType> RequestPopup;
    Property<GeneralPopupType> PopupType;
    Command<> GoToStoreRequested;
    Command<> GoToCardsRequested;
    Command<> HighestOverallRequested;
    Command<> EnableNotificationsRequested;
    Property<bool> AdAvailable;
    Command<> FeedbackPopupDismissed;
    Command<> FeedbackNegativeSendEmail;
    Command<> FeedbackPositiveAppReviewRedirect;
};

} // namespace qd
