// The stand-in for everything that a phone would show over the game: alerts, share sheets, the store's own screens.
// One is shown at a time, above every other canvas, and the others wait their turn.
#pragma once

#include <deque>

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace fm {

// Its top-level node is "Sandbox Dialog", and is active while a dialog shows.
class SandboxDialog final : public Component {
 public:
  // `text` is shown as it is: rich-text tags mean nothing in it.
  struct Request {
    std::string title;
    std::string text;
    std::string confirm = "OK";
    Action onConfirm;
    // There is no second button when this is empty.
    std::string cancel;
    Action onCancel;
  };

  static void Show(Request request);
  // None while no dialog shows.
  static SandboxDialog* Current();

  void OnAwake() override;

  Handle<Node> panel;
  Handle<Node> textView;
  Handle<Label> titleText;
  Handle<Label> bodyText;
  Handle<Button> confirmButton;
  Handle<Label> confirmButtonText;
  Handle<Button> cancelButton;
  Handle<Label> cancelButtonText;
  TEMPLATE_FIELDS(panel, textView, titleText, bodyText, confirmButton, confirmButtonText, cancelButton,
                  cancelButtonText)

 private:
  void Refresh();
  void Answer(bool confirmed);

  // The first is the one that shows.
  std::deque<Request> requests_;
  // What the panel needs beside its text.
  float frameHeight_ = 0;
};

}  // namespace fm
