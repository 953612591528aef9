/*
 * Turns a caretaker's data into the name, rarity colours, skill lines and portrait of a card. The
 * table kSkills drives both the one-line summary and the separate skill lines, so the two list the
 * same skills in the same order. FillInDetails is the way in and may show a figure as the
 * portrait; ReturnFigure gives it back.
 */
#include "presentation/caretakers/CaretakerDetails.h"

#include "control/commands/CommandAssets.h"
#include "engine/text/Strings.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TextUtility.h"
#include "model/util/ViewUtility.h"
#include "presentation/frame/Colors.h"

namespace fm {

using namespace ViewUtility;

namespace {

// Pairs a member pointer to one of a caretaker's optional powers with the buff whose icon stands
// for it, so that one loop can read all three fields.
struct Skill {
  std::optional<VipPower> VipData::*power;
  BuffType icon;
};

// In the order in which they are listed.
constexpr Skill kSkills[] = {
    {&VipData::speedUpProfit, BuffType::IncreaseSpeedOneBusiness},
    {&VipData::profitPerCycle, BuffType::IncreaseProfitOneBusiness},
    {&VipData::priceReduction, BuffType::ReduceUpgradeCostOneBusiness},
};

}  // namespace

std::string CaretakerDetails::SkillSummary(const VipData& vip) {
  std::vector<std::string> texts;
  for (const Skill& skill : kSkills) {
    // Validity is checked before the optional is dereferenced, and a skill that is lacking leaves
    // no gap between the commas.
    if (VipPower::IsValid(vip.*skill.power)) texts.push_back((vip.*skill.power)->ToString());
  }
  return Strings::Join(texts, ", ");
}

std::string CaretakerDetails::DurationText(std::string_view format, std::int64_t seconds, bool cutTheSecond) {
  // The last fraction of a second would otherwise read "Lasts now".
  const std::string duration = TextUtility::DurationFormatter(std::max<std::int64_t>(seconds, 1), cutTheSecond);
  return Format(format, Strings::Trim(duration));
}

void CaretakerDetails::Init(CommandController& controller) {
  Attach(controller);
  figure->Init(controller);
}

void CaretakerDetails::FillInDetails(const VipData& vip) {
  SetText(*NameText, vip.name);
  ShowSkills(vip);
  ShowRarity(vip.rarity);
  if (GetNode().ActiveInHierarchy()) figure->Show(vip);
}

void CaretakerDetails::ReturnFigure() {
  figure->Release();
}

void CaretakerDetails::ShowSkills(const VipData& vip) {
  std::size_t shown = 0;
  for (const Skill& skill : kSkills) {
    if (!VipPower::IsValid(vip.*skill.power)) continue;
    SetText(*SkillText.at(shown), (vip.*skill.power)->ToString());
    skillIcon.at(shown++)->SetSprite(CommandAssets::AssetSprite_CaretakerBuffIcon(*cc, skill.icon));
  }
  for (std::size_t line = 0; line < SkillText.size(); ++line) ActiveState(*SkillText[line], line < shown);
}

void CaretakerDetails::ShowRarity(RarityRank rarity) {
  const auto tint = [this](Color background, Color text) {
    SetColor(*VipBackground, background);
    SetColor(*RarityText, text);
  };
  SetText(*RarityText, EnumTranslator::X(rarity));
  switch (rarity) {
    case RarityRank::Common: return tint(Colors::commonVipBackground, Colors::commonVipText);
    case RarityRank::Rare: return tint(Colors::rareVipBackground, Colors::rareVipText);
    case RarityRank::Epic: return tint(Colors::epicVipBackground, Colors::epicVipText);
    // Any rank not named above takes the component's own two colours.
    default: return tint(legendaryBackground, legendaryText);
  }
}

}  // namespace fm
