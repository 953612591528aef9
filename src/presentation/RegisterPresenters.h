// The components that the game's templates may name.
#pragma once

namespace fm {

// Once a run, before the first of those templates is cloned.
void RegisterPresenters();

}  // namespace fm
