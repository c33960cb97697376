/*
 * Offers the scene table and the installers of its three base scenes.
 */
#pragma once

#include "platform/engine/scene_manager.h"

namespace qd {

std::vector<SceneDefinition> AllScenes();

void InstallBoot(Container& boot);
void InstallAuthorisedUser(Container& scene);
void InstallDashboard(Container& dashboard);

} // namespace qd
