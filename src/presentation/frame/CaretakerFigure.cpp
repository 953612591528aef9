#include "presentation/frame/CaretakerFigure.h"

#include "framework/KEP.h"

namespace fm {

void CaretakerFigure::Init(CommandController& cc) {
  sh = SpineHolder(cc, *legendaryGraphic);
}

SkeletonView* CaretakerFigure::Show(const VipData& caretaker) {
  using enum RarityRank;
  const RarityRank rarity = caretaker.rarity;
  if (rarity != Common && rarity != Rare && rarity != Epic && rarity != Legendary) {
    KEP::RefCritical("BusinessWidget", "UpdateCaretakerBoostButton", Format("VipRarityRank is undefined: {0}", rarity));
    return nullptr;
  }

  // Always first, so that this holder never stands in the queue for a figure twice.
  Release();
  ShowHideCaretaker(rarity == Common, rarity == Rare, rarity == Epic, rarity == Legendary);
  if (rarity == Legendary) return TakeOver(caretaker.premiumBoosterType);

  SkeletonView& view = rarity == Common ? *commonGraphic : rarity == Rare ? *rareGraphic : *epicGraphic;
  caretaker.SetSkin(view, targetAnimation);
  return &view;
}

SkeletonView* CaretakerFigure::TakeOver(BoosterType type) {
  // A figure that nobody else wanted back is still standing here. Outside any canvas it is not drawn.
  while (legendaryGraphic->ChildCount() > 0) legendaryGraphic->Child(0).SetParent(nullptr);
  lastLegendaryVip = type;
  Node* figure = sh.TakeOver(type);
  if (!figure) return nullptr;
  figure->SetAsFirstSibling();
  return figure->GetComponentInChildren<SkeletonView>();
}

void CaretakerFigure::Release() {
  if (const auto held = std::exchange(lastLegendaryVip, std::nullopt)) sh.Return(*held);
}

void CaretakerFigure::ShowHideCaretaker(bool common, bool rare, bool epic, bool legend) {
  commonGraphic->GetNode().SetActive(common);
  rareGraphic->GetNode().SetActive(rare);
  epicGraphic->GetNode().SetActive(epic);
  legendaryGraphic->SetActive(legend);
}

}  // namespace fm
