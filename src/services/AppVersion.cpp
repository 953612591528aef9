/*
 * Cuts the engine's version to its first three dot-separated parts; a shorter one such as "1.4"
 * stays whole.
 */
#include "services/AppVersion.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/text/Strings.h"

namespace fm {

std::string ShortAppVersion() {
  std::vector<std::string> numbers = Strings::Split(Engine::Get().Info().version, '.');
  if (numbers.size() > 3) numbers.resize(3);
  return Strings::Join(numbers, ".");
}

}  // namespace fm
