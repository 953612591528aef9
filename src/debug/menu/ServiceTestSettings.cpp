/*
 * Starts from the defaults and reads the optional debug member over them; without that member the
 * defaults are returned as they are.
 */
#include "debug/menu/ServiceTestSettings.h"

#include "engine/core/Base.h"
#include "engine/text/Format.h"

namespace fm {

ServiceTestSettings ServiceTestSettings::FromSettings(const Json& settings, std::string_view file) {
  ServiceTestSettings result;
  const Json* given = settings.Find("debug");
  if (given && !ReadJsonValue(*given, result)) {
    throw FatalError(Format("settings file {0}: debug must be an object of texts", file));
  }
  return result;
}

}  // namespace fm
