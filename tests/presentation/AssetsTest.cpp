/*
 * Checks the packaged assets from two sides in a started game: each file on disk must decode, and
 * the pictures, templates and sounds that tables or code ask for must exist. CheckFile chooses a
 * check by extension and passes pictures, templates and videos to helpers of their own. The other
 * tests go through configuration rows, enum values and skeleton folders and load by name, as the
 * game does. Most checks are EXPECTs that print the name concerned, so one run can report several
 * faulty assets.
 */
#include <filesystem>
#include <map>
#include <thread>

#include "control/assets/AssetManager.h"
#include "control/assets/ConfigManager.h"
#include "control/commands/CommandAssets.h"
#include "control/commands/CommandSpecialVisitor.h"
#include "engine/core/Files.h"
#include "engine/platform/VideoDecoder.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/media/AudioManager.h"
#include "model/text/TranslationData.h"
#include "presentation/SpawnManager.h"
#include "presentation/frame/Visitor.h"
#include "presentation/support/PlayTest.h"
#include "services/ads/AdsHandler.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

// Pixels take four bytes with alpha last, so this reads bytes 3, 7, 11 and so on. One pixel that
// is not fully transparent is enough, and a bitmap without pixels counts as blank.
bool IsBlank(const Bitmap& bitmap) {
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
    if (bitmap.pixels[alpha] > 0) return false;
  }
  return true;
}

class AssetsTest : public PlayTest {
 protected:
  // The accessors below reach through game, so it is started before a test body runs.
  AssetsTest() { Start(); }

  Resources& Packaged() const { return game->GetEngine().GetResources(); }
  const Platform& Devices() const { return game->GetEngine().GetPlatform(); }

  // Holds the size that the loaded sprite reports against the size that the decoder draws at scale
  // 1. The two must agree.
  void CheckPicture(const std::string& path, const std::string& file) {
    const SpritePtr sprite = Packaged().Load<Sprite>(path);
    const std::optional<Bitmap> bitmap = Devices().graphics->Decode(file, 1);
    // A failed ASSERT leaves only this helper, so the walk goes on with the next file.
    ASSERT_TRUE(sprite && bitmap);
    EXPECT_EQ(bitmap->width, sprite->Size().x);
    EXPECT_EQ(bitmap->height, sprite->Size().y);
    EXPECT_FALSE(IsBlank(*bitmap));

    // The rasteriser leaves these out without a word.
    const std::string text = *Files::Read(file, kReadBackBytes);
    // A plain search in the raw text: it also finds longer tags with the same start, such as
    // textPath, and tags inside XML comments.
    for (const char* tag : {"<use", "<text", "<style", "<image", "<clipPath", "<mask", "<filter"}) {
      EXPECT_EQ(text.find(tag), text.npos) << tag;
    }
  }

  // Building a template finds its missing nodes, and logs its missing pictures. Outside prefabs/, the components are
  // not registered until their owners need them.
  void CheckTemplate(const std::string& path) {
    const TemplatePtr prefab = Packaged().Load<Template>(path);
    ASSERT_TRUE(prefab);
    if (!path.starts_with("prefabs/")) return;
    EXPECT_NO_THROW(prefab->Instantiate(nullptr));
  }

  void CheckVideo(const std::string& file) {
    using State = VideoStream::State;
    const std::unique_ptr<VideoStream> video = Devices().video->Open(file);
    int pictures = 0;
    // The state is read afresh in each round, and any state other than Preparing or Ready ends the
    // loop. A video that fails therefore stops here too, and is caught by the check for Ended.
    for (State state; (state = video->GetState()) == State::Preparing || state == State::Ready;) {
      // The video moves on by one frame's time per round, not by real time, and a round counts
      // only if Advance reports success.
      if (state == State::Ready && video->Advance(Driver::kFrameTime)) ++pictures;
      std::this_thread::yield();
    }
    EXPECT_EQ(video->GetState(), State::Ended);
    EXPECT_GT(pictures, 1);
    // The videos must be upright, higher than wide.
    EXPECT_GT(video->Size().height, video->Size().width);
  }

  void CheckFile(const fs::path& relative) {
    const std::string file = Files::PackagedAssets() / relative;
    // Resources are named without an extension, so title/window_icon.svg is loaded as
    // title/window_icon.
    const std::string path = fs::path(relative).replace_extension();
    const std::string kind = relative.extension();
    if (kind == ".svg") {
      CheckPicture(path, file);
    } else if (kind == ".xml") {
      // Files under styles/ are not templates and are not loaded as such.
      if (!path.starts_with("styles/")) CheckTemplate(path);
    } else if (relative.filename() == "skeleton.json") {
      // This case has to stand before the general one for .json, which would otherwise take the
      // file and do no more than parse it. A skeleton is loaded by the name of its folder.
      EXPECT_TRUE(Packaged().Load<SkeletonData>(relative.parent_path().string()));
    } else if (kind == ".json") {
      EXPECT_TRUE(Json::Parse(*Files::Read(file, kReadBackBytes)));
    } else if (kind == ".ogg" || kind == ".wav") {
      EXPECT_TRUE(Packaged().Load<AudioClip>(path));
    } else if (kind == ".mp4") {
      CheckVideo(file);
    } else {
      // A new kind of file fails until it gets a branch above.
      ADD_FAILURE() << "nothing loads a file of this kind";
    }
  }
};

TEST_F(AssetsTest, EveryFileDecodesAndAllFitTheBudget) {
  const fs::path root = Files::PackagedAssets();
  std::uintmax_t bytes = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_directory()) continue;
    // Adds the file's path to any failure reported inside CheckFile.
    SCOPED_TRACE(entry.path());
    // Resource names start below the asset folder, so the root is cut off.
    CheckFile(entry.path().lexically_relative(root));
    bytes += entry.file_size();
  }
  // An empty folder would pass the loop without a single check, and this catches it.
  EXPECT_GT(bytes, 0u);
  EXPECT_LT(bytes, 8'000'000u);
}

TEST_F(AssetsTest, EveryRowOfTheTablesHasItsPictures) {
  using namespace CommandAssets;
  ConfigManager& tables = cc().configManager;
  const int world = World().worldId;

  EXPECT_TRUE(AssetSprite_BusinessIcon(cc(), 0));
  for (const auto& zone : World().businessDatas) {
    EXPECT_TRUE(AssetSprite_BusinessIcon(cc(), zone->id)) << zone->id;
    // The world's number is part of the folder's name, so a zone needs a template for the world it
    // is in.
    EXPECT_TRUE(Packaged().Load<Template>(Format("prefabs/zone/zones_{0}/Zone{1}", world, zone->id))) << zone->id;
  }
  for (const BoosterItemConfig& item : World().boosterItemConfigsShop) {
    EXPECT_TRUE(AssetSprite_Booster(cc(), item)) << ToText(item.boosterType);
  }
  for (const FameItemRarityConfig& row : tables.FameItemRaritiesByWorld(world)) {
    FameItemData memento;
    memento.rarityRank = row.rarityRank;
    memento.buffType = row.buffType;
    EXPECT_TRUE(AssetSprite_Memento(cc(), memento)) << ToJson(row);
  }
  for (const SpecialVisitorConfig& row : tables.specialVisitorByWorld(world)) {
    // Goes through the same command that creates a visitor from its ID, so the lookup of the row
    // is checked along with the picture.
    EXPECT_TRUE(CommandSpecialVisitor::GenerateSpecialVisitor(cc(), row.ID)->sprite.picture) << row.SpriteLocation;
  }
  for (const SpecialVipConfig& row : tables.specialVipByWorld(world)) {
    EXPECT_TRUE(Packaged().Load<Template>("prefabs/VipLegendary" + row.SpinePrefab)) << row.SpinePrefab;
  }
}

TEST_F(AssetsTest, EveryNameThatTheCodeMakesUpExists) {
  using namespace CommandAssets;
  using enum ClawMachineRewardType;
  for (const auto prize : {CMCrystal, CMPermaProfit, CMPermaSpeed, CMCoupon, CMInGameCash}) {
    EXPECT_TRUE(AssetSprite_ClawMachineReward(cc(), prize, true)) << ToText(prize);
  }
  for (const ClawRewardConfig& row : cc().configManager.ClawRewardByWorld(World().worldId)) {
    // The last argument differs from the loop above: the fixed prizes are checked with true, the
    // types in the table with false.
    EXPECT_TRUE(AssetSprite_ClawMachineReward(cc(), row.clawMachineRewardType, false)) << ToJson(row);
  }
  for (const auto skill : {BuffType::IncreaseProfitOneBusiness, BuffType::IncreaseSpeedOneBusiness,
                           BuffType::ReduceUpgradeCostOneBusiness}) {
    EXPECT_TRUE(AssetSprite_CaretakerBuffIcon(cc(), skill)) << ToText(skill);
  }
  // Starts at 1 because point 0 is not asked for a picture, and Tutorials_Max is only the upper
  // bound.
  for (int point = 1; point < static_cast<int>(TutorialPoint::Tutorials_Max); ++point) {
    EXPECT_TRUE(AssetSprite_Tutorial(cc(), point)) << point;
  }
  // The count is read from a freshly built visitor, so raising it in the template calls for more
  // pictures without a change here.
  const int emojiCount = Spawner().Prefab("Visitor").Instantiate(nullptr).GetComponent<Visitor>()->emojiCount;
  for (int emoji = 0; emoji < emojiCount; ++emoji) EXPECT_TRUE(AssetSprite_Emoji(cc(), emoji)) << emoji;
  for (int pack = 1; pack <= 6; ++pack) {
    EXPECT_TRUE(Packaged().Load<Sprite>(Format("boosters/crystal_pack_{0}", pack))) << pack;
  }
  EXPECT_TRUE(AssetSprite_Tree(cc()));
  EXPECT_TRUE(Packaged().Load<Sprite>("title/window_icon"));

  for (const char* sound : {"Music1", "GetCoin", "UpgradeBusiness"}) {
    EXPECT_TRUE(AudioManager::GetAudioClip(sound)) << sound;
  }
  EXPECT_TRUE(Packaged().FindFile(AdsHandler::LOCAL_VIDEO_PATH, {".mp4"}));
  for (const char* language : TranslationData::LANGUAGES) EXPECT_NO_THROW(cc().configManager.LoadTranslation(language));
}

TEST_F(AssetsTest, EveryFigureHasItsTracksAndEveryOutfitAllItsPieces) {
  // The tracks of the figures that are not caretakers. A folder missing from this map is treated
  // as a caretaker, so another kind of figure has to be entered here.
  std::map<std::string, std::vector<const char*>> tracks = {
      {"visitor", {"walk"}},
      {"aura", {"commonBoost", "rareBoost", "epicBoost", "specialBoost"}},
      {"monkey", {"happy", "tired"}},
  };
  for (const fs::directory_entry& folder : fs::directory_iterator(Files::PackagedAssets() + "/skeletons")) {
    const std::string name = folder.path().filename();
    SCOPED_TRACE(name);
    const auto figure = Packaged().Load<SkeletonData>("skeletons/" + name);
    // In the test body itself a failed ASSERT ends the whole test, so the folders after this one
    // go unchecked.
    ASSERT_TRUE(figure);
    const bool isCaretaker = !tracks.contains(name);
    // tracks[name] is reached only for names in the map, so operator[] adds no empty entry.
    for (const char* track : isCaretaker ? std::vector{VipData::ANIMATION_DEFAULT} : tracks[name]) {
      EXPECT_TRUE(figure->FindAnimation(track)) << track;
    }
    if (isCaretaker) {
      EXPECT_GE(std::ssize(figure->skins), VipData::skinCounts);
    }
    // The check of single pieces covers the visitor and the folders with the caretaker_ prefix.
    // Other figures stop here.
    if (!name.starts_with("caretaker_") && name != "visitor") continue;

    // Outfits are mixed slot by slot.
    for (const std::shared_ptr<Skin>& skin : figure->skins) {
      // A piece missing from one skin would show only in the mixtures that take this slot from it,
      // so each skin is checked against each slot.
      for (int slot = 0; slot < std::ssize(figure->slots); ++slot) {
        // The slot's own attachment name is the key, so each skin has to file its piece under that
        // same name.
        const Attachment* piece = skin->Find(slot, figure->slots[slot].attachment);
        EXPECT_TRUE(piece && piece->sprite) << "skin " << skin->name << ", slot " << slot;
      }
    }
  }
}

}  // namespace
}  // namespace fm
