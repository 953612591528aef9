// The owner of a C library's resource: Owned<SDL_Surface, SDL_FreeSurface>.
#pragma once

#include <memory>

namespace fm {

template <auto Release>
struct ReleaseWith {
  template <class T>
  void operator()(T* resource) const {
    Release(resource);
  }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace fm
