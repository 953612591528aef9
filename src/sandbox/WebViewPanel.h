// A stand-in for the web view: a panel that shows the address and a close button. It loads nothing.
#pragma once

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/net/WebView.h"

namespace fm {

// Its top-level node is "Sandbox Web View".
class WebViewPanel final : public WebView {
 public:
  void OnAwake() override;
  void SetFrame(Rect frame) override;
  void Load(const std::string& url) override;
  // It appears at once, whatever the transition.
  void Show(bool fade, WebViewEdge slideFrom, float seconds) override;

  Handle<Node> page;
  Handle<Label> addressText;
  Handle<Button> closeButton;
  TEMPLATE_FIELDS(page, addressText, closeButton)
};

class WebViewPanels final : public WebViewService {
 public:
  WebView& Create(Node& parent) override;
};

}  // namespace fm
