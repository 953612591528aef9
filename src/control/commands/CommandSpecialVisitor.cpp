/*
 * Builds a special visitor from its configuration row in the current world, with one profit buff
 * for all businesses and a picture if the row locates one.
 */
#include "control/commands/CommandSpecialVisitor.h"

#include <algorithm>

#include "control/CommandController.h"
#include "control/assets/AssetManager.h"
#include "control/assets/ConfigManager.h"
#include "engine/text/Strings.h"

namespace fm::CommandSpecialVisitor {

std::optional<SpecialVisitorData> GenerateSpecialVisitor(CommandController& cc, int id) {
  // Kept in a local because the iterator found below points into it.
  const std::vector<SpecialVisitorConfig> rows = cc.configManager.specialVisitorByWorld(cc.World().worldId);
  // Of repeated rows the last counts.
  const auto row = std::find_if(rows.rbegin(), rows.rend(), [id](const auto& candidate) { return candidate.ID == id; });
  if (row == rows.rend()) return std::nullopt;

  SpecialVisitorData visitor{.ID = id};
  visitor.buffs.emplace_back(row->PassiveProfitMultiplier, BuffType::IncreaseProfitAllBusiness);
  const std::vector<std::string> location = Strings::Split(row->SpriteLocation, '/');
  // With fewer than two parts the visitor keeps its default picture, and parts after the second
  // are ignored.
  if (location.size() >= 2) visitor.sprite.picture = cc.assetManager.LoadSprite(location[0], location[1]);
  return visitor;
}

}  // namespace fm::CommandSpecialVisitor
