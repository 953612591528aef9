/*
 * Puts a template panel in the place of a web view: Create instantiates it, Show reveals the page,
 * and the close button hides it unless onShouldClose returns false.
 */
#include "sandbox/WebViewPanel.h"

#include "engine/Engine.h"
#include "engine/resources/Template.h"

namespace fm {

void WebViewPanel::OnAwake() {
  closeButton->onClick.AddListener([this] {
    if (!onShouldClose || onShouldClose(*this)) page->SetActive(false);
  });
}

void WebViewPanel::SetFrame(Rect frame) {
  const Vec2 screen = Engine::Get().ScreenSize();
  // Turns pixels into anchor fractions: on a screen 1000 wide, 100 to 900 becomes 0.1 to 0.9.
  const Vec2 perPixel{1 / screen.x, 1 / screen.y};
  page->SetAnchors(frame.min * perPixel, frame.max * perPixel);
}

void WebViewPanel::Load(const std::string& url) {
  addressText->SetText(url);
}

void WebViewPanel::Show(bool, WebViewEdge, float) {
  page->SetActive(true);
}

WebView& WebViewPanels::Create(Node&) {
  RegisterComponent<WebViewPanel>("WebViewPanel");
  return *InstantiateTemplate("sandbox/WebView", nullptr).GetComponent<WebViewPanel>();
}

}  // namespace fm
