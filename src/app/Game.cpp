/*
 * Assembles the desktop platform, starts the engine on it and sets up the first scene, either in a
 * window or, when the caller supplies a clock, without one. The constructor does all of this in a
 * fixed order, since the window decides how the platform is built and the services must be
 * installed before Main boots. Play then drives the frames, or the caller does through the engine.
 * The preferences are shared with the platform, and report damaged or replaced save files, which
 * are turned into a dialog for the player.
 */
#include "app/Game.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/FirstScene.h"
#include "control/CommandController.h"
#include "control/Main.h"
#include "desktop/graphics/SoftwareGraphics.h"
#include "desktop/graphics/TtfFonts.h"
#include "desktop/media/MixerAudio.h"
#include "desktop/media/MovieDecoder.h"
#include "desktop/net/S3Storage.h"
#include "desktop/net/Urls.h"
#include "desktop/system/DesktopDevice.h"
#include "desktop/system/SleepWatch.h"
#include "desktop/system/SqlitePreferences.h"
#include "desktop/system/SystemClock.h"
#include "desktop/window/MainLoop.h"
#include "desktop/window/Window.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/resources/Resources.h"
#include "framework/config/AppConfig.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxDialog.h"
#include "services/ServiceSetup.h"

namespace fm {
namespace {

// Used only without a window, when the options name no size.
constexpr PixelSize kWindowlessSize{750, 1334};
// An upper bound: Play stops earlier once the game is ready, and shows the title screen if it is
// still loading after these.
constexpr int kUnseenFrames = 16;

// "a", "a and b", "a, b and c".
std::string ListOf(const std::vector<std::string>& files) {
  std::string list;
  for (std::size_t at = 0; at < files.size(); ++at) {
    if (at > 0) list += at + 1 == files.size() ? " and " : ", ";
    list += files[at];
  }
  return list;
}

// What became of the park first, and then the files beside it that belonged to no save here; none when no file was.
std::optional<SandboxDialog::Request> NoticeOfFiles(const SqlitePreferences::SetAside& report) {
  using Park = SqlitePreferences::SetAside::Park;
  // A rewritten save outranks the other cases, and its notice leaves out the park's old files.
  if (report.rewritten) {
    std::string text = "Your saved park was removed or replaced while the game ran, so all of it was written again.";
    // Texts that end in a file name get no full stop. NoticeOf looks at the last character to join
    // a further sentence properly.
    if (!report.strayFiles.empty()) text += " The file that stood in its place is kept as " + ListOf(report.strayFiles);
    return SandboxDialog::Request{.title = "Save Written Again", .text = text};
  }
  if (report.park == Park::kAsItWas && report.strayFiles.empty()) return std::nullopt;
  const std::vector<std::string>& parkFiles = report.parkFiles;
  const std::vector<std::string>& strays = report.strayFiles;
  const bool several = strays.size() > 1;
  if (report.park == Park::kAsItWas) {
    // The park itself is untouched from here on, so the text speaks of the stray files alone, and
    // says that a new park begins only if none was found.
    std::string what;
    if (report.parkFound) {
      what = several ? "Files beside your saved park belonged to no save here, so they were not used."
                     : "A file beside your saved park belonged to no save here, so it was not used.";
    } else {
      what = several
                 ? "Files in the save's folder belonged to no save here, so they were not used, and a new park begins."
                 : "A file in the save's folder belonged to no save here, so it was not used, and a new park begins.";
    }
    return SandboxDialog::Request{.title = "File Set Aside",
                                  .text = what + (several ? " They are kept as " : " It is kept as ") + ListOf(strays)};
  }
  // Only a park that was carried over or lost gets this far.
  std::string text = report.park == Park::kCarriedOver
                         ? "Your saved park could not be written to, so it was copied into a new file."
                         : "Your saved park could not be read, so a new one begins.";
  if (!parkFiles.empty()) {
    text += parkFiles.size() > 1 ? " The old files are kept as " : " The old file is kept as ";
    text += ListOf(parkFiles);
  }
  if (!strays.empty()) {
    // The first sentence brings its own full stop, but a list of old files does not. One is added
    // only when such a list came between.
    if (!parkFiles.empty()) text += ".";
    text += several ? " Files beside it belonged to no save here, and are kept as "
                    : " A file beside it belonged to no save here, and is kept as ";
    text += ListOf(strays);
  }
  return SandboxDialog::Request{.title = "Saved Game Damaged", .text = text};
}

// Then the records that no park of the game's can hold.
SandboxDialog::Request NoticeOf(const SqlitePreferences::SetAside& report) {
  // The report must hold something to tell, either about files or about records. With neither
  // there is no notice to return, so callers ask only after a rebuild or when the report is news.
  std::optional<SandboxDialog::Request> notice = NoticeOfFiles(report);
  if (report.unreadableRecords.empty()) return *notice;
  // The record named playerData is the park; any other is described as a part of the save.
  const bool park =
      std::ranges::any_of(report.unreadableRecords, [](const auto& record) { return record.first == "playerData"; });
  const std::string unread =
      park ? "Your saved park could not be read, so the game goes on without it. A copy has been kept."
           : "A part of your save could not be read, so the game goes on without it. A copy has been kept.";
  if (!notice) return {.title = "Saved Game Damaged", .text = unread};
  // A notice ending in "kept as a.db" gets ". " before the next sentence, and one that already
  // ends in a full stop gets just the space.
  notice->text += (notice->text.ends_with('.') ? " " : ". ") + unread;
  // A lost park is graver than a stray file, so it takes over the title.
  if (park) notice->title = "Saved Game Damaged";
  return *notice;
}

std::uint64_t RandomSeed() {
  std::random_device entropy;
  // Each draw gives 32 bits, and two of them fill the seed.
  return std::uint64_t{entropy()} << 32 | entropy();
}

}  // namespace

const char* Game::Version() {
  return FM_VERSION;
}

// The members are initialised in the order of their declaration: the HTTP client needs the
// certificate path from the settings, so these come first.
Game::Game(const GameOptions& options)
    : settings_(options.settingsFile.empty() ? Settings() : Settings::Read(options.settingsFile)),
      preferences_(
          std::make_shared<SqlitePreferences>(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir)),
      http_(std::make_shared<CurlHttpClient>(HttpOptions{.caFile = settings_.caFile})) {
  // The window must exist before BuildPlatform, which takes its presence as the sign that a player
  // attends.
  if (!options.clock) {
    window_ = std::make_unique<Window>(DeviceInfo().productName, options.size);
    window_->GetGraphics()->UseRasterCache(std::make_shared<RasterCache>(RasterCache::DefaultFolder()));
    sleepWatch_ = std::make_shared<SleepWatch>(std::make_shared<SystemClock>());
  }
  // The device and the engine get the same seed, so a caller who gives one fixes both.
  const std::uint64_t seed = options.seed ? *options.seed : RandomSeed();
  Platform platform = BuildPlatform(options, seed);
  // Runs on the finished platform, just before the engine takes it over, so that nothing set here
  // is overwritten.
  if (options.customise) options.customise(platform);
  engine_ = std::make_unique<Engine>(std::move(platform), EngineOptions{Files::PackagedAssets(), seed});
  if (window_) window_->SetIcon(engine_->GetResources().FindFile("title/window_icon", {".svg"}).value_or(""));
  SetUpFirstScene();
}

Game::~Game() {
  // The callback holds a bare `this`, and the platform shares the preferences. Clearing it first
  // keeps a late rebuild from reaching a Game whose members are being destroyed.
  preferences_->WhenRebuilt(nullptr);
}

void Game::Play() {
  // A start that is over within a few frames goes straight to the park. The title screen would only flash, and drawing
  // it would take longer than the loading that it covers.
  for (int frame = 0; frame < kUnseenFrames && !IsReady(); ++frame) engine_->RunFrame(Engine::kFixedStep);
  // Needs the window and the sleep watch, so Play is not for a game that runs on the caller's
  // clock.
  MainLoop(*engine_, *window_, *sleepWatch_, [this] { PressBack(); }).Run();
  engine_->Quit();
}

void Game::PressBack() {
  Send("OnBackButtonPressed", "1");
}

void Game::Send(std::string receiver, std::string text) {
  engine_->PostMessage("Main", std::move(receiver), std::move(text));
}

bool Game::IsNetworkBusy() const {
  // The platform's storage and video are built on this same client, so one question covers their
  // transfers too.
  return http_->Busy();
}

Platform Game::BuildPlatform(const GameOptions& options, std::uint64_t seed) {
  const bool attended = window_ != nullptr;
  Platform platform;
  platform.clock = attended ? sleepWatch_ : options.clock;
  // With no backend address, or a loopback one, the game needs no outside network, so the device
  // counts as always reachable.
  platform.device = std::make_shared<DesktopDevice>(DesktopDevice::Options{
      .dataPath = preferences_->Folder(),
      .version = Version(),
      .seed = seed,
      .alwaysReachable = settings_.backendUrl.empty() || Urls::IsLoopback(settings_.backendUrl),
      .urlOpener = attended ? "xdg-open" : "",
  });
  platform.preferences = preferences_;
  // Without a window, frames are drawn in memory at the requested size, or at 750x1334.
  platform.graphics =
      attended ? window_->GetGraphics() : std::make_shared<SoftwareGraphics>(options.size.value_or(kWindowlessSize));
  platform.fonts = CreateTtfFonts(attended ? RasterCache::DefaultFolder() : "");
  platform.audio = CreateMixerAudio(attended);
  platform.video = std::make_shared<MovieDecoder>(http_, attended);
  platform.http = http_;
  // Without an address the storage stays unset. The sandbox is added last and is given both
  // addresses along with the platform as built so far.
  if (!settings_.storageUrl.empty()) platform.storage = std::make_shared<S3Storage>(http_, settings_.storageUrl);
  AddSandboxTo(platform, {settings_.backendUrl, settings_.storageUrl});
  return platform;
}

void Game::SetUpFirstScene() {
  // The configuration and the services come before the scene, since Main boots while it is being
  // created.
  AppConfig::Instance().UseSettings(AppConfigData::FromSettings(settings_.json, settings_.file));
  InstallSandboxServices();
  InstallServices(settings_.backendUrl);
  main_ = &CreateFirstScene(settings_);

  // A file that refuses a record only once the player has changed it is rebuilt in the middle of the session.
  preferences_->WhenRebuilt([this] { ShowSetAsideNotice(); });
  // Covers what happened to the files before the callback was set, such as on opening them.
  if (preferences_->Report().IsNews()) ShowSetAsideNotice();
}

// The file asks for the notice at every start until the player has closed it, so that a game ended while it shows
// gives it again.
void Game::ShowSetAsideNotice() {
  SandboxDialog::Request notice = NoticeOf(preferences_->Report());
  // A weak reference, so an open dialog does not keep the preferences alive. If they are gone when
  // it is closed, nothing is recorded.
  notice.onConfirm = [preferences = std::weak_ptr(preferences_)] {
    if (const auto shown = preferences.lock()) shown->NoticeShown();
  };
  SandboxDialog::Show(std::move(notice));
}

bool Game::IsReady() const {
  // Reads Main, so it can be asked only once the first scene is set up.
  return main_->gameReady && !main_->skipSave && !main_->commandController->awaitingServerTime;
}

}  // namespace fm
