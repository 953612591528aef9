/*
 * Shows a caretaker's details with the full duration of their skill, not what is left of it if the
 * skill is running at the moment.
 */
#include "presentation/caretakers/SellCaretakerInfo.h"

#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

void SellCaretakerInfo::Init(CommandController& controller) {
  Attach(controller);
  details->Init(controller);
}

void SellCaretakerInfo::FillInDetails(const VipData& vip) {
  details->FillInDetails(vip);
  ViewUtility::SetText(*skillDuration,
                       CaretakerDetails::DurationText(Texts().Caretaker_Active_Duration, vip.buffDuration));
}

}  // namespace fm
