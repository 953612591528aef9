// Shows one step of the tutorial, and stops the world until the player has read it.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class TutorialPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  // While another step is up or still closing, this one waits its turn.
  void Show(int idx);
  void RefreshText() override;

  Handle<Button> okButton;
  Handle<Image> image;
  Handle<Label> okButtonText;
  // The words that go with each picture, from point 1 on.
  std::vector<Handle<Node>> steps;
  TEMPLATE_FIELDS(okButton, image, okButtonText, steps)

 private:
  void Enqueue(int idx);
  void ClickOk();
  void ShowNext();

  int currentIdx = 0;
  // The last to arrive is shown first.
  std::vector<int> queue;
};

}  // namespace fm
