/*
 * Creates and destroys the host's records here, where the types its header only declares are
 * complete.
 */
#include "services/GameHost.h"

#include "model/config/GameConfig.h"
#include "model/user/UserData.h"
#include "services/hub/GameSupport.h"

namespace fm {

GameHost::GameHost() : userData(std::make_unique<UserData>()), gameConfig(std::make_unique<GameConfig>()) {}

GameHost::~GameHost() = default;

}  // namespace fm
