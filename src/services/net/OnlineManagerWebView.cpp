/*
 * Shows one web page at a time and reports its closing once, whether the game or the page itself
 * asks for it. Both ways end in CloseWebView, which clears the shared handle and callback before
 * using them.
 */
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/scene/Node.h"
#include "framework/KEP.h"
#include "services/OutsideServices.h"
#include "services/net/OnlineManager.h"

namespace fm {
namespace {
constexpr float kShowSeconds = 0.4f;
}

void OnlineManager::ShowWebView(const std::string& url, OnWebViewShouldClose onShouldClose,
                                WebView::PageFinishedHandler onPageFinished, WebView::MessageHandler onMessage) {
  WebViewService* service = RunLocal<OutsideServices>().webView.get();
  // Refusals come before the close below, so a page already open stays.
  if (!webViewAllowed || !service) return;
  if (const std::string scheme = UrlScheme(url); scheme != "http" && scheme != "https") {
    return KEP::Log(KEPLogType::MgrOnline, "The web view refuses {0}", url);
  }

  // Must precede the next line, or the old page's callback would be overwritten and never run.
  CloseWebView();
  onWebViewShouldClose = std::move(onShouldClose);
  webView = service->Create(*webViewParent);
  webView->SetFrame({{0, 0}, Engine::Get().ScreenSize()});
  webView->onPageFinished = std::move(onPageFinished);
  webView->onShouldClose = [this](WebView&) { return DestroyWebview(); };
  webView->onMessageReceived = std::move(onMessage);
  webView->GetNode().SetActive(true);
  webView->Load(url);
  webView->Show(false, WebViewEdge::None, kShowSeconds);
}

void OnlineManager::CloseWebView() {
  if (!webView) return;
  std::exchange(webView, nullptr)->GetNode().Destroy();
  // Emptied before the call, so the callback may open another page without losing that page's own
  // callback.
  if (const Action onClosed = std::exchange(onWebViewShouldClose, nullptr)) onClosed();
}

bool OnlineManager::DestroyWebview() {
  CloseWebView();
  return true;
}

}  // namespace fm
