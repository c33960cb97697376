#include <gmock/gmock.h>

#include "app/chat/chat_model.h"
#include "backend/auth/login_service.h"
#include "domain/backend/connections.h"
#include "journeys/support/client.h"
#include "local_backend/services.h"
#include "platform/engine/application.h"
#include "platform/services/chat/chat_client.h"

namespace qd {
namespace {

using testing::ElementsAre;

TEST(Journey, Chat) {
    World world;
    world.SkipTutorial();
    Client ana(world, {.Profile = "ana"});
    Client bo(world, {.Profile = "bo"});
    ana.WaitForScene("Login");
    bo.WaitForScene("Login");
    auto& anaChat = ana.Get<ChatModel>();
    auto& boChat = bo.Get<ChatModel>();
    // The chat of a duel that both play.
    world.Backend().Parts().Chat.AllowJoin([](const std::string&, const std::string& channel) {
        return channel == "duel" ? std::optional<Seconds>(8s) : std::nullopt;
    });

    // Asked for before there is a connection, or even a player.
    anaChat.SubscribeToChannel.Execute("duel");
    boChat.SubscribeToChannel.Execute("duel");
    boChat.SendMessage.Execute({"duel", "hello"});
    ana.SignInAsGuest();
    bo.SignInAsGuest();
    world.Run(1s);
    const ChatMessage hello{bo.PlayerId(), "duel", "hello"};
    EXPECT_THAT(anaChat.OtherMessages.Items(), ElementsAre(hello));
    EXPECT_THAT(boChat.PlayerMessages.Items(), ElementsAre(hello));
    // Once for each of the two, when the chat has joined them.
    EXPECT_EQ(world.CountMessages("Subscribed to: duel"), 2);

    // Another account on the same device speaks as itself.
    bo.Get<LoginService>().LogOut();
    bo.Press("confirmTerms");
    bo.Press("signInWithFacebook");
    bo.Press("identityName");
    bo.Type("Bo");
    bo.Press("chooseIdentity");
    bo.WaitForScene("Dashboard");
    ASSERT_NE(bo.PlayerId(), hello.PlayerId);
    boChat.SubscribeToChannel.Execute("duel");
    boChat.SendMessage.Execute({"duel", "again"});
    world.Run(1s);
    const ChatMessage again{bo.PlayerId(), "duel", "again"};
    EXPECT_THAT(anaChat.OtherMessages.Items(), ElementsAre(hello, again));
    EXPECT_THAT(boChat.PlayerMessages.Items(), ElementsAre(hello, again));
    EXPECT_THAT(boChat.OtherMessages.Items(), testing::IsEmpty());

    // However many arrive, only the latest are kept. Each is sent within the backend's limit on a duel's chat.
    world.Run(8s);
    for (int message = 0; message < 25; ++message) {
        boChat.SendMessage.Execute({"duel", std::to_string(message)});
        world.Run(3s);
    }
    ASSERT_EQ(anaChat.OtherMessages.Items().size(), 20u);
    EXPECT_EQ(anaChat.OtherMessages.Items().front().Message, "5");
    EXPECT_EQ(anaChat.OtherMessages.Items().back().Message, "24");

    // Without focus nothing of the chat runs: what arrives waits, and a lost connection is not opened again. With focus
    // it is opened every 30 frames, and its channels are joined again. The realtime database comes back by itself.
    auto& anaFocus = ana.Get<Application>().Focused;
    const auto& anaClient = ana.Get<IChatClient>();
    anaFocus.Set(false);
    world.Run(8s);
    boChat.SendMessage.Execute({"duel", "away"});
    world.Run(1s);
    EXPECT_EQ(anaChat.OtherMessages.Items().back().Message, "24") << "it waits for focus";
    world.Backend().Parts().Chat.DropConnections();
    world.Backend().Parts().Realtime.DropConnections();
    ASSERT_TRUE(world.RunUntil([&] { return !boChat.IsChatConnected.Value(); }));
    ASSERT_TRUE(world.RunUntil([&] { return boChat.IsChatConnected.Value(); }, 1.1s));
    world.Run(5s);
    EXPECT_EQ(anaClient.State().Value(), ChatState::Disconnected);
    EXPECT_TRUE(anaChat.IsChatConnected.Value()) << "the loss has not reached the game yet";
    EXPECT_EQ(ana.Get<IPersistentBackendConnection>().ConnectionState().Value(), ConnectionState::Connected);

    anaFocus.Set(true);
    world.Step();
    EXPECT_EQ(anaChat.OtherMessages.Items().back().Message, "away");
    EXPECT_FALSE(anaChat.IsChatConnected.Value());
    ASSERT_TRUE(world.RunUntil([&] { return anaChat.IsChatConnected.Value(); }, 1.1s));
    world.Run(2s);
    boChat.SendMessage.Execute({"duel", "back"});
    world.Run(1s);
    EXPECT_EQ(anaChat.OtherMessages.Items().back().Message, "back");
}

} // namespace
} // namespace qd
