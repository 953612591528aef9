#include "stress/MutationRun.h"

#include <algorithm>
#include <filesystem>

#include "control/CommandController.h"
#include "control/Main.h"
#include "control/assets/ConfigManager.h"
#include "control/commands/CommandSaveLoad.h"
#include "desktop/system/SqlScript.h"
#include "desktop/system/SqlitePreferences.h"
#include "drive/Aim.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/text/Format.h"
#include "framework/KEP.h"
#include "framework/consent/GDPRManager.h"
#include "framework/media/AudioManager.h"
#include "model/Parameter.h"
#include "services/analytics/SwrveManager.h"
#include "services/hub/GameSupport.h"
#include "services/hub/OnlineHandler.h"
#include "services/net/InboxManager.h"
#include "stress/BlankVideos.h"
#include "stress/Errands.h"
#include "stress/Mutator.h"
#include "stress/StartingSaves.h"
#include "stress/UnreliableBackend.h"
#include "stress/WatchedGame.h"

namespace fm {
namespace {

// Far more than a saved park, of tens of kilobytes.
constexpr std::uint64_t kMostSaveBytes = 64 << 20;

// Saves and configurations reach the most rules, so they come most often. The length has no factor in common with the
// number of stages.
constexpr InputKind kKindsInTurn[] = {InputKind::Save,    InputKind::Configuration, InputKind::Save,
                                      InputKind::Answers, InputKind::Configuration, InputKind::Save,
                                      InputKind::Pushes,  InputKind::Configuration, InputKind::Messages};
constexpr Stage kSavedStages[] = {Stage::Early, Stage::Late, Stage::Finished};
constexpr const char* kOtherKeys[] = {Parameter::USERDATA_KEY, Parameter::TRACKINGDATA_KEY, Parameter::GAMECONFIG_KEY,
                                      GDPRManager::gdprKey};

// Databases that read but refuse writes, so that a start has to rebuild them. Without SQL, the header's write version
// is set past any that SQLite knows.
struct Refusal {
  const char* name;
  const char* sql;
  // Whether the start's check finds it, or only the first flush of a record that the save does not hold yet.
  bool atStart = true;
};
constexpr Refusal kRefusals[] = {
    {"a header that allows reading only", nullptr},
    {"a trigger that refuses the sound switches, which it does not hold",
     "DELETE FROM prefs WHERE key = 'audioSettingKey';"
     "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'audioSettingKey' BEGIN SELECT RAISE(ABORT, 'no'); "
     "END",
     false},
    {"a trigger that refuses the player's record",
     "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'playerData' BEGIN SELECT RAISE(ABORT, 'no'); END"},
    {"a trigger that refuses the consent",
     "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'GDPRKey' BEGIN SELECT RAISE(ABORT, 'no'); END"},
    {"a view in place of the table",
     "ALTER TABLE prefs RENAME TO saved; CREATE VIEW prefs(key, value) AS SELECT key, value FROM saved"},
};
constexpr int kStatuses[] = {0, 202, 204, 301, 404, 500};

// The places of the save and of the files beside it that the game itself makes, where a link may stand instead.
constexpr const char* kLinkPlaces[] = {"prefs.db", "prefs.db-journal", "prefs.db-wal", "prefs.db.rebuilt"};
enum class LinkTarget { kFile, kJournal, kDevice, kNowhere };
constexpr LinkTarget kLinkTargets[] = {LinkTarget::kFile, LinkTarget::kJournal, LinkTarget::kDevice,
                                       LinkTarget::kNowhere};
// The first page of a journal without a number: a header with a sector of 512 bytes and a page of 4096, and the record
// of page 1.
std::string JournalWithoutANumber() {
  std::string journal(512 + 4 + 4096 + 4, '\0');
  journal.replace(0, 8, "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7");
  journal[22] = 2;
  journal[26] = 0x10;
  journal[512 + 3] = 1;
  return journal;
}

constexpr const char* kBackendStore = R"({"promoCodes": ["WELCOME"],
  "inbox": [{"info_id": 1, "title": "Hello", "reward_1": "250,GEM", "reward_2": "9,MONEY", "valid_to": "2030-01-01"},
            {"info_id": 2, "reward_1": "1,TIMEWARP"}],
  "leaderboard": [{"facebook_id": "7", "country": "US", "score": 5.0, "display_name": "Wren"}]})";
constexpr const char* kPush = R"({"giftID": "g1", "url": "vosk://openWebView:https://sandbox.invalid", "gift": "5,GEM",
  "title": "Hello", "text": "A gift", "_p": 7, "_sw": {"title": "Hello", "subtitle": "Again", "body": "A gift"}})";

struct Message {
  const char* receiver;
  const char* text;
};

constexpr Message kMessages[] = {
    {"OnInternetAvailabilityChanged", "0"},
    {"OnInternetAvailabilityChanged", "1"},
    {"OnNativeAlertClicked", "1"},
    {"OnBackButtonPressed", "1"},
    {"OnShareSuccess", "1"},
    {"OnShareFailed", "1"},
    {"OnPermissionRequested", "1"},
    {"OnReceivedSilentPush", kPush},
    {"OnReceiveURLScheme", "vosk://openStore"},
    {"OnPlatformServiceSignedIn", "1"},
    {"OnGoogleCloudSaveFinished", R"({"type": 6, "data": "{}"})"},
    {"OnNothing", ""},
};

constexpr const char* kAcceptConsent = "PanelIntroduction/acceptButtons";
constexpr int kRounds = 5;
constexpr int kErrands = 3;
constexpr int kActionsAfterAnErrand = 4;

class Trial {
 public:
  Trial(const std::string& dataDir, int seed, InputKind kind)
      : dataDir_(dataDir), seed_(seed), kind_(kind), mutator_(seed) {}

  void DamageSave();
  void EmptyAFile();
  void PutALinkBeside();
  void TakeAHighNumber();
  void RefuseWrites();
  void DamageConfiguration(const std::string& configuration);
  Findings Play();

 private:
  GameOptions Options();
  void Tamper(const std::string& url, HttpState& answer);
  void PlayRound(WatchedGame& game, int errands);
  void Provoke(WatchedGame& game);
  void CallEveryService(WatchedGame& game);
  void Push();
  void SendMessage(WatchedGame& game);
  void CheckUntouched();

  std::string dataDir_;
  int seed_;
  InputKind kind_;
  Mutator mutator_;
  RandomSource choices_{~static_cast<std::uint64_t>(seed_)};
  Findings findings_;
  // What the backend sends as its configuration, unless empty.
  std::string configuration_;
  bool answersAreDamaged_ = false;
  // How the save refuses writes, if it does.
  const Refusal* refusal_ = nullptr;
  // A file that the game must never write, with its bytes: what a link leads to, or a set-aside number in use.
  std::string untouchable_;
  std::string untouchableBytes_;
  // Whether the save is set aside beside the highest number of a 32-bit count.
  bool besideATakenNumber_ = false;
};

void Trial::DamageSave() {
  if (mutator_.OneIn(25)) {
    const std::string file = dataDir_ + "/prefs.db";
    Files::Write(file, mutator_.BreakBytes(Files::Read(file, kMostSaveBytes).value()));
    return;
  }
  if (mutator_.OneIn(12)) return EmptyAFile();
  if (mutator_.OneIn(11)) return RefuseWrites();
  if (mutator_.OneIn(10)) return PutALinkBeside();
  if (mutator_.OneIn(20)) return TakeAHighNumber();
  SqlitePreferences stored(dataDir_);
  const char* key = mutator_.OneIn(10) ? mutator_.AnyOf(kOtherKeys) : CommandSaveLoad::PLAYER_PREF_KEY;
  stored.SetString(key, mutator_.Damage(stored.GetString(key), 8));
  stored.Flush();
}

// The database, or any file that the stand-ins or the caches keep beside it.
void Trial::EmptyAFile() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir_)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  const std::string file = mutator_.OneIn(3) ? dataDir_ + "/prefs.db" : mutator_.AnyOf(files);
  Files::Write(file, "");
  findings_.Count(file.ends_with("/prefs.db") ? "saves emptied" : "files beside the save emptied");
}

// The save itself goes elsewhere when it is the link's place, and may be what the link leads to.
void Trial::PutALinkBeside() {
  namespace fs = std::filesystem;
  const std::string place = dataDir_ + "/" + mutator_.AnyOf(kLinkPlaces);
  const std::string elsewhere = fs::path(dataDir_).parent_path() / "elsewhere";
  fs::create_directories(elsewhere);
  const std::string save = dataDir_ + "/prefs.db";
  if (place == save) fs::rename(save, elsewhere + "/prefs.db");
  const LinkTarget target = mutator_.AnyOf(kLinkTargets);
  std::string leadsTo = "/dev/zero";
  if (target == LinkTarget::kFile) {
    leadsTo = elsewhere + "/prefs.db";
    if (!fs::exists(leadsTo)) fs::copy_file(save, leadsTo);
  } else if (target == LinkTarget::kJournal) {
    leadsTo = elsewhere + "/journal";
    Files::Write(leadsTo, JournalWithoutANumber());
  } else if (target == LinkTarget::kNowhere) {
    leadsTo = elsewhere + "/nowhere";
  }
  fs::create_symlink(leadsTo, place);
  if (target == LinkTarget::kFile || target == LinkTarget::kJournal) {
    untouchable_ = leadsTo;
    untouchableBytes_ = Files::Read(leadsTo, kMostSaveBytes).value();
  }
  findings_.Count(Format("links in the place of {0}", fs::path(place).filename().string()));
}

// The next number after the highest of a 32-bit count, beside a save that has to be set aside.
void Trial::TakeAHighNumber() {
  untouchable_ = dataDir_ + "/prefs.db.damaged-2147483647";
  untouchableBytes_ = "taken";
  besideATakenNumber_ = true;
  Files::Write(untouchable_, untouchableBytes_);
  Files::Write(dataDir_ + "/prefs.db", mutator_.OddText());
  findings_.Count("saves set aside beside a taken number");
}

void Trial::CheckUntouched() {
  if (untouchable_.empty()) return;
  if (Files::Read(untouchable_, kMostSaveBytes) != untouchableBytes_) findings_.Fault(untouchable_ + " was written");
}

void Trial::RefuseWrites() {
  refusal_ = &mutator_.AnyOf(kRefusals);
  const std::string file = dataDir_ + "/prefs.db";
  if (!refusal_->sql) {
    std::string bytes = Files::Read(file, kMostSaveBytes).value();
    Files::Write(file, bytes.replace(18, 1, 1, '\3'));
  } else if (const auto error = RunSqlScript(file, refusal_->sql)) {
    throw FatalError(Format("{0} cannot be made: {1}", refusal_->name, *error));
  }
  findings_.Count(Format("saves with {0}", refusal_->name));
}

void Trial::DamageConfiguration(const std::string& configuration) {
  configuration_ = mutator_.Damage(configuration, 3);
}

GameOptions Trial::Options() {
  const auto customise = [this](Platform& platform) {
    // Short enough for a short play to get as far as the reward.
    platform.video = std::make_shared<BlankVideos>(Driver::kFrameTime);
    platform.http = std::make_shared<UnreliableBackend>(platform.http, std::bind_front(&Trial::Tamper, this));
  };
  return {.dataDir = dataDir_, .seed = seed_, .customise = customise};
}

void Trial::Tamper(const std::string& url, HttpState& answer) {
  if (!configuration_.empty() && url.ends_with("?onlineconfig")) answer.body = "{\"config\":" + configuration_ + "}";
  if (!answersAreDamaged_ || mutator_.OneIn(3)) return;
  findings_.Count("damaged answers");
  answer.body = mutator_.Damage(answer.body, 3);
  if (mutator_.OneIn(10)) answer.status = mutator_.AnyOf(kStatuses);
}

Findings Trial::Play() {
  answersAreDamaged_ = kind_ == InputKind::Answers;
  if (answersAreDamaged_) Files::Write(dataDir_ + "/sandbox/backend.json", kBackendStore);
  WatchedGame game(Options(), findings_, WatchedGame::kPlayTime, LogLevel::Exception);
  // Pushes and messages may come while the game is still starting.
  if (kind_ != InputKind::Answers) Provoke(game);
  // A consent that cannot be read is asked for again, and the game waits for the answer.
  const auto askedForConsent = [&] {
    Node* accept = game->Find(kAcceptConsent);
    return accept && AimTap(*accept).point;
  };
  game->WaitUntil([&] { return game.GetMain().gameReady || askedForConsent(); }, 120, "the game does not start");
  if (!game.GetMain().gameReady) {
    findings_.Count("consents asked for again");
    game->Tap(kAcceptConsent);
    game->WaitUntil([&] { return game.GetMain().gameReady; }, 120, "the game does not start once consent is given");
  }
  if (kind_ == InputKind::Save)
    findings_.Count("saves that were played on", game.cc().World().TotalBusinessOwned() > 0);
  const auto* prefs = dynamic_cast<const SqlitePreferences*>(&Engine::Get().Prefs());
  if (besideATakenNumber_ && prefs && !prefs->SetAsideFile().ends_with(".damaged-2147483648")) {
    findings_.Fault("a save beside a taken number is set aside as " + prefs->SetAsideFile());
  }
  if (refusal_ && prefs) {
    if (!refusal_->atStart) {
      KEP::Audio()->SetAudio(!KEP::Audio()->IsAudioEnabled(AudioType::BGM), AudioType::BGM);
      game->Wait(1);
    }
    if (prefs->SetAsideFile().empty() || !prefs->RecordsCarriedOver()) {
      findings_.Fault(Format("a save with {0} is not rebuilt {1}", refusal_->name,
                             refusal_->atStart ? "at start" : "at the flush that it refuses"));
    }
  }
  if (kind_ == InputKind::Configuration) {
    findings_.Count("configurations that were played on", !game.cc().World().wc->businessConfigs.empty());
  }

  // A save or a configuration is read once a start. The others can come again and again.
  const bool readAtStart = kind_ == InputKind::Save || kind_ == InputKind::Configuration;
  for (int round = 0; round < (readAtStart ? 1 : kRounds); ++round) PlayRound(game, readAtStart ? kErrands : 1);
  // Drawing is where a wild size or position would do its harm. Like a second start, it is too slow to do every time.
  if (mutator_.OneIn(5)) Engine::Get().BuildDrawList();
  // A save that refuses writes loses nothing until the game starts again.
  if (mutator_.OneIn(3) || refusal_) game.CheckRestart();
  CheckUntouched();
  return findings_;
}

void Trial::PlayRound(WatchedGame& game, int errands) {
  for (int errand = 0; errand < errands; ++errand) {
    RunAnyErrand(game, choices_);
    Provoke(game);
    game->Monkey(kActionsAfterAnErrand);
  }
  answersAreDamaged_ = false;
  game.ReturnToPark();
  game.CheckSave();
  game.ReturnToPark();
  findings_.Count("rounds");
  findings_.Count("rounds of " + EnumName(kind_));
}

void Trial::Provoke(WatchedGame& game) {
  if (kind_ == InputKind::Answers) CallEveryService(game);
  for (int i = 0; i < 3; ++i) {
    if (kind_ == InputKind::Pushes) Push();
    if (kind_ == InputKind::Messages) SendMessage(game);
  }
}

void Trial::CallEveryService(WatchedGame& game) {
  answersAreDamaged_ = true;
  OnlineHandler& online = *game.GetMain().gameSupport->onlineHandler;
  online.ServerGetOnlineConfig();
  online.ServerGetIAPConfig();
  online.UploadCloudSave("{}", "preview");
  online.ServerGetCloudList();
  online.ServerGetReferralLink();
  online.ServerUpdateReferral();
  online.ServerGetReferralCount(0);
  online.ServerResetReferralCount();
  online.ServerClaimPromoCode("WELCOME");
  online.ServerGetLeaderboard(10);
  online.ServerUpdateLeaderboard(7);
  online.ServerGetDailyEvent();
  online.ServerUpdateDailyEvent(1, 1);
  online.ServerUpdateGDPRAnalytics();
  online.ServerUpdateGDPRFacebook();
  online.ServerLogError("1", "name", "trace");
  KEP::Inbox()->Read(1);
  KEP::Inbox()->ClaimAll();
  KEP::Inbox()->SyncInbox();
  game->Away(90);
}

void Trial::Push() {
  Json push = *Json::Parse(kPush);
  mutator_.Change(push, 4);
  KEP::Swrve()->OnNotificationReceived(push);
  KEP::Swrve()->OnAction(mutator_.BreakBytes(push["url"].AsText()));
  findings_.Count("damaged pushes");
}

void Trial::SendMessage(WatchedGame& game) {
  const Message& message = mutator_.AnyOf(kMessages);
  // An intact message at the wrong moment is as much of a test as a broken one.
  const std::string text = mutator_.OneIn(2)   ? message.text
                           : mutator_.OneIn(2) ? mutator_.OddText()
                                               : mutator_.Damage(message.text, 2);
  game->Send(message.receiver, text);
  findings_.Count("native messages");
}

}  // namespace

MutationRun::MutationRun(const StartingSaves& saves, const std::string& scratchDir) : saves_(saves) {
  Findings findings;
  WatchedGame game({.dataDir = scratchDir, .seed = 1}, findings);
  game->Ready();
  ConfigManager& tables = game.cc().configManager;
  const int world = game.cc().World().worldId;
  GameConfig config = *game.GetMain().gameConfig;
  config.businessConfigs = tables.BusinessByWorld(world);
  config.vipRarityConfigs = tables.VipRaritiesByWorld(world);
  config.vipExtraRollConfigs = tables.VipExtraRollByWorld(world);
  config.stageConfigs = tables.StageByWorld(world);
  config.specialVipConfigs = tables.specialVipByWorld(world);
  config.specialVisitorConfigs = tables.specialVisitorByWorld(world);
  if (const auto reason = config.WhyUnplayable()) throw FatalError("the intact configuration is refused: " + *reason);
  configuration_ = ToJson(config);
}

Findings MutationRun::Run(const std::string& dataDir, int seed) const {
  const InputKind kind = kKindsInTurn[seed % std::size(kKindsInTurn)];
  const int round = seed / static_cast<int>(std::size(kKindsInTurn));
  saves_.CopyTo(kind == InputKind::Save ? kSavedStages[round % std::size(kSavedStages)] : StartingSaves::StageOf(round),
                dataDir);
  Trial trial(dataDir, seed, kind);
  if (kind == InputKind::Save) trial.DamageSave();
  if (kind == InputKind::Configuration) trial.DamageConfiguration(configuration_);
  return trial.Play();
}

}  // namespace fm
