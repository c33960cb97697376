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

Task<> TextChatPresenter::OnOpponentMessage(PlayerMessage message) {
    const auto profile = co_await _hosted->GetPlayerProfile(message.PlayerId);
    if (!profile) {
        Logging::GetLog("TextChatPresenter").Error("Failed to get player profile" + profile.error().Report());
        co_return;
    }
    message.Name = PlayerNameUtils::GetDisplayName(message.PlayerId, profile->DisplayName);
    message.AvatarUrl = profile->AvatarUrl;
    Show(message, false);
}

// A bubble of the player's own shows the model's avatar; the line in the history carries none.
void TextChatPresenter::Show(const PlayerMessage& message, bool own) {
    QVariantMap line{{"avatarUrl", ToView<QString>(message.AvatarUrl)},
                     {"name", ToView<QString>(message.Name)},
                     {"message", ToView<QString>(message.Message)},
                     {"own", own}};
    _history.Append({line});
    if (own) line["avatarUrl"] = ToView<QString>(_model->PlayerAvatarUrl.Value());
    _bubbles.Append({line});
    After(*this, 5s, [this] { _bubbles.RemoveAt(0); });
}

} // namespace qd
