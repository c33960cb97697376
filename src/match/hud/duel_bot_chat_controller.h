#pragma once

#include "match/session/duel_session_model.h"

namespace qd {

class Random;
struct ChatBotConfig;
struct EmojiChatModel;

/// Lets the backend's bot answer shots, the player's emojis and the end of the match, by chance.
class DuelBotChatController : public Owner {
public:
    DuelBotChatController(DuelSessionModel& session, EmojiChatModel& chat, const ChatBotConfig& config, Random& random)
        : _session(session), _chat(chat), _config(config), _random(random) {}

    void Initialize();
    /// Runs the pause after the bot's last emoji down.
    void Tick();

private:
    enum class Mood { Neutral = -1, Bad = 0, Good = 1 };

    void InitializeBotChat();
    void CloseBotChat();
    void OnShotResult();
    void OnPlayerReaction();
    void OnMatchFinished();
    void SendRandomReaction(Mood mood);
    Mood MoodAfter(bool success);
    bool Passes(float chance);
    Seconds ThinkingTime();
    bool ReactionOnCooldown() const { return _currentCooldown > 0; }

    DuelSessionModel& _session;
    EmojiChatModel& _chat;
    const ChatBotConfig& _config;
    Random& _random;
    Owner _listeners;
    float _currentCooldown = 0;
};

} // namespace qd
