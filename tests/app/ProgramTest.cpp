/*
 * Runs the built programs as child processes and judges them by exit code, printed lines, files
 * and windows. ExpectRefusal covers the starts that must fail, and ExpectTheSameInABox compares
 * its answer with the box that a virtual display recorded. Tests that need a window create the
 * display before the child, which inherits the environment. Where a test must know a button's
 * place or read a save back, a Driver plays the same game inside the test process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>

#include "desktop/support/ChildProcess.h"
#include "desktop/support/LoopbackServer.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

// The programs lie beside the assets folder: "/x/assets" is cut after its last slash and gives
// "/x/" plus the name. A path without a slash leaves the bare name, since npos + 1 is 0.
std::string Program(const std::string& name) {
  const std::string assets = Files::PackagedAssets();
  return assets.substr(0, assets.rfind('/') + 1) + name;
}

// Answers the line that it printed.
std::string ExpectRefusal(std::vector<std::string> command, const std::string& reason) {
  ChildProcess program(std::move(command));
  // A refusal is exit code 1 with exactly one line on the error stream, so the newlines are
  // counted too.
  EXPECT_EQ(program.Wait(), 1) << reason;
  EXPECT_TRUE(Strings::Contains(program.Errors(), reason)) << program.Errors();
  EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
  return program.Errors();
}

// The game's line on the terminal is its message box's text.
void ExpectTheSameInABox(const VirtualDisplay& display, const std::string& line) {
  // The box shows the line without the program's name and with a capital: "fallowmere: it must"
  // becomes "It must". The line's closing newline stays in the comparison.
  const std::string prefix = "fallowmere: ";
  ASSERT_TRUE(line.starts_with(prefix)) << line;
  std::string sentence = line.substr(prefix.size());
  // toupper is undefined for negative values, which a plain char may hold, hence the cast.
  sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  EXPECT_EQ(display.LastMessageBox(), "Fallowmere cannot go on\n" + sentence);
}

TEST(Program, RefusesBadSettingsByFileAndKey) {
  TempFolder folder;
  const std::string file = folder.Path() + "/settings.json";
  const std::vector<std::string> command{
      Program("fallowmere-drive"), "--data-dir", folder.Path(), "--settings", file, "-"};
  // Nothing has been written to the file yet, so this is the case of missing settings.
  ExpectRefusal(command, file + ": it cannot be read");
  const std::pair<std::string, std::string> kCases[] = {
      {"[]", "it must hold one JSON object"},
      {R"({"storageUrl": 5})", "storageUrl"},
      {R"({"backendUrl": "http://park.invalid"})", "backendUrl"},
      {R"({"caFile": "missing.pem"})", "caFile"},
  };
  // The cases overwrite one file and share one command. Each reason is expected straight after the
  // file's name, so a message that names the key only later on would not pass.
  for (const auto& [content, reason] : kCases) {
    Files::Write(file, content);
    ExpectRefusal(command, file + ": " + reason);
  }
}

TEST(Program, TakesOnlyASmallRegularFileForSettingsOrCertificates) {
  TempFolder folder;
  const std::string pipe = folder.Path() + "/pipe";
  // Opening a pipe that nobody writes to blocks, and /dev/zero never ends. The kind of file has to
  // be found out before it is read, or the child would hang.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string large = folder.Path() + "/large.pem";
  // 5 << 20 is 5242880 bytes, which is over the limit of 4194304.
  ASSERT_TRUE(Files::Write(large, std::string(5 << 20, '-')));
  const auto command = [&](const std::string& settings) {
    return std::vector<std::string>{
        Program("fallowmere-drive"), "--data-dir", folder.Path(), "--settings", settings, "-"};
  };
  for (const std::string& settings : {std::string("/dev/zero"), pipe, folder.Path()}) {
    ExpectRefusal(command(settings), settings + ": it is not a regular file");
  }
  ExpectRefusal(command(large), large + ": it is larger than 4194304 bytes");

  const std::string settings = folder.Path() + "/settings.json";
  for (const std::string& caFile : {std::string("/dev/zero"), pipe}) {
    ASSERT_TRUE(Files::Write(settings, R"({"caFile": ")" + caFile + R"("})"));
    ExpectRefusal(command(settings), "caFile names " + caFile + ", which is not a regular file");
  }
  // A relative name is reported as a full path in the folder that holds the settings.
  ASSERT_TRUE(Files::Write(settings, R"({"caFile": "large.pem"})"));
  ExpectRefusal(command(settings), "caFile names " + large + ", which is larger than");
}

TEST(Program, DoesNotTakeAnEmptyPathForTheDefault) {
  TempFolder folder;
  for (const char* option : {"--data-dir", "--settings"}) {
    // The default data folder is moved into the temporary one, so that falling back on it would
    // leave a trace for the check below. A wrong command line ends with 2, unlike the 1 of a
    // refused start.
    ChildProcess driver({"env", "XDG_DATA_HOME=" + folder.Path(), Program("fallowmere-drive"), option, "", "-"});
    EXPECT_EQ(driver.Wait(), 2) << option;
  }
  EXPECT_FALSE(Files::Exists(folder.Path() + "/fallowmere"));
}

TEST(Program, TheDriverStartsAtClockZeroAndWritesThroughALink) {
  TempFolder folder;
  const std::string link = folder.Path() + "/link.png";
  // The link's target does not exist yet. The shot must follow the link and create target.png
  // beside it, not put a file in the link's place.
  ASSERT_EQ(symlink("target.png", link.c_str()), 0);
  // A clock of 0 is a time like any other and must not be taken for a clock that was not given.
  ChildProcess driver(
      {Program("fallowmere-drive"), "--data-dir", folder.Path(), "--size", "90x160", "--clock", "0", "-"},
      "ready\nshot " + link + "\n");
  EXPECT_EQ(driver.Wait(), 0);
  EXPECT_TRUE(Files::Exists(folder.Path() + "/target.png"));
}

TEST(Program, SaysInOneLineThatThereIsNoDisplay) {
  TempFolder folder;
  const std::string box = folder.Path() + "/box";
  // One value names no display at all, the other a display number where no server is expected to
  // answer. SDL_VIDEODRIVER is removed because a driver chosen there could start without a
  // display.
  for (const char* display : {"DISPLAY=", "DISPLAY=:58999"}) {
    ExpectRefusal({"env", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=", display, "FALLOWMERE_MESSAGE_BOX_FILE=" + box,
                   Program("fallowmere"), "--data-dir", folder.Path()},
                  "no display");
  }
  // Without a display there is nothing to show a box on, so only the terminal gets the message.
  EXPECT_FALSE(Files::Exists(box));
}

TEST(Program, AStartThatCannotGoOnSaysWhyInAMessageBoxToo) {
  const VirtualDisplay display;
  TempFolder folder;
  const std::string settings = folder.Path() + "/settings.json";
  Files::Write(settings, "[]");
  const std::string line = ExpectRefusal({Program("fallowmere"), "--data-dir", folder.Path(), "--settings", settings},
                                         "it must hold one JSON object");
  ExpectTheSameInABox(display, line);

  // An install whose assets are gone.
  const std::string install = folder.Path() + "/install";
  // The copied program finds an assets folder beside it, but an empty one, so the start fails on
  // the first asset that it needs.
  std::filesystem::create_directories(install + "/assets");
  std::filesystem::copy_file(Program("fallowmere"), install + "/fallowmere");
  ExpectTheSameInABox(display, ExpectRefusal({"env", "SDL_AUDIODRIVER=dummy", install + "/fallowmere", "--data-dir",
                                              folder.Path() + "/data"},
                                             "is missing"));
}

// One row of the system's process table, with the ids needed to tell whose child a process is and
// which group it belongs to.
struct Process {
  int id = 0;
  int parent = 0;
  int group = 0;
};

// Those that are still there, and not only waiting to be reaped.
std::vector<Process> Processes() {
  std::vector<Process> running;
  std::error_code error;
  // With an error code the iterator does not throw when /proc cannot be opened; the list is then
  // empty.
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name.empty() || !std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) continue;
    // A process may end between the listing and this read. Its text is then empty, no parenthesis
    // is found and it is skipped.
    const std::string stat = Files::Read(entry.path() / "stat", kReadBackBytes).value_or("");
    // The command's name, in parentheses, may hold spaces and parentheses of its own.
    const std::size_t named = stat.rfind(')');
    if (named == stat.npos) continue;
    // From "42 (a (b) c) S 7 42" the cut after the last parenthesis and its space leaves "S 7 42":
    // state, parent and group.
    const std::vector<std::string> fields = Strings::Split(stat.substr(named + 2), ' ');
    if (fields.size() < 3 || fields[0] == "Z") continue;
    running.push_back({std::stoi(name), std::stoi(fields[1]), std::stoi(fields[2])});
  }
  return running;
}

// The leader counts as well, so a group with one helper process gives 2.
std::size_t CountInGroup(int group) {
  return std::ranges::count(Processes(), group, &Process::group);
}

// The game shows the box from a child that leads a process group of its own. SDL draws the box in a process that it
// starts in that group when the X server has fonts, and runs a dialog program there when it has none; the one here
// stays up and says so. Either way the box must end with the game.
TEST(Program, AMessageBoxThatIsUpEndsWithTheGame) {
  const VirtualDisplay display;
  // This box has to go up on the screen and not into a file. The variable is removed before the
  // game starts, because the child inherits the environment as it is then.
  unsetenv("FALLOWMERE_MESSAGE_BOX_FILE");
  TempFolder folder;
  const std::string settings = folder.Path() + "/settings.json";
  Files::Write(settings, "[]");
  const std::string dialog = folder.Path() + "/zenity", shown = folder.Path() + "/shown";
  Files::Write(dialog, "#!/bin/sh\ntouch " + shown + "\nexec sleep 600\n");
  std::filesystem::permissions(dialog, std::filesystem::perms::owner_all);
  ChildProcess game({"env", "PATH=" + folder.Path() + ":" + std::getenv("PATH"), Program("fallowmere"), "--data-dir",
                     folder.Path(), "--settings", settings});
  int box = 0;
  ASSERT_TRUE(PollUntil([&] {
    for (const Process& process : Processes()) {
      // A group leader has its own id as its group, which tells the box's process from any other
      // child of the game.
      if (process.parent == game.Id() && process.group == process.id) box = process.id;
    }
    // The signal may only be sent once the box is really up: the leader has started a helper, and
    // either the dialog has left its file or a window is visible.
    return box != 0 && CountInGroup(box) > 1 && (Files::Exists(shown) || display.ShowsAWindow());
  })) << game.Errors();

  game.Signal(SIGTERM);
  // Stopped while the box is up, the game ends with the shell's code for a signal, 128 + 15 = 143,
  // not with the 0 of a normal quit.
  EXPECT_EQ(game.Wait(), 128 + SIGTERM);
  EXPECT_TRUE(PollUntil([&] { return CountInGroup(box) == 0 && !display.ShowsAWindow(); }));
  // What is left behind is ours to end.
  if (CountInGroup(box) > 0) kill(-box, SIGKILL);
}

TEST(Program, OpensAWindowKeepsOthersOutAndQuitsCleanlyOnASignal) {
  const VirtualDisplay display;
  TempFolder folder;
  // The rounds share one data folder, so each new start also shows that the game before it let go
  // of the folder.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // An ignored hangup is inherited by children, as under nohup, so env sets it back to its
    // default. Starting in / shows that the game does not depend on its working directory.
    ChildProcess game({"env", "--chdir=/", "--default-signal=HUP", "SDL_AUDIODRIVER=dummy",
                       "XDG_DATA_HOME=" + folder.Path(), "XDG_CACHE_HOME=" + folder.Path(), Program("fallowmere")});
    // With --sync the search waits for the window, so the steps below do not run ahead of the
    // game.
    ChildProcess search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Fallowmere", "getwindowgeometry"});
    ASSERT_EQ(search.Wait(), 0) << game.Errors();
    EXPECT_TRUE(Strings::Contains(search.Output(), "506x900")) << search.Output();
    // This is the folder that the first game uses by default below XDG_DATA_HOME, so the two meet
    // on the same data.
    ExpectTheSameInABox(display, ExpectRefusal({Program("fallowmere"), "--data-dir", folder.Path() + "/fallowmere"},
                                               "already running"));
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
  }
}

// Where the node is in a window of that size, in pixels from its top left corner.
Vec2 PlaceInANewGame(PixelSize size, const std::string& path) {
  // The rehearsal has a folder of its own, so that the game under test still starts new.
  TempFolder folder;
  Driver rehearsal({.dataDir = folder.Path(), .size = size}, TestEngine::kStartTime);
  rehearsal.Ready();
  // World heights grow upwards and window heights downwards. An offset of {100, -300} from the top
  // left corner is therefore returned as {100, 300}.
  const Vec2 place = rehearsal.Require(path).WorldRect().Center() - rehearsal.GetEngine().WindowToWorld({0, 0});
  return {place.x, -place.y};
}

TEST(Program, TakesARealClickAndKeepsItsSave) {
  SetPrintedLogLevel(LogLevel::Error);
  // The size must equal the --size given to the game below, or the click would miss the button.
  const Vec2 place = PlaceInANewGame({450, 800}, "Business Widget 0/lockedUnlockedButton");
  const VirtualDisplay display;
  TempFolder folder;
  ChildProcess game({"env", "SDL_AUDIODRIVER=dummy", "XDG_CACHE_HOME=" + folder.Path() + "/cache",
                     Program("fallowmere"), "--data-dir", folder.Path(), "--size", "450x800"});
  // The stand-in for analytics is the one sign of life that both builds give.
  const auto hasReported = [&](const char* event) {
    return Strings::Contains(Files::Read(folder.Path() + "/sandbox/events.log", kReadBackBytes).value_or(""), event);
  };
  ASSERT_TRUE(PollUntil([&] { return hasReported("ui.gameplayReady"); })) << game.Errors();
  // The command is split at its spaces later, so no argument may contain one. %1 is the window
  // that the search found, and the place is relative to it.
  const std::string click =
      Format("xdotool search --sync --onlyvisible --name Fallowmere mousemove --window %1 {0:F0} {1:F0} click 1",
             place.x, place.y);
  // The splash may still be fading, and take the first ones.
  ASSERT_TRUE(PollUntil(
      [&] { return ChildProcess(Strings::Split(click, ' ')).Wait() == 0 && hasReported("player.buyBusiness"); }));
  game.Signal(SIGTERM);
  ASSERT_EQ(game.Wait(), 0) << game.Errors();
  // The pictures that it rasterised are kept where the environment says.
  EXPECT_FALSE(std::filesystem::is_empty(folder.Path() + "/cache/fallowmere"));

  // The driver opens the folder only after the game has ended. The bought zone must offer its
  // upgrade, which shows that the click's effect reached the save.
  Driver next({.dataDir = folder.Path()}, TestEngine::kStartTime);
  next.Ready();
  EXPECT_TRUE(next.Shown("Business Widget 0/statusUpgradeButton"));
  EXPECT_FALSE(next.Shown("Business Widget 0/lockedUnlockedButton"));
}

TEST(Program, TheDriverPrintsOnlyWhatItsCommandsPrint) {
  TempFolder folder;
  const std::vector<std::string> command{
      Program("fallowmere-drive"), "--data-dir", folder.Path(), "--size", "90x160", "-"};
  // The file name has a space, so shot must take the rest of its line as one path. The script
  // stops at kill: the second question goes unanswered, and the output holds a single "no".
  ChildProcess killed(command, "shown nothing\nshot " + folder.Path() + "/a b.png\nkill\nshown nothing\n");
  EXPECT_EQ(killed.Wait(), 0) << killed.Errors();
  EXPECT_EQ(killed.Output(), "no\n");
  // A PNG file starts with these four bytes, so an empty or cut-off file is noticed.
  EXPECT_TRUE(Files::Read(folder.Path() + "/a b.png", kReadBackBytes).value_or("").starts_with("\x89PNG"));

  ChildProcess failing(command, "wait 1\ntap nothing\n");
  EXPECT_EQ(failing.Wait(), 1);
  EXPECT_EQ(failing.Output(), "");
  EXPECT_TRUE(Strings::Contains(failing.Errors(), "line 2: nothing is hidden")) << failing.Errors();
}

}  // namespace
}  // namespace fm
