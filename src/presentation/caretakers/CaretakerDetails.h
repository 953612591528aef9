// Who a caretaker is: name, rarity, skills and portrait. The cards and the dismissal pop-up share it.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/frame/CaretakerFigure.h"

namespace fm {

class CaretakerDetails final : public Presenter {
 public:
  // All the skills in one text.
  static std::string SkillSummary(const VipData& vip);
  // "Lasts 1m 30s", from a format that takes a duration.
  static std::string DurationText(std::string_view format, std::int64_t seconds, bool cutTheSecond = false);

  void Init(CommandController& controller);
  // The figure is drawn only while the details are on screen, since a special caretaker has just the one.
  void FillInDetails(const VipData& vip);
  void ReturnFigure();

  Handle<Label> NameText, RarityText;
  std::vector<Handle<Label>> SkillText;
  std::vector<Handle<Image>> skillIcon;
  Handle<Image> VipBackground;
  Handle<CaretakerFigure> figure;
  Color legendaryBackground, legendaryText;
  TEMPLATE_FIELDS(NameText, RarityText, SkillText, skillIcon, VipBackground, figure, legendaryBackground, legendaryText)

 private:
  void ShowSkills(const VipData& vip);
  void ShowRarity(RarityRank rarity);
};

}  // namespace fm
