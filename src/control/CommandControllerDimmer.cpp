// The translucent sheet behind the top pop-up.
#include "control/CommandController.h"
#include "control/Screen.h"
#include "control/screen/PopUpInstance.h"
#include "engine/ui/Image.h"

namespace fm {

namespace {

constexpr float kDimmerAlpha = 0.7f;

}  // namespace

void CommandController::ClickOpenPupUp(Node& go) {
  Node* dimmer = spawnManager->Dimmer();
  if (!dimmer) return;
  SetAsSiblingBehind(go);
  dimmer->SetActive(true);

  Image& image = *dimmer->GetComponent<Image>();
  image.SetColor(image.GetColor().WithAlpha(0));
  // A closing fade may still be running, and its completion would switch the sheet off beneath the
  // pop-up that has just opened.
  dimmerFade_.Kill();
  dimmerFade_ = Tweens::Fade(image, kDimmerAlpha, PopUpInstance::kAnimationSeconds);
}

void CommandController::ClickClosePopUp(Node* go) {
  // While another pop-up remains, the sheet stays lit and only moves behind it.
  if (go) return SetAsSiblingBehind(*go);

  Node* dimmer = spawnManager->Dimmer();
  if (!dimmer) return;
  dimmerFade_.Kill();
  dimmerFade_ = Tweens::Fade(*dimmer->GetComponent<Image>(), 0, PopUpInstance::kAnimationSeconds);
  dimmerFade_.OnComplete([dimmer] { dimmer->SetActive(false); });
}

void CommandController::SetAsSiblingBehind(Node& go) {
  Node* dimmer = spawnManager->Dimmer();
  if (!dimmer) return;
  if (dimmer->Parent() != go.Parent()) dimmer->SetParent(go.Parent(), true);
  const int index = go.SiblingIndex();
  // Taking the sheet out shifts later siblings down. With the sheet at 2 and the pop-up at 5, the
  // pop-up drops to 4 and the sheet goes in at 4, right behind it. With the sheet at 7, it takes 5
  // and pushes the pop-up to 6.
  dimmer->SetSiblingIndex(dimmer->SiblingIndex() < index ? index - 1 : index);
}

void CommandController::SetAsSiblingAbove(Node& go, const Node& prev) {
  go.SetSiblingIndex(prev.SiblingIndex());
}

}  // namespace fm
