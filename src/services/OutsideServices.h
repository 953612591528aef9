// The outside services behind the wrappers. The app fills RunLocal<OutsideServices>() before the boot.
#pragma once

#include <memory>

#include "engine/core/RunLocal.h"

namespace fm {

class AdService;
class AttributionService;
class CrashReporter;
class EngagementService;
class SocialService;
class StoreService;
class SupportService;
class WebViewService;

struct OutsideServices {
  std::shared_ptr<AdService> ads;
  std::shared_ptr<AttributionService> attribution;
  std::shared_ptr<CrashReporter> crashReporter;
  std::shared_ptr<EngagementService> engagement;
  std::shared_ptr<SocialService> social;
  std::shared_ptr<StoreService> store;
  std::shared_ptr<SupportService> support;
  std::shared_ptr<WebViewService> webView;
};

}  // namespace fm
