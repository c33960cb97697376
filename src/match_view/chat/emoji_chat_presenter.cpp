/*
 * Shows the emoji choices and the short-lived bubbles of a match chat. The view's calls go into
 * the model, and bubbles appear only when the model's message collections grow, so a send shows
 * nothing by itself. The selector likewise follows the model's value.
 */
#include "match_view/chat/emoji_chat_presenter.h"

namespace qd {

namespace {

struct EmojiConfig {
    const char* EmojiKey;
    const char* Emoji;
};

/// From glum to gleeful, which the bot's moods rely on.
constexpr std::array<EmojiConfig, 10> EmojiChatConfig{{
    {"/emoji-1", "😭"},
    {"/emoji-2", "😡"},
    {"/emoji-3", "😱"},
    {"/emoji-4", "🙈"},
    {"/emoji-5", "😅"},
    {"/emoji-6", "👏"},
    {"/emoji-7", "😂"},
    {"/emoji-8", "💪"},
    {"/emoji-9", "😎"},
    {"/emoji-10", "🔥"},
}};

} // namespace

void EmojiChatPresenter::OnCreate() {
    for (const auto& [key, emoji] : EmojiChatConfig) _choices.Append({QVariantMap{{"key", key}, {"emoji", emoji}}});
    Bind(_active, _model->Active.Select([this](bool active) { return active && _config->ChatEnabled; }));
    Bind(_selectorOpen, _model->ChatWindowOpen);
    _model->PlayerMessages.Added().Subscribe(*this, [this](const std::string& key) { ShowBubble(key, true); });
    _model->OpponentMessages.Added().Subscribe(*this, [this](const std::string& key) {
        ShowBubble(key, false);
        Console::Write(LogType::Log, key);
    });
}

void EmojiChatPresenter::setSelectorOpen(bool open) {
    Handle([&] { _model->ChatWindowOpen.Set(open); });
}

void EmojiChatPresenter::send(const QString& key) {
    Handle([&] { _model->SendMessage.Execute(key.toStdString()); });
}

// A key missing from the table shows an empty bubble.
void EmojiChatPresenter::ShowBubble(const std::string& key, bool own) {
    // The key is a `std::string`, so the comparison with the table's pointers is by text and not
    // by address.
    const auto row = std::ranges::find(EmojiChatConfig, key, &EmojiConfig::EmojiKey);
    _bubbles.Append({QVariantMap{{"emoji", row == EmojiChatConfig.end() ? "" : row->Emoji}, {"own", own}}});
    // Bubbles are appended at the end and live equally long, so the one that expires is at index
    // 0.
    After(*this, 5s, [this] { _bubbles.RemoveAt(0); });
}

} // namespace qd
