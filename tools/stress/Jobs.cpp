/*
 * Forks a process for each case and keeps up to `jobs` of them running. Parent and child share no
 * memory after the fork, so a child leaves its findings as JSON in its case's folder. The parent
 * waits for an end, reads that file, adds what the exit status tells, and deletes the folder.
 */
#include "stress/Jobs.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>

#include "engine/core/Files.h"
#include "engine/text/Format.h"

namespace fm {
namespace {

// Far more than a case's findings: a few lines each.
constexpr std::uint64_t kMostFindingsBytes = 16 << 20;

std::string FolderOf(const std::string& scratch, int number) {
  return Format("{0}/case-{1}", scratch, number);
}

// The case gets the data folder below, so findings.json does not lie among its files.
void RunCase(const StressCase& run, int number, const std::string& folder) {
  std::filesystem::create_directories(folder + "/data");
  Findings findings;
  try {
    findings = run(number, folder + "/data");
  } catch (const std::exception& error) {
    findings.Fault(Format("it ended with: {0}", error.what()));
  }
  Files::Write(folder + "/findings.json", ToJson(findings));
}

// A case that was killed may have left no file, or half of one; it then starts from empty findings
// and gets its fault from the status.
Findings Collect(const std::string& folder, int status) {
  Findings findings =
      FromJson<Findings>(Files::Read(folder + "/findings.json", kMostFindingsBytes).value_or("")).value_or(Findings());
  std::filesystem::remove_all(folder);
  if (WIFSIGNALED(status)) {
    findings.Fault(WTERMSIG(status) == SIGALRM ? "it hung" : Format("it crashed: {0}", strsignal(WTERMSIG(status))));
  } else if (status != 0) {
    findings.Fault("it failed, with a report on standard error");
  }
  return findings;
}

}  // namespace

int StartProcess(const Action& work) {
  // Text still in the buffer would be copied by the fork and could be printed twice.
  std::cout.flush();
  const int id = fork();
  if (id < 0) throw FatalError("no process could be started");
  if (id > 0) return id;

  // Without this a child would go on running after its parent was killed.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // An exception must not unwind into the parent's frames, whose destructors remove its folders.
  [&]() noexcept { work(); }();
  // The leak check runs among the exit handlers, which are otherwise a waste of time.
  if constexpr (kDebugBuild) std::exit(0);
  std::_Exit(0);
}

Findings RunJobs(const JobOptions& options, const std::string& scratch, const StressCase& run) {
  Findings all;
  std::map<int, int> caseOfProcess;
  // Free places are filled before anything is waited for. With 10 cases and 4 jobs, four start at
  // once, and each end lets the next one start.
  for (int started = 0; started < options.count || !caseOfProcess.empty();) {
    if (started < options.count && std::ssize(caseOfProcess) < options.jobs) {
      const int number = options.first + started++;
      const int id = StartProcess([&] {
        // Set in the child, so the limit counts for this case alone; the signal ends the process,
        // and Collect reports it as hung.
        alarm(options.secondsEach);
        RunCase(run, number, FolderOf(scratch, number));
      });
      caseOfProcess[id] = number;
      continue;
    }
    int status = 0;
    // An id that is not in the map, such as the -1 of a failed wait, yields an empty node and is
    // passed over.
    const auto ended = caseOfProcess.extract(wait(&status));
    if (!ended) continue;
    const Findings findings = Collect(FolderOf(scratch, ended.mapped()), status);
    const std::string origin = Format("case {0}", ended.mapped());
    for (const std::string& fault : findings.faults) std::cout << origin << ": " << fault << '\n' << std::flush;
    all.Merge(findings, origin);
  }
  return all;
}

}  // namespace fm
