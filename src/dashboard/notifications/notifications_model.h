#pragma once

#include "platform/runtime/command.h"
#include "platform/runtime/json.h"
#include "platform/runtime/property.h"

namespace qd {

struct NotificationPermissionPromptSetting {
    int MinMatchesPlayed = 0;
    int MinSessionsStarted = 0;
    int MinPacksOpened = 0;

    void MapJson(JsonMap& map) {
        map("minMatchesPlayed", MinMatchesPlayed);
        map("minSessionsStarted", MinSessionsStarted);
        map("minPacksOpened", MinPacksOpened);
    }
};

/// Only the two terms are shown; the plain texts are carried along.
struct NotificationMessage {
    std::string TitleLocalizationTerm;
    std::string Title;
    std::string MessageLocalizationTerm;
    std::string Message;

    void MapJson(JsonMap& map) {
        map("titleLocalizationTerm", TitleLocalizationTerm);
        map("title", Title);
        map("messageLocalizationTerm", MessageLocalizationTerm);
        map("message", Message);
    }
};

/// The messages of one kind of reminder; each reminder gets one of them at random.
struct NotificationText {
    std::string NotificationId;
    std::vector<NotificationMessage> Messages;

    void MapJson(JsonMap& map) {
        map("notificationId", NotificationId);
        map("messages", Messages);
    }
};

struct NotificationsSettings {
    /// Whether the permission prompt may be shown.
    bool Enabled = false;
    std::optional<NotificationPermissionPromptSetting> NotificationPermissionPrompt;
    std::vector<NotificationText> Texts;

    void MapJson(JsonMap& map) {
        map("enabled", Enabled);
        map("notificationsPermissionPrompt", NotificationPermissionPrompt);
        map("texts", Texts);
    }
};

/// One kind of reminder, matched to its texts by id.
struct NotificationTypeConfig {
    std::string NotificationId;
    /// A note for whoever edits the reminders; never shown
    std::string DeveloperDescription;
};

struct NotificationsModel {
    NotificationTypeConfig InactiveDay1{"InactiveDay1", "A day after the last start"};
    NotificationTypeConfig InactiveDay3{"InactiveDay3", "Three days after the last start"};
    NotificationTypeConfig InactiveDay7{"InactiveDay7", "A week after the last start"};
    NotificationTypeConfig PackOpened{"PackOpened", "When an unlocking pack has unlocked"};
    std::optional<NotificationPermissionPromptSetting> PermissionPromptSetting;
    Property<bool> PromptEnabled;
    /// Executed once the device has been asked for the permission, whatever it then answers.
    Command<> OnPermissionGranted;
    /// The prompt shows once in a run at most.
    bool PromptShown = false;
};

} // namespace qd
