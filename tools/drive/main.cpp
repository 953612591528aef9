/*
 * Reads the options, plays the script through a driver and turns its end into an exit code: 0 when
 * it finished or asked for a kill, 1 when a command failed. A script file is read whole before the
 * game starts. Standard input is read as the game runs, so another program can choose its next
 * command by the last answer.
 */
#include <CLI/CLI.hpp>
#include <sstream>

#include "app/CommandLine.h"
#include "desktop/system/SystemClock.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/core/Files.h"

namespace fm {
namespace {

// The last second of the year 9999.
constexpr std::int64_t kLatestClock = 253402300799;
// Far longer than any script written by hand. What comes from a pipe is given as "-", on standard input.
constexpr std::uint64_t kMostScriptBytes = 16 << 20;

int Drive(const GameOptions& options, std::int64_t startTime, const std::string& scriptFile) {
  std::istringstream file;
  if (scriptFile != "-") {
    Files::BoundedRead script = Files::ReadWithin(scriptFile, kMostScriptBytes);
    if (!script) throw FatalError("the script " + scriptFile + " " + script.Reason());
    file.str(std::move(script.text));
  }
  // The offset is asked for the start time and not for the present, as the two may differ by
  // daylight saving.
  Driver driver(options, static_cast<double>(startTime), SystemClock().UtcOffset(startTime));
  const ScriptEnd end = RunScript(driver, scriptFile == "-" ? std::cin : file, std::cout, std::cerr);
  // Ends the process on the spot. Returning would run the driver's destructor, and this way no
  // destructor runs at all.
  if (end == ScriptEnd::KillRequested) std::_Exit(0);
  // Reached after a failed command too, since RunScript leaves the game running.
  driver.Quit();
  return end == ScriptEnd::Finished ? 0 : 1;
}

}  // namespace
}  // namespace fm

int main(int argc, char** argv) try {
  CLI::App program("Plays Fallowmere by a script, with no window and on a virtual clock.", "fallowmere-drive");
  fm::GameOptions options;
  // Set before the options are parsed, so it stands unless --clock replaces it.
  std::int64_t startTime = fm::SystemClock().UtcSeconds();
  std::string script;
  fm::AddGameOptions(program, options);
  program.add_option("--seed", options.seed, "Makes the game's chances repeatable")->type_name("N");
  program.add_option("--clock", startTime, "The time to start at, in seconds since 1970; now by default")
      ->type_name("EPOCH")
      ->check(CLI::Range(std::int64_t{0}, fm::kLatestClock).description(""));
  program.add_option("SCRIPT", script, "A file of commands (see docs/driver.md), or - for standard input")->required();
  return fm::RunProgram(program, argc, argv, [&] { return fm::Drive(options, startTime, script); });
} catch (const std::exception& error) {
  return fm::ReportFailure("fallowmere-drive", error);
}
