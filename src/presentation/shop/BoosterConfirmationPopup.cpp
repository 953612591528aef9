/*
 * Runs a purchase from question to result. Show picks a shop position and opens the confirming
 * layout; BuyBooster then either hides the pop-up or, for a time warp that was bought, switches to
 * the claimed layout. CurrentBoosterIndex and IsLayoutConfirmation hold all of that state, and
 * UpdateBoosterLayout redraws from them. The item is looked up anew each time instead of being
 * kept as a pointer.
 */
#include "presentation/shop/BoosterConfirmationPopup.h"

#include <algorithm>

#include "control/commands/CommandAssets.h"
#include "control/commands/CommandBoosterItem.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/caretakers/CaretakerDetails.h"

namespace fm {

using namespace ViewUtility;

void BoosterConfirmationPopup::Init(CommandController& controller) {
  InitPopUp(controller, "BoosterConfirmationPopup");
  boosterSkeleton->Init(controller);
  OnClick(*BuyButton, [this] { BuyBooster(); });
  OnClick(*CloseButton, [this] { Close(); });
  // This goes to Hide rather than Close, because a purchase that went through must not be tracked
  // as a cancel.
  OnClick(*YayButton, [this] { Hide(); });
  // After an absence a time warp may pay something else, and a card behind may have taken the figure.
  cc->OnAfterLoad.AddListener([this] {
    if (popup.IsOpen() && IsLayoutConfirmation) UpdateBoosterLayout();
  });
}

const BoosterItemConfig* BoosterConfirmationPopup::CurrentItem() const {
  const std::vector<BoosterItemConfig>& shop = World().boosterItemConfigsShop;
  // The cast lets one comparison cover both ends: -1 becomes the largest size_t, which is never
  // below the shop's size, so it gives null like any index past the end.
  const auto index = static_cast<std::size_t>(CurrentBoosterIndex);
  return index < shop.size() ? &shop[index] : nullptr;
}

void BoosterConfirmationPopup::Show(int index) {
  CurrentBoosterIndex = index;
  const BoosterItemConfig* item = CurrentItem();
  if (!item) return;
  World().TrackBoosterPopup(item->boosterType);
  // Must be set before the layout is drawn, as the last purchase may have left the claimed layout
  // behind.
  IsLayoutConfirmation = true;
  RefreshText();
  UpdateBoosterLayout();
  popup.Open();
}

void BoosterConfirmationPopup::Show(BoosterType type) {
  const std::vector<BoosterItemConfig>& shop = World().boosterItemConfigsShop;
  // Takes the first shop entry of this type and turns it into a position; with no match, nothing
  // opens.
  const auto item = std::ranges::find(shop, type, &BoosterItemConfig::boosterType);
  if (item != shop.end()) Show(static_cast<int>(item - shop.begin()));
}

void BoosterConfirmationPopup::RefreshText() {
  const BoosterItemConfig* item = CurrentItem();
  const bool hiring = item && item->boosterItemType == BoosterItemType::Caretaker;
  SetText(*UseDesc2, hiring ? Texts().Window_Booster_Use_Desc2_Caretaker : Texts().Window_Booster_Use_Desc2);
  SetText(*UseSuccessDesc, Texts().Window_Booster_Use_Success_Notice_Desc);
  SetText(*ButtonNoText, Texts().Window_Booster_Use_Button_No);
  SetText(*ButtonYesText, Texts().Window_Booster_Use_Button_Yes);
  SetText(*ButtonYayText, Texts().Window_Booster_Use_Success_Notice_Button);
}

void BoosterConfirmationPopup::UpdateBoosterLayout() {
  const BoosterItemConfig* item = CurrentItem();
  if (!item) return;
  ShowItem(*item);
  const std::string reward = item->PrintRewardConfirmationPopup(World());
  SetText(*rewardText, reward);
  SetText(*rewardText2, reward);
  SetText(*UseDesc1, Format(Texts().Window_Booster_Use_Desc1, item->boosterPrice));

  // The name and question boxes are the reverse of the claimed boxes, so one flag swaps the
  // layouts. The reward box also needs a time warp: other boosters are confirmed without it.
  ActiveState(*BoxBoosterName, IsLayoutConfirmation);
  ActiveState(*BoxBoosterReward, IsLayoutConfirmation && item->boosterItemType == BoosterItemType::TimeWarp);
  ActiveState(*BoxButtonBoosterConfirmation, IsLayoutConfirmation);
  ActiveState(*BoxBoosterClaimed, !IsLayoutConfirmation);
  ActiveState(*BoxButtonBoosterClaimed, !IsLayoutConfirmation);
}

void BoosterConfirmationPopup::ShowItem(const BoosterItemConfig& item) {
  const bool hiring = item.boosterItemType == BoosterItemType::Caretaker;
  // Stays null for anything but a caretaker, and also when the list has no match; name and details
  // then come from the item itself.
  const auto vip = hiring ? World().vipList.getVipData_ByBooster(item.boosterType) : nullptr;
  SetText(*descriptionText, vip ? vip->name : item.PrintName());
  SetText(*detailText, vip ? CaretakerDetails::SkillSummary(*vip) : item.PrintReward());

  // The previous figure is given up before another may be shown, so moving from a caretaker to a
  // plain booster leaves none behind.
  boosterSkeleton->Release();
  const bool hasFigure = vip && boosterSkeleton->Show(*vip);
  ActiveState(*boosterSkeleton, hasFigure);
  // Picture and figure share the place: the picture shows whenever no figure could be, even for a
  // caretaker.
  ActiveState(*boosterImage, !hasFigure);
  if (SpritePtr sprite = CommandAssets::AssetSprite_Booster(*cc, item)) boosterImage->SetSprite(sprite);
}

void BoosterConfirmationPopup::BuyBooster() {
  const BoosterItemConfig* item = CurrentItem();
  if (!item) return Hide();
  World().TrackBoosterYes(item->boosterType);
  const bool timeWarp = item->boosterItemType == BoosterItemType::TimeWarp;
  // The purchase is tried first, whatever the type. A failed one hides the pop-up just as a
  // finished one that is no time warp does.
  if (!CommandBoosterItem::BuyBoosterItem(*cc, CurrentBoosterIndex, true) || !timeWarp) return Hide();

  IsLayoutConfirmation = false;
  UpdateBoosterLayout();
}

void BoosterConfirmationPopup::Close() {
  Hide();
  if (const BoosterItemConfig* item = CurrentItem()) World().TrackBoosterCancel(item->boosterType);
}

void BoosterConfirmationPopup::Hide() {
  // The figure is released in the close callback, not before, so that it is not taken away ahead
  // of the closing.
  popup.Close([this] { boosterSkeleton->Release(); });
}

}  // namespace fm
