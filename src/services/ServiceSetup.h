// Plugs the services into the framework for one run of the engine.
#pragma once

#include <string>

namespace fm {

// Call it with the engine running, before AppManager::Init. `backendUrl` is the setting of that name; an empty one
// means that the platform's HTTP client answers for the backend itself.
void InstallServices(std::string backendUrl = {});

// Whether the backend is on a network, and so can be out of reach.
bool HasRemoteBackend();
// What the services' paths are appended to.
std::string BackendBaseUrl();

}  // namespace fm
