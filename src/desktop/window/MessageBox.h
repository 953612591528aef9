// A message in a box of its own, for when the game cannot show one itself.
#pragma once

#include <string>

namespace fm {

// Shows the error and waits until the player closes the box. False when no display can be opened.
//
// With the environment variable FALLOWMERE_MESSAGE_BOX_FILE set, the box is not shown: its title and text are written
// to that file in its place, so that a program that runs the game can see what the player would, without waiting for
// someone to close it.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace fm
