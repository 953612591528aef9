/*
 * Plays the game once for each stage to produce a save in a folder of its own, then hands out
 * copies, so that a run never alters the original. The constructor does all the playing, and the
 * later calls only choose a stage or copy its folder.
 */
#include "stress/StartingSaves.h"

#include <filesystem>

#include "control/CommandController.h"
#include "control/Main.h"
#include "control/commands/CommandBusiness.h"
#include "control/commands/CommandVip.h"
#include "drive/FullPark.h"
#include "engine/core/Numeric.h"
#include "stress/WatchedGame.h"

namespace fm {
namespace {

constexpr Stage kStages[] = {Stage::New, Stage::Early, Stage::Late, Stage::Finished};

void ArrangeEarlyPark(CommandController& cc) {
  for (int zone = 1; zone <= 3; ++zone) {
    for (int level = 0; level < 12; ++level) {
      cc.TriggerMoneyChanged(cc.BuyBusinessPriceById(zone));
      CommandBusiness::ClickBuyBusiness(cc, zone);
    }
  }
  CommandVip::GachaVip(cc, 1, true);
}

void ArrangeFinishedPark(CommandController& cc) {
  // The milestone list must not be empty. A last unlock count of 100 passes 99.
  ArrangeFullPark(cc, SaturatingCast<int>(cc.World().MilestonesByBusinessId(0).back().unlockCount) - 1);
}

}  // namespace

void MakeStartingSave(Stage stage, const std::string& dataDir) {
  // The folder stays empty for this stage, but CopyTo still needs it to exist.
  if (stage == Stage::New) return;
  Findings findings;
  WatchedGame game({.dataDir = dataDir, .seed = 1}, findings, WatchedGame::kSaveTime);
  game->Ready();
  if (stage == Stage::Early) ArrangeEarlyPark(game.cc());
  if (stage == Stage::Late) ArrangeFullPark(game.cc());
  if (stage == Stage::Finished) ArrangeFinishedPark(game.cc());
  game->Wait(1);
  game.ReturnToPark();
  game->Quit();
  // Checked after quitting, so that faults recorded on the way out count too.
  if (!findings.faults.empty()) throw FatalError("while making a starting save: " + findings.faults.front());
}

StartingSaves::StartingSaves(std::string folder) : folder_(std::move(folder)) {
  for (const Stage stage : kStages) {
    std::filesystem::create_directories(FolderOf(stage));
    MakeStartingSave(stage, FolderOf(stage));
  }
}

Stage StartingSaves::StageOf(int number) {
  // The stages repeat in order: 5 gives kStages[1], which is Early.
  return kStages[number % std::size(kStages)];
}

void StartingSaves::CopyTo(Stage stage, const std::string& dataDir) const {
  // Throws if a file to be copied already exists in `dataDir`, since overwriting is not asked for.
  std::filesystem::copy(FolderOf(stage), dataDir, std::filesystem::copy_options::recursive);
}

std::string StartingSaves::FolderOf(Stage stage) const {
  return folder_ + "/" + EnumName(stage);
}

}  // namespace fm
