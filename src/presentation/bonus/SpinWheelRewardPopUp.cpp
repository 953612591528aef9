/*
 * Fills the reward pop-up from the world's waiting prize, with texts from CommandSpinWheel and
 * pictures from CommandAssets. Show reads the prize first and opens afterwards; in the reverse
 * order the prize would be gone before it was read.
 */
#include "presentation/bonus/SpinWheelRewardPopUp.h"

#include "control/commands/CommandAssets.h"
#include "control/commands/CommandSpinWheel.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void SpinWheelRewardPopUp::Init(CommandController& controller) {
  InitPopUp(controller, TABLE_NAME);
  RefreshOnLanguageChange();
  CloseOnClick(*yayButton);
  RefreshText();
}

void SpinWheelRewardPopUp::Show() {
  UpdateReward();
  popup.Open();
}

void SpinWheelRewardPopUp::RefreshText() {
  SetText(*congratsYouHaveGotText, Texts().ClawMachine_Warning_Desc);
  SetText(*yayText, Texts().ClawMachine_Warning_Button);
  // Opening clears the waiting prize, so from then on the labels are all that is left of it.
  if (!popup.IsOpen()) UpdateReward();
}

void SpinWheelRewardPopUp::UpdateReward() {
  SetText(*rewardText, CommandSpinWheel::PrintSpinWheelReward(*cc));
  SetText(*rewardDescr, CommandSpinWheel::PrintSpinWheelRewardDescr(*cc));
  // Guards the use of lastSpinwheelReward below.
  if (!World().spinWheel.CheckRewardExists()) return;

  const ClawMachineRewardType type = World().lastSpinwheelReward->clawMachineRewardType;
  rewardBigImage->SetSprite(CommandAssets::AssetSprite_ClawMachineReward(*cc, type, false));
  rewardIcon->SetSprite(CommandAssets::AssetSprite_ClawMachineReward(*cc, type, true));
  // A prize without a small icon hides the image instead of leaving a blank one.
  ActiveState(*rewardIcon, rewardIcon->GetSprite() != nullptr);
}

}  // namespace fm
