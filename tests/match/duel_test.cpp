/*
 * Tests the pool of computer opponents, the bot's chat and choice of cell, and the handing of a
 * test player's cards to a match. The pool is first built by hand to pin down how an opponent is
 * picked, then generated from the card catalogue and taken through text and back, and last loaded
 * as shipped and held against the difficulty settings. Random sources have fixed seeds, so a
 * failure repeats. The controller tests change the session's properties as a match would and read
 * what the controllers write back.
 */
#include <gmock/gmock.h>

#include "domain/cards/card_configurations.h"
#include "domain/config/config_records.h"
#include "domain/config/game_start_configuration.h"
#include "domain/grid/hexagon_grid_utils.h"
#include "domain/match/match_start_model.h"
#include "match/ghosts/ghost_players.h"
#include "match/ghosts/test_match_initializer.h"
#include "match/hud/duel_bot_chat_controller.h"
#include "match/hud/widget_models.h"
#include "match/local_duel/local_duel_controllers.h"
#include "platform/engine/art_provider.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/random.h"
#include "support/simulation.h"

namespace qd {
namespace {

// Makes a ghost without strikers, so its keeper alone carries the team's power. The tests count on
// a keeper of power 476 giving a team overall of 119, which is why the wanted overall is
// multiplied by four.
PlayerGhostData Ghost(std::string name, int keeperId, int overall) {
    return {.Name = std::move(name), .Keeper = {{.Id = keeperId, .Power = overall * 4}}};
}

// With bounds of 100 and 120 the ghosts exactly on them are refused, and the one of 110 has the
// player's own keeper, 2, so 119 is the sole match.
TEST(Ghosts, OpponentLiesStrictlyWithinTheBoundsOrElseNearestToThePlayer) {
    const GhostPlayersModel model{.GhostPlayers = {Ghost("low", 1, 100), Ghost("same keeper", 2, 110),
                                                   Ghost("fit", 1, 119), Ghost("high", 1, 120)}};
    Random random(1);
    const GhostPlayersService ghosts(model, random);
    // Twenty picks, because a single random one could land on the right ghost even if others were
    // let through.
    for (int pick = 0; pick < 20; ++pick) EXPECT_EQ(ghosts.GetRandomOpponent(0, 2, 100, 120)->Name, "fit");
    // No overall lies between 0 and 0, so the nearest to 105 is taken. The ghosts of 100 and 110
    // are both five away and the earlier one wins, although it has the player's keeper, 1: here
    // the keeper does not rule a ghost out.
    EXPECT_EQ(ghosts.GetRandomOpponent(105, 1, 0, 0)->Name, "low");

    const GhostPlayersModel empty;
    // An empty pool has no nearest ghost either, whatever the bounds, so a caller must be ready
    // for a null pointer.
    EXPECT_EQ(GhostPlayersService(empty, random).GetRandomOpponent(105, 1, 0, 200), nullptr);
}

// The loaded pool lends its first ghost as the hand-made one. Generation then replaces the pool
// instead of adding to it, so two generated ghosts and one hand-made give three.
TEST(Ghosts, GenerationMakesTheAskedNumberOfTeamsAndThenAddsTheHandMadeOnes) {
    const auto cards = CardConfigurations::Load();
    auto model = GhostPlayersModel::Load(cards);
    model.ManualGhostPlayers = {model.GhostPlayers.front()};
    model.ManualGhostPlayers[0].AvatarUrl = "https://example.org/avatars/nora.png";
    model.NumberOfPlayersToGenerate = 2;
    Random random(7);
    model.GeneratePlayers(cards, random);
    ASSERT_EQ(model.GhostPlayers.size(), 3u);
    for (int number = 1; number <= 2; ++number) {
        const PlayerGhostData& ghost = model.GhostPlayers[number - 1];
        EXPECT_EQ(ghost.Name, fmt::format("Player {}", number));
        ASSERT_EQ(ghost.Strikers.size(), 3u);
        std::set<int> ids;
        for (const StrikerCardAttributes& striker : ghost.Strikers) {
            ids.insert(striker.Id);
            // A catalogue card without a PlayfabId must not be dealt to a ghost.
            EXPECT_FALSE(cards.StrikerCardConfigurationByCardId(striker.Id)->PlayfabId.empty());
            EXPECT_TRUE(striker.Level >= 1 && striker.Level <= 5) << striker.Level;
        }
        EXPECT_EQ(ids.size(), 3u) << "no striker twice";
        EXPECT_TRUE(ghost.Keeper.Level >= 1 && ghost.Keeper.Level <= 5) << ghost.Keeper.Level;
    }
    EXPECT_EQ(model.GhostPlayers[2].Name, model.ManualGhostPlayers[0].Name);

    // The highest overall is stored in the model, so it has to be measured again after a change to
    // the pool.
    model.GetMaxTeamOverall();
    EXPECT_EQ(model.MaxTeamOverall,
              std::ranges::max(model.GhostPlayers, {}, &PlayerGhostData::GetTeamOverall).GetTeamOverall());
    const auto read = GhostPlayersModel::FromText(model.ToText(), cards);
    EXPECT_EQ(read.GhostPlayers[1].Strikers[2].Power, model.GhostPlayers[1].Strikers[2].Power);
    EXPECT_EQ(std::tuple(read.NumberOfPlayersToGenerate, read.MaxTeamOverall), std::tuple(2, model.MaxTeamOverall));
    EXPECT_EQ(read.GhostPlayers[2].AvatarUrl, "https://example.org/avatars/nora.png") << "a hand-made avatar is kept";
    EXPECT_EQ(read.ManualGhostPlayers[0].AvatarUrl, "https://example.org/avatars/nora.png");
    EXPECT_EQ(read.GhostPlayers[0].AvatarUrl, "");

    // Without ghosts there is no maximum to take, and the stored value must fall to 0 rather than
    // stay at the earlier one.
    model.GhostPlayers.clear();
    model.GetMaxTeamOverall();
    EXPECT_EQ(model.MaxTeamOverall, 0);

    CardConfigurations few = cards;
    // Cards without an id go first, so that the two left by the resize are both cards a team can
    // be dealt.
    std::erase_if(few.Strikers, [](const StrikerCardConfiguration& card) { return card.PlayfabId.empty(); });
    few.Strikers.resize(2);
    model.GeneratePlayers(few, random);
    EXPECT_EQ(model.GhostPlayers[0].Strikers.size(), 2u) << "a short catalogue makes a short team";
}

// Holds the shipped file to its own rules: a change to the hand-made ghosts or the numbers without
// a new generation fails on the count, the names, the maximum or the text.
TEST(Ghosts, TheShippedPoolEndsWithTheHandMadeGhostsAndKnowsItsHighestOverall) {
    const auto shipped = GhostPlayersModel::Load(CardConfigurations::Load());
    const auto names = [](auto&& ghosts) {
        std::vector<std::string> listed;
        for (const PlayerGhostData& ghost : ghosts) listed.push_back(ghost.Name);
        return listed;
    };
    ASSERT_FALSE(shipped.ManualGhostPlayers.empty());
    EXPECT_EQ(shipped.GhostPlayers.size(), shipped.ManualGhostPlayers.size() + shipped.NumberOfPlayersToGenerate);
    EXPECT_EQ(names(shipped.GhostPlayers | std::views::drop(shipped.NumberOfPlayersToGenerate)),
              names(shipped.ManualGhostPlayers))
        << "the pool was not generated again after a change";
    // Measured on a copy, so that the stored maximum is still there to compare with.
    auto measured = shipped;
    measured.GetMaxTeamOverall();
    EXPECT_EQ(measured.MaxTeamOverall, shipped.MaxTeamOverall);
    EXPECT_EQ(shipped.ToText(), Assets::ReadText("data/ghost_players.json")) << "the file is as the tool writes it";
}

TEST(Ghosts, EveryShippedDifficultyHasSeveralWithAvatars) {
    const auto model = GhostPlayersModel::Load(CardConfigurations::Load());
    for (const PlayerGhostData& ghost : model.GhostPlayers) EXPECT_TRUE(FindArt(ghost.AvatarSprite)) << ghost.Name;
    const auto start = FromJsonText<GameStartConfiguration>(Assets::ReadText("config/gameStartConfiguration.json"));
    for (const MatchDifficultyStep& step : start.MatchDifficulties) {
        // Both bounds are exclusive, as in the pick of a random opponent: a ghost exactly at
        // MinBotPower does not count.
        const auto fits = [&](const PlayerGhostData& ghost) {
            return ghost.GetTeamOverall() > step.MinBotPower && ghost.GetTeamOverall() < step.MaxBotPower;
        };
        EXPECT_GE(std::ranges::count_if(model.GhostPlayers, fits), 3) << step.MinFans;
    }
}

// Seventeen seconds are played in all. A cooldown of 100 seconds lets one ordinary message through
// and the closing one comes regardless, which makes two; with one second the player's emoji is
// answered as well, which makes three.
TEST(BotChat, OnlyTheBackendsBotAnswersAndItsCooldownSparesTheLastWord) {
    struct Case {
        const char* OpponentId;
        float Cooldown;
        size_t Answers;
    };
    // A cooldown of a second has run out before the player's emoji comes; one of a hundred seconds has not.
    for (const auto& [opponentId, cooldown, answers] :
         {Case{"LOCAL_BOT_ID", 100, 0}, Case{"R1:bot", 100, 2}, Case{"R1:bot", 1, 3}}) {
        Simulation simulation;
        DuelSessionModel session;
        EmojiChatModel chat;
        Random random(1);
        const ChatBotConfig config{true, 1, cooldown, cooldown, 1, 1, 1, -1};
        DuelBotChatController bot(session, chat, config, random);
        bot.Initialize();
        // Ties Tick to the simulated frames; without it the bot would not notice time passing.
        EveryFrame(bot, [&] { bot.Tick(); });
        session.OpponentModel.PlayerId.Set(opponentId);
        session.MatchState.Set(MatchState::InProgress);

        session.RoundState.Set(RoundState::Shooting);
        simulation.Run(7s);
        chat.PlayerMessages.Add("/emoji-1");
        simulation.Run(4s);
        session.OpponentModel.Score.Set(1);
        session.MatchState.Set(MatchState::Finished);
        simulation.Run(6s);
        ASSERT_EQ(chat.OpponentMessages.Items().size(), answers) << opponentId << " " << cooldown;
        // The pattern has to match the whole message, so the last word is one of the emojis 5 to
        // 10.
        if (answers > 0) EXPECT_THAT(chat.OpponentMessages.Items().back(), testing::MatchesRegex("/emoji-([5-9]|10)"));
    }
}

TEST(Ghosts, TheTestPlayersCardsGoIntoTheNextMatchThatIsThere) {
    Simulation simulation;
    const TestGameArgs args{{.Name = "test",
                             .Keeper = {{.Id = 3, .Power = 40}},
                             .Strikers = {{{.Id = 105, .Power = 30}}, {{.Id = 106, .Power = 35}}}}};
    MatchStartModel matchStart;
    // With no match arguments set, Initialize leaves them empty instead of making some.
    TestMatchInitializer(matchStart, args).Initialize();
    EXPECT_FALSE(matchStart.Args.Value()) << "nothing to write into";

    const auto duel = std::make_shared<LocalDuel>();
    // The match shares this pointer, so what the initializer writes can be read through duel.
    matchStart.Args.Set(duel);
    TestMatchInitializer(matchStart, args).Initialize();
    EXPECT_EQ(duel->KeeperCardAttributes.Id, 3);
    ASSERT_EQ(duel->StrikerCardAttributes.size(), 2u);
    EXPECT_EQ(duel->StrikerCardAttributes[1].Id, 106);
}

TEST(BotCell, IsDrawnFromTheNineCellsAtEachPreparationAndClearedAtAnticipation) {
    Simulation simulation;
    DuelSessionModel session;
    Random random(3);
    BotActionHexagonController bot(session, random);
    bot.Initialize();
    std::set<int> drawn;
    // If the nine cells are equally likely, the chance that 400 draws miss a given one is
    // (8/9)^400, far below one in a billion.
    for (int part = 0; part < 400; ++part) {
        session.RoundState.Set(RoundState::Preparation);
        // The optional's value() throws if Preparation left the bot without a cell.
        drawn.insert(HexagonGridUtils::GetIdFromPosition(session.OpponentModel.SelectedZone.Value().value()));
        session.RoundState.Set(RoundState::Anticipation);
        ASSERT_FALSE(session.OpponentModel.SelectedZone.Value());
    }
    // The ids are not one unbroken run: 13 is not among them.
    EXPECT_EQ(drawn, (std::set{7, 8, 9, 10, 11, 12, 14, 15, 16}));
}

} // namespace
} // namespace qd
