// A web page shown over the game.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace fm {

// What a page sends to the game.
struct WebViewMessage {
  std::string path;
};

enum class WebViewEdge { None, Top, Left, Bottom, Right };

class WebView : public Component {
 public:
  using PageFinishedHandler = std::function<void(WebView& view, int statusCode, const std::string& url)>;
  using MessageHandler = std::function<void(WebView& view, const WebViewMessage& message)>;

  // In screen pixels.
  virtual void SetFrame(Rect frame) = 0;
  virtual void Load(const std::string& url) = 0;
  virtual void Show(bool fade, WebViewEdge slideFrom, float seconds) = 0;

  PageFinishedHandler onPageFinished;
  MessageHandler onMessageReceived;
  // Asked when the player wants to leave the page; true allows it.
  std::function<bool(WebView& view)> onShouldClose;
};

class WebViewService {
 public:
  virtual ~WebViewService() = default;

  // A hidden view on a node of its own, under `parent` unless it has to be a canvas. Destroying that node closes it.
  virtual WebView& Create(Node& parent) = 0;
};

}  // namespace fm
