/*
 * Makes a bot opponent answer with emojis. When the match gets going, InitializeBotChat decides
 * once whether this bot chats at all and then listens for shots, the player's messages and the end
 * of the match. A reaction first has to pass its own chance; sending one starts a cooldown that
 * Tick runs down and that holds back answers to shots and messages, but not the one at the end.
 */
#include "match/hud/duel_bot_chat_controller.h"

#include "domain/config/config_records.h"
#include "match/hud/widget_models.h"
#include "match/session/match_kind.h"
#include "platform/runtime/random.h"

namespace qd {

void DuelBotChatController::Initialize() {
    _session.MatchState.WhereEquals(MatchState::InProgress)
        .First()
        .Subscribe(*this, &DuelBotChatController::InitializeBotChat);
    // Five seconds outlast the longest thinking time of three, so the closing reaction is sent
    // before its listener is released.
    _session.MatchState.WhereEquals(MatchState::Finished)
        .First()
        .Delay(5s)
        .Subscribe(*this, &DuelBotChatController::CloseBotChat);
}

void DuelBotChatController::Tick() {
    if (_currentCooldown > 0) _currentCooldown -= Time::Delta();
}

void DuelBotChatController::InitializeBotChat() {
    if (!Passes(_config.BotActiveChance) || !_config.ChatBotEnabled || !_session.OpponentModel.IsBot()) return;
    _session.RoundState.WhereEquals(RoundState::Shooting).Subscribe(_listeners, [this] {
        After(_listeners, MatchConstants::ShotResultDelay + ThinkingTime(), [this] { OnShotResult(); });
    });
    // This thinking time is drawn once, on subscribing, and holds for all messages of the match;
    // the one for shots is drawn anew each time.
    _chat.PlayerMessages.Added().Delay(ThinkingTime()).Subscribe(_listeners, [this] { OnPlayerReaction(); });
    _session.MatchState.WhereEquals(MatchState::Finished).Delay(ThinkingTime()).Subscribe(_listeners, [this] {
        OnMatchFinished();
    });
}

void DuelBotChatController::CloseBotChat() {
    _listeners.Release();
}

void DuelBotChatController::OnShotResult() {
    if (!Passes(_config.ShotResultResponseChance) || ReactionOnCooldown()) return;
    const bool scored = _session.ShotResult.Value() == ShotResultType::Goal;
    // True when the bot's side did well: it shot and scored, or it kept and there was no goal.
    SendRandomReaction(MoodAfter(scored == _session.OpponentModel.IsStriker()));
}

void DuelBotChatController::OnPlayerReaction() {
    if (Passes(_config.OpponentReactionResponseChance) && !ReactionOnCooldown()) SendRandomReaction(Mood::Neutral);
}

void DuelBotChatController::OnMatchFinished() {
    if (Passes(_config.GameEndResponseChance))
        SendRandomReaction(MoodAfter(_session.OpponentModel.Score.Value() > _session.PlayerModel.Score.Value()));
}

void DuelBotChatController::SendRandomReaction(Mood mood) {
    // The emojis run from glum to gleeful.
    const int emoji = _random.Range(mood == Mood::Good ? 5 : 1, mood == Mood::Bad ? 6 : 11);
    _chat.OpponentMessages.Add(fmt::format("/emoji-{}", emoji));
    _currentCooldown = _random.RangeInclusive(_config.MinMessageCooldown, _config.MaxMessageCooldown);
}

DuelBotChatController::Mood DuelBotChatController::MoodAfter(bool success) {
    // When the flip passes, the mood is turned round: a success gives Bad and a failure Good.
    return success != Passes(_config.FlippedReactionChance) ? Mood::Good : Mood::Bad;
}

bool DuelBotChatController::Passes(float chance) {
    return chance >= static_cast<float>(_random.Range(0, 100)) / 100;
}

Seconds DuelBotChatController::ThinkingTime() {
    return Seconds(_random.Range(1, 4));
}

} // namespace qd
