// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class LanguageWidget final : public Presenter {
 public:
  void Init(CommandController&, const std::string&) {}
};

}  // namespace fm
