/*
 * Shows the text chat as a full history and as passing bubbles. The player's text goes to the
 * model and is shown once it appears in the model's message list, while a received message first
 * waits for its sender's profile. Both paths end in `Show`, which writes the history line and the
 * bubble.
 */
#include "match_view/chat/text_chat_presenter.h"

#include "foundation/logging/logger.h"
#include "foundation/text/formatting.h"

namespace qd {

void TextChatPresenter::setWindowOpen(bool open) {
    Handle([&] { _model->ChatWindowOpen.Set(open); });
}

void TextChatPresenter::submit(const QString& text) {
    Handle([&] {
        if (!text.isEmpty()) _model->SendMessage.Execute(text.toStdString());
    });
}

bool TextChatPresenter::ActiveCheck(bool modelActive) {
    return modelActive && _model->ChatEnabled.Value();
}

void TextChatPresenter::Initialize() {
    _model->ChatEnabled.Subscribe(*this, [this](bool) { ToggleVisibility(ActiveCheck(_model->Active.Value())); });
    Bind(_windowOpen, _model->ChatWindowOpen);
    _model->PlayerMessages.Added().Subscribe(*this, [this](const PlayerMessage& message) { Show(message, true); });
    _model->OpponentMessages.Added().Subscribe(*this, &TextChatPresenter::OnOpponentMessage);
}

// The bubble shows at once, empty, and is filled when the sender's profile comes.
Task<> TextChatPresenter::OnOpponentMessage(PlayerMessage message) {
    // The running number makes this row unlike the others, so that it can be found by value even
    // with several senders waiting.
    const QVariant waiting = QVariantMap{{"avatarUrl", ""}, {"name", ""},      {"message", ""},
                                         {"own", false},    {"waiting", true}, {"bubble", ++_bubblesMade}};
    _bubbles.Append({waiting});
    const auto profile = co_await _hosted->GetPlayerProfile(message.PlayerId);
    if (!profile) {
        Logging::GetLog("TextChatPresenter").Error("Failed to get player profile" + profile.error().Report());
        // Without a profile the message leaves the bubbles and does not enter the history.
        _bubbles.Remove(waiting);
        co_return;
    }
    message.Name = PlayerNameUtils::GetDisplayName(message.PlayerId, profile->DisplayName);
    message.AvatarUrl = profile->AvatarUrl;
    Show(message, false, waiting);
}

// A bubble of the player's own shows the model's avatar; the line in the history carries none.
void TextChatPresenter::Show(const PlayerMessage& message, bool own, const QVariant& waitingBubble) {
    QVariantMap line{{"avatarUrl", ToView<QString>(message.AvatarUrl)},
                     {"name", ToView<QString>(message.Name)},
                     {"message", ToView<QString>(message.Message)},
                     {"own", own}};
    _history.Append({line});
    if (own) line["avatarUrl"] = ToView<QString>(_model->PlayerAvatarUrl.Value());
    line["bubble"] = ++_bubblesMade;
    std::vector<Row> bubbles = _bubbles.Rows();
    // The default argument is an invalid variant, which equals no row, so the player's own
    // messages go to the end; a filled bubble keeps its place.
    const auto waiting = std::ranges::find(bubbles, waitingBubble, &Row::Item);
    if (waiting != bubbles.end()) waiting->Item = line;
    else bubbles.push_back({line});
    _bubbles.Set(std::move(bubbles));
    // Removed by value, not by index: a bubble that waited for its profile may outlast newer ones,
    // as its five seconds start only when it is filled.
    After(*this, 5s, [this, bubble = QVariant(line)] { _bubbles.Remove(bubble); });
}

} // namespace qd
