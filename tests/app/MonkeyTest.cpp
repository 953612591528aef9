/*
 * Starts a short monkey run from an early and from a late save, and expects no faults.
 */
#include <gtest/gtest.h>

#include "stress/MonkeyRun.h"
#include "stress/StartingSaves.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

class MonkeyTest : public testing::TestWithParam<Stage> {};

TEST_P(MonkeyTest, AShortRunBreaksNothing) {
  TempFolder folder;
  MakeStartingSave(GetParam(), folder.Path());
  const Findings findings = RunMonkey(folder.Path(), 1, 80);
  EXPECT_EQ(findings.faults, std::vector<std::string>());
  // A run that never got a pop up open would also end without faults, so it must have seen one.
  EXPECT_GT(findings.CountOf("seen: Dimmer Pop Up"), 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyTest, testing::Values(Stage::Early, Stage::Late),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace fm
