// The caretaker who is about to be dismissed, shown like a card without buttons.
#pragma once

#include "presentation/caretakers/CaretakerDetails.h"

namespace fm {

class SellCaretakerInfo final : public Presenter {
 public:
  void Init(CommandController& controller);
  void FillInDetails(const VipData& vip);
  void SetAssignedBusinessIcon(SpritePtr businessIcon) { VipBusinessIcon->SetSprite(std::move(businessIcon)); }

  Handle<CaretakerDetails> details;
  Handle<Label> skillDuration;
  Handle<Image> VipBusinessIcon;
  TEMPLATE_FIELDS(details, skillDuration, VipBusinessIcon)
};

}  // namespace fm
