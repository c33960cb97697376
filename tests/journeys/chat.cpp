#include <gmock/gmock.h>

#include "app/chat/chat_model.h"
#include "backend/auth/login_service.h"
#include "domain/backend/connections.h"
#include "journeys/support/client.h"
#include "local_backend/services.h"
#include "platform/engine/application.h"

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

    // A lost chat is opened again only by a game that has focus, every 30 frames; the realtime database comes back
    // by itself all the same.
    auto& anaFocus = ana.Get<Application>().Focused;
    const auto& anaRealtime = ana.Get<IPersistentBackendConnection>().ConnectionState();
    anaFocus.Set(false);
    world.Backend().Parts().Chat.DropConnections();
    world.Backend().Parts().Realtime.DropConnections();
    ASSERT_TRUE(world.RunUntil([&] { return !anaChat.IsChatConnected.Value() && !boChat.IsChatConnected.Value(); }));
    ASSERT_TRUE(world.RunUntil([&] { return boChat.IsChatConnected.Value(); }, 1.1s));
    world.Run(5s);
    EXPECT_FALSE(anaChat.IsChatConnected.Value()) << "nothing runs without focus";
    EXPECT_EQ(anaRealtime.Value(), ConnectionState::Connected);
    anaFocus.Set(true);
    ASSERT_TRUE(world.RunUntil([&] { return anaChat.IsChatConnected.Value(); }, 1.1s));
    boChat.SendMessage.Execute({"duel", "back"});
    world.Run(1s);
    EXPECT_EQ(anaChat.OtherMessages.Items().back().Message, "back") << "its channel is joined again";
}

} // namespace
} // namespace qd
