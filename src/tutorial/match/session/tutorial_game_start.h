/*
 * Declares the start of a tutorial match: Initialize asks FindPlayableMatch for a match and either
 * loads its screen or hands over to GiveUp.
 */
#pragma once

#include "platform/runtime/task.h"

namespace qd {

class MatchExit;
class MatchUILoader;
struct CardConfigurations;
struct CoreNavigationModel;
struct MatchConfig;
struct MatchStartModel;
struct PlayerModel;
struct TutorialConfig;
struct TutorialMatchConfig;
struct TutorialModel;

/// Picks the match that the player was sent into and loads its screen; without one to play, it leaves again.
class TutorialGameStart : public Owner {
public:
    TutorialGameStart(const TutorialConfig& config, TutorialModel& tutorial, MatchConfig& matchConfig,
                      PlayerModel& player, MatchStartModel& matchStart, const CardConfigurations& cards,
                      MatchUILoader& loader, CoreNavigationModel& navigation, MatchExit& exit)
        : _config(config), _tutorial(tutorial), _matchConfig(matchConfig), _player(player), _matchStart(matchStart),
          _cards(cards), _loader(loader), _navigation(navigation), _exit(exit) {}

    void Initialize();

private:
    // Null unless the arguments are a TutorialDuel whose id is in the config, with at least one
    // round and a team that can be built. The result points into the config's list, so it must not
    // outlive that list.
    const TutorialMatchConfig* FindPlayableMatch() const;
    Task<> GiveUp();

    const TutorialConfig& _config;
    TutorialModel& _tutorial;
    MatchConfig& _matchConfig;
    PlayerModel& _player;
    MatchStartModel& _matchStart;
    const CardConfigurations& _cards;
    MatchUILoader& _loader;
    CoreNavigationModel& _navigation;
    MatchExit& _exit;
};

} // namespace qd
