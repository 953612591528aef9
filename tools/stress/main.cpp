/*
 * Offers three kinds of stress run as subcommands and turns the outcome into an exit code. Each
 * run makes a scratch folder and a set of starting saves, then gives RunJobs a function that plays
 * one case from its number and folder. The options are bound to variables in main, which the
 * chosen run reads once the command line is parsed.
 */
#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/CommandLine.h"
#include "stress/Jobs.h"
#include "stress/KillRun.h"
#include "stress/MonkeyRun.h"
#include "stress/MutationRun.h"
#include "stress/StartingSaves.h"

namespace fm {
namespace {

// Owns a temporary folder for as long as it lives. A copy would remove the same folder again, so
// it stays a local of the run.
class ScratchFolder {
 public:
  ScratchFolder() : path(std::filesystem::temp_directory_path() / "fallowmere-stress-XXXXXX") {
    // mkdtemp replaces the X's in place, so afterwards the path holds the real name.
    if (!mkdtemp(path.data())) throw FatalError(path + " cannot be made");
  }
  ~ScratchFolder() {
    // With an error code remove_all reports failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::string path;
};

Findings Monkey(const JobOptions& options, int actions) {
  const ScratchFolder scratch;
  // Declared after the folder and so destroyed before it. The function below refers to both, as
  // well as to the action count.
  const StartingSaves saves(scratch.path);
  return RunJobs(options, scratch.path, [&](int number, const std::string& folder) {
    saves.CopyTo(StartingSaves::StageOf(number), folder);
    return RunMonkey(folder, number, actions);
  });
}

Findings Kill(const JobOptions& options, int kills) {
  const ScratchFolder scratch;
  const StartingSaves saves(scratch.path);
  return RunJobs(options, scratch.path, [&](int number, const std::string& folder) {
    saves.CopyTo(StartingSaves::StageOf(number), folder);
    return RunKills(folder, number, kills);
  });
}

Findings Mutate(const JobOptions& options) {
  const ScratchFolder scratch;
  const StartingSaves saves(scratch.path);
  // Built once, before the jobs start, and shared by the cases. Its folder lies inside the scratch
  // folder and is removed with it.
  const MutationRun mutations(saves, scratch.path + "/intact");
  return RunJobs(options, scratch.path,
                 [&](int number, const std::string& folder) { return mutations.Run(folder, number); });
}

// The options are bound by reference, so they must still exist when the command line is parsed.
CLI::App& AddRun(CLI::App& program, const char* name, const char* description, JobOptions& options) {
  CLI::App& run = *program.add_subcommand(name, description);
  run.add_option("--cases", options.count, "How many cases to run")->check(CLI::PositiveNumber);
  run.add_option("--first", options.first, "The first case's number, which is its seed")->check(CLI::NonNegativeNumber);
  run.add_option("--jobs", options.jobs, "How many cases run at a time")->check(CLI::PositiveNumber);
  run.add_option("--limit", options.secondsEach, "The seconds after which a case counts as hung");
  return run;
}

}  // namespace
}  // namespace fm

int main(int argc, char** argv) try {
  CLI::App program("Tries to break Fallowmere. docs/stress.md describes the runs.", "fallowmere-stress");
  program.require_subcommand(1);
  // Subcommands inherit these defaults when they are added, so this has to come before AddRun for
  // the help to show the initial values.
  program.option_defaults()->always_capture_default();
  fm::JobOptions monkeyJobs{.count = 20, .secondsEach = 3600};
  fm::JobOptions killJobs{.count = 20, .secondsEach = 900};
  fm::JobOptions mutationJobs{.count = 4500, .secondsEach = 120};
  int actions = 5000;
  int kills = 25;
  CLI::App& monkey = fm::AddRun(program, "monkey", "Long random sessions", monkeyJobs);
  monkey.add_option("--actions", actions, "For each case")->check(CLI::PositiveNumber);
  CLI::App& kill = fm::AddRun(program, "kill", "Kills while saving and buying", killJobs);
  kill.add_option("--kills", kills, "For each case")->check(CLI::PositiveNumber);
  fm::AddRun(program, "mutate", "Damaged saves, configurations, answers, pushes and messages", mutationJobs);

  return fm::RunProgram(program, argc, argv, [&] {
    // Exactly one subcommand is required, so when neither of the first two was parsed it is
    // mutate.
    const fm::Findings findings = monkey.parsed() ? fm::Monkey(monkeyJobs, actions)
                                  : kill.parsed() ? fm::Kill(killJobs, kills)
                                                  : fm::Mutate(mutationJobs);
    findings.Print(std::cout);
    return findings.faults.empty() ? 0 : 1;
  });
} catch (const std::exception& error) {
  return fm::ReportFailure("fallowmere-stress", error);
}
