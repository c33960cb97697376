/*
 * Runs the emoji chat of a duel and the text chat of an event against a chat model whose signals
 * are written into lists. The controllers join and leave channels by those signals, pass on
 * messages from others, and limit how many messages the player may send within a sliding time
 * window. Both tests set up the connection ids first, then Initialize, send over simulated time
 * and end with Dispose, which must leave no channel joined.
 */
#include <gmock/gmock.h>

#include "app/chat/chat_model.h"
#include "domain/backend/connections.h"
#include "domain/player/player_model.h"
#include "foundation/toasts/toast_message_service.h"
#include "match/event/event_session_model.h"
#include "match/event_hud/event_widget_models.h"
#include "match/hud/widget_models.h"
#include "match/session/duel_session_model.h"
#include "match/session/match_kind.h"
#include "match_view/chat/duel_match_chat_controller.h"
#include "match_view/chat/event_chat_controller.h"
#include "support/simulation.h"

namespace qd {
namespace {

using testing::ElementsAre;

class InMatchChat : public testing::Test {
protected:
    // Subscribing adds an id and unsubscribing erases it, so _channels holds the channels joined
    // right now and not a history. An exact match on it therefore also proves that the old channel
    // was left.
    InMatchChat() {
        _chat.SubscribeToChannel.Subscribe(_simulation, [this](const std::string& id) { _channels.push_back(id); });
        _chat.UnSubscribeFromChannel.Subscribe(_simulation,
                                               [this](const std::string& id) { std::erase(_channels, id); });
        _chat.SendMessage.Subscribe(_simulation, [this](const ChatMessageRequest& sent) {
            _sent.push_back(sent.Channel + ": " + sent.Message);
        });
    }

    int Refusals() const {
        return static_cast<int>(std::ranges::count_if(_toasts.Toasts().Items(), [](const ToastMessagePtr& toast) {
            return toast->Message.Value() == "Too many reactions";
        }));
    }

    Simulation _simulation;
    GameConnectionModel _connections;
    ChatModel _chat;
    ToastMessageService _toasts;
    std::vector<std::string> _channels;
    std::vector<std::string> _sent;
};

TEST_F(InMatchChat, EmojisGoToTheDuelsChannelAndToThreeInEightSeconds) {
    DuelSessionModel session;
    EmojiChatModel emojis;
    DuelMatchChatController controller(_connections, session, emojis, _chat, _toasts);
    _connections.GameId.Set("game-1");
    controller.Initialize();
    EXPECT_THAT(_channels, ElementsAre("game-1"));

    _chat.OtherMessages.Add({"rival", "game-1", "/emoji-3"});
    _chat.OtherMessages.Add({"rival", "game-1b", "/emoji-4"});
    EXPECT_THAT(emojis.OpponentMessages.Items(), ElementsAre("/emoji-3", "/emoji-4")) << "of whatever channel";

    // The sends come at 0, 2, 4 and 6 s. At 6 s the three earlier ones are all younger than 8 s,
    // so the fourth is refused. The picker is opened each time because an accepted emoji closes
    // it.
    for (const char* key : {"/emoji-1", "/emoji-2", "/emoji-5", "/emoji-6"}) {
        emojis.ChatWindowOpen.Set(true);
        emojis.SendMessage.Execute(key);
        _simulation.Run(2s);
    }
    EXPECT_THAT(_sent, ElementsAre("game-1: /emoji-1", "game-1: /emoji-2", "game-1: /emoji-5"));
    EXPECT_EQ(Refusals(), 1);
    EXPECT_TRUE(emojis.ChatWindowOpen.Value()) << "a refused emoji leaves the picker open";
    _simulation.Run(0.1s);
    emojis.SendMessage.Execute("/emoji-7");
    EXPECT_EQ(_sent.back(), "game-1: /emoji-7") << "once the first is 8 s old";
    EXPECT_FALSE(emojis.ChatWindowOpen.Value());
    EXPECT_EQ(emojis.PlayerMessageTimes.Items().size(), 3u)
        << "the first went out of the window, the refusal left none";
    // Exact equality works because no simulated time passes between the send and this check.
    EXPECT_EQ(emojis.PlayerMessageTimes.Items().back(), Time::UtcNow());

    _connections.GameId.Set("game-2");
    EXPECT_THAT(_channels, ElementsAre("game-2"));
    controller.Dispose();
    EXPECT_TRUE(_channels.empty());
}

TEST_F(InMatchChat, TextsKeepToTheEventsChannelAndToThreeInTwentySeconds) {
    EventSessionModel session;
    TextChatModel texts;
    PlayerModel player;
    player.PlayerId.Set("me");
    player.AvatarUrl.Set("http://backend/avatars/avatar_02.png");
    const MatchConfig config{.ChatEnabled = true};
    _connections.EventId.Set("event-7");
    EventChatController controller(_connections, session, _chat, texts, player, config, _toasts);
    controller.Initialize();
    EXPECT_TRUE(texts.ChatEnabled.Value());
    EXPECT_EQ(texts.PlayerAvatarUrl.Value(), "http://backend/avatars/avatar_02.png");
    _chat.IsChatConnected.Set(true);
    EXPECT_TRUE(_channels.empty()) << "not before the event is under way";
    session.MatchState.Set(MatchState::Initilized);
    EXPECT_FALSE(texts.Active.Value()) << "a match that is only initialised is not under way";
    session.MatchState.Set(MatchState::Start);
    EXPECT_THAT(_channels, ElementsAre("event-7"));

    _chat.OtherMessages.Add({"rival", "event-7", "Olé!"});
    // A message of another channel is dropped here, unlike in the duel's chat, which takes
    // messages of any channel.
    _chat.OtherMessages.Add({"rival", "game-1", "/emoji-4"});
    ASSERT_EQ(texts.OpponentMessages.Items().size(), 1u);
    EXPECT_EQ(texts.OpponentMessages.Items()[0].Message, "Olé!");

    // The sends come at 0, 5, 10, 15 and 21 s. At 15 s three lines are younger than 20 s, so
    // "four" is refused. At 21 s "one" has left the window and "five" goes out, which leaves the
    // times 5, 10 and 21.
    for (const auto& [line, wait] : {std::pair{"one", 5s}, {"two", 5s}, {"three", 5s}, {"four", 6s}, {"five", 0s}}) {
        texts.SendMessage.Execute(line);
        _simulation.Run(wait);
    }
    EXPECT_THAT(_sent, ElementsAre("event-7: one", "event-7: two", "event-7: three", "event-7: five"));
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(texts.PlayerMessageTimes.Items().size(), 3u);
    EXPECT_EQ(texts.PlayerMessages.Items()[0].AvatarUrl, "") << "the player's own lines carry no avatar";
    controller.Dispose();
    EXPECT_TRUE(_channels.empty());
}

} // namespace
} // namespace qd
