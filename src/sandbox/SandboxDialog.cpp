/*
 * Queues alert requests in one dialog object, kept for the run, and shows them in order of
 * arrival. Show adds to the back of the queue; a button press goes to Answer, which takes the
 * front request off, has Refresh draw the next one or hide the dialog, and then calls the chosen
 * callback.
 */
#include "sandbox/SandboxDialog.h"

#include <algorithm>

#include "engine/core/RunLocal.h"
#include "engine/resources/Template.h"

namespace fm {

namespace {

// A longer text scrolls.
constexpr float kMaxTextHeight = 720;

struct DialogSlot {
  Handle<SandboxDialog> dialog;
};

}  // namespace

void SandboxDialog::Show(Request request) {
  Handle<SandboxDialog>& dialog = RunLocal<DialogSlot>().dialog;
  if (!dialog) {
    RegisterComponent<SandboxDialog>("SandboxDialog");
    dialog = InstantiateTemplate("sandbox/Dialog", nullptr).GetComponent<SandboxDialog>();
  }
  dialog->requests_.push_back(std::move(request));
  // With two or more waiting, an earlier request is still on screen, and Answer will draw this one
  // in its turn.
  if (dialog->requests_.size() == 1) dialog->Refresh();
}

SandboxDialog* SandboxDialog::Current() {
  SandboxDialog* dialog = RunLocal<DialogSlot>().dialog;
  return dialog && !dialog->requests_.empty() ? dialog : nullptr;
}

void SandboxDialog::OnAwake() {
  // Measured before Refresh first resizes the panel: 500 high with a text view of 300 leaves 200.
  frameHeight_ = panel->Size().y - textView->Size().y;
  confirmButton->onClick.AddListener([this] { Answer(true); });
  cancelButton->onClick.AddListener([this] { Answer(false); });
}

void SandboxDialog::Refresh() {
  GetNode().SetActive(!requests_.empty());
  if (requests_.empty()) return;

  const Request& request = requests_.front();
  titleText->SetText(request.title);
  bodyText->SetText(request.text);
  confirmButtonText->SetText(request.confirm);
  cancelButtonText->SetText(request.cancel);
  cancelButton->GetNode().SetActive(!request.cancel.empty());

  const float textHeight = std::min(bodyText->PreferredHeight(request.text), kMaxTextHeight);
  panel->SetSizeDelta({panel->SizeDelta().x, frameHeight_ + textHeight});
  bodyText->GetNode().SetAnchoredPosition({});
}

void SandboxDialog::Answer(bool confirmed) {
  if (requests_.empty()) return;
  // Moved out and popped before the callback runs, so a callback that calls Show finds the queue
  // without the answered request.
  const Request request = std::move(requests_.front());
  requests_.pop_front();
  Refresh();
  if (const Action& callback = confirmed ? request.onConfirm : request.onCancel) callback();
}

}  // namespace fm
