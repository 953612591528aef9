#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <csignal>

#include "app/Game.h"
#include "desktop/graphics/DesktopGraphics.h"
#include "desktop/window/MessageBox.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

constexpr int kUsageStatus = 2;

PixelSize ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Strings::Split(text, 'x');
  const PixelSize size{Strings::ParseInt(sides.front()).value_or(0), Strings::ParseInt(sides.back()).value_or(0)};
  if (sides.size() != 2 || !IsSupported(size)) {
    throw CLI::ValidationError("--size", Format("expected WxH such as 450x800, each from 1 to {0}", kMaxPixelSide));
  }
  return size;
}

// A script's unset variable must not send it to the player's own save, or to the sandbox.
std::string RefuseEmpty(const std::string& path) {
  return path.empty() ? "the path is empty" : "";
}

void Complain(std::string_view programName, std::string_view text) {
  std::cerr << programName << ": " << text << '\n';
}

}  // namespace

void AddGameOptions(CLI::App& program, GameOptions& options) {
  program.add_option("--data-dir", options.dataDir, "The saved game's folder; $XDG_DATA_HOME/fallowmere by default")
      ->type_name("DIR")
      ->check(RefuseEmpty);
  const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
  program.add_option_function<std::string>("--size", setSize, "The screen's size, such as 450x800")->type_name("WxH");
  program
      .add_option("--settings", options.settingsFile, "A JSON file with the backend's address and the services' keys")
      ->type_name("FILE")
      ->check(RefuseEmpty);
  program.set_version_flag("--version", program.get_name() + " " + Game::Version());
}

int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& body) {
  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return program.exit(error);
    Complain(program.get_name(), std::string(error.what()) + " (see --help)");
    return kUsageStatus;
  }

  // A limit on file sizes is to fail a write like a full disk, and not to end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  // The release build prints no log, but a save that is damaged or cannot be written must not pass in silence.
  const LogHook printErrors([&program](LogLevel level, std::string_view text) {
    if (!kDebugBuild && level == LogLevel::Error) Complain(program.get_name(), text);
  });
  return body();
}

int ReportFailure(std::string_view programName, const std::exception& error) {
  Complain(programName, error.what());
  return 1;
}

int ReportFailureToPlayer(std::string_view programName, std::string_view title, const std::exception& error) {
  const int status = ReportFailure(programName, error);
  // A terminal line goes on from the program's name; the box's text stands alone, as a sentence.
  std::string sentence = error.what();
  if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  ShowErrorBox(std::string(title), sentence);
  return status;
}

}  // namespace fm
