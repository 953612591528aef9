/*
 * Shows one tutorial step at a time, stopping the world while it is up and recording it as shown,
 * then as done. Steps that arrive meanwhile wait in a queue, and closing one step brings up the
 * next through ShowNext.
 */
#include "presentation/settings/TutorialPopUp.h"

#include <algorithm>

#include "control/commands/CommandAssets.h"
#include "control/commands/CommandTutorial.h"
#include "framework/KEP.h"
#include "model/text/TextUtility.h"
#include "model/util/ViewUtility.h"
#include "services/analytics/TrackingHandler.h"

namespace fm {

using namespace ViewUtility;

void TutorialPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "TutorialPopUp");
  OnClick(*okButton, [this] { ClickOk(); });
}

void TutorialPopUp::Show(int idx) {
  if (GetNode().ActiveSelf()) return Enqueue(idx);

  currentIdx = idx;
  RefreshText();
  ToggleSprite(*image, CommandAssets::AssetSprite_Tutorial(*cc, idx), true);
  CommandTutorial::FlagTutorial(*cc, idx, CommandTutorial::kShown);
  cc->StopWorld(true);
  popup.Open(true);
  cc->Tracking().TrackSwrvePlayerTriggerTutorial(static_cast<TutorialPoint>(idx));
}

void TutorialPopUp::RefreshText() {
  SetText(*okButtonText, TextUtility::TutorialButtonLabel(currentIdx));
  // Points count from 1 and the list from 0: point 3 turns on steps[2] and hides the rest. Point 0
  // matches nothing.
  for (int i = 0; i < std::ssize(steps); ++i) ActiveState(*steps[i], i + 1 == currentIdx);
}

// A waiting point still counts as not shown, so it is reported again with every coin earned.
void TutorialPopUp::Enqueue(int idx) {
  // Drops repeats of the current step and of steps already waiting, so that none piles up.
  if (idx == currentIdx || std::ranges::count(queue, idx) > 0) return;
  KEP::Trace("Show exists, queued {0}", idx);
  queue.push_back(idx);
}

void TutorialPopUp::ClickOk() {
  // The next step is passed as the close callback, because Show would queue it again while this
  // node is still active.
  popup.Close([this] { ShowNext(); });
  CommandTutorial::FlagTutorial(*cc, currentIdx, CommandTutorial::kDone);
  cc->StopWorld(false);
}

void TutorialPopUp::ShowNext() {
  if (queue.empty()) return;
  const int idx = queue.back();
  queue.pop_back();
  KEP::Trace("Show popped, dequeued {0}", idx);
  Show(idx);
}

}  // namespace fm
