// The scene that the game starts from: the canvases, and Main with its references to them.
#pragma once

namespace fm {

class Main;
struct Settings;

// The settings and the outside services must be in place, since Main boots the game as it wakes.
Main& CreateFirstScene(const Settings& settings);

}  // namespace fm
