// Fills the pool of ghost players in a ghost players file anew, for the designers:
//   quendrel-ghosts assets/data/ghost_players.json [SEED]
#include <QCoreApplication>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "domain/cards/card_configurations.h"
#include "match/ghosts/ghost_players.h"
#include "platform/runtime/random.h"

int main(int argc, char** argv) {
    // It finds the card catalogue beside itself.
    const QCoreApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::cerr << "Usage: quendrel-ghosts FILE [SEED]\n";
        return EXIT_FAILURE;
    }
    try {
        std::stringstream text;
        text << std::ifstream(argv[1]).rdbuf();
        const qd::CardConfigurations cards = qd::CardConfigurations::Load();
        auto model = qd::GhostPlayersModel::FromText(text.str(), cards);
        qd::Random random(argc == 3 ? std::stoull(argv[2]) : std::random_device()());
        model.GeneratePlayers(cards, random);
        model.GetMaxTeamOverall();
        std::ofstream(argv[1]) << model.ToText();
        std::cout << fmt::format("{} ghosts, the highest team overall {}\n", model.GhostPlayers.size(),
                                 model.MaxTeamOverall);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
