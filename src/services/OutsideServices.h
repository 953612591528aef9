// The outside services behind the wrappers. The app fills RunLocal<OutsideServices>() before the boot.
#pragma once

#include <memory>

#include "engine/core/RunLocal.h"

namespace fm {

class WebViewService;

struct OutsideServices {
  std::shared_ptr<WebViewService> webView;
};

}  // namespace fm
