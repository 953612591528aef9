#include "bench/Suite.h"
#include "bench/Timing.h"
#include "engine/text/Format.h"
#include "services/net/BackendRecords.h"

namespace fm {
namespace {

// Far more rows than the game takes, and as many as it takes.
constexpr int kRowCounts[] = {150000, 10000};

struct LargeAnswer {
  const char* name;
  const char* table;
  // The row's world and a number that tells the rows of a world apart.
  std::string (*row)(int world, int index);
  int rowsPerWorld;
};

const LargeAnswer kLargeAnswers[] = {
    {"caretakers", "specialVipConfigs",
     [](int world, int index) {
       return Format(R"({"worldId":{0},"boosterItemType":{1},"Duration":60})", world, 7 + index);
     },
     5},
    {"zones", "businessConfigs",
     [](int world, int index) {
       return Format(R"({"worldId":{0},"id":{1},"price":5,"priceFactor":2,"profit":1,"interval":1,"special":1})", world,
                     1 + index);
     },
     1000},
};

// Every row is one that the game could play with, so that nothing but the size can refuse the answer.
std::string AnswerWith(const LargeAnswer& answer, int rows) {
  std::string text = Format(R"({"config":{"{0}":[)", answer.table);
  for (int i = 0; i < rows; ++i) {
    if (i > 0) text += ',';
    text += answer.row(1 + i / answer.rowsPerWorld, i % answer.rowsPerWorld);
  }
  return text + "]}}";
}

// An iteration reads the answer as the game does when it arrives, and judges it.
Figures TakeLargeAnswer(benchmark::State& state, const LargeAnswer& answer, int rows) {
  const std::string text = AnswerWith(answer, rows);
  Samples seconds;
  bool taken = false;
  for (auto _ : state) {
    state.SetIterationTime(seconds.Add(Time(kWallClock, [&] { taken = ReadOnlineConfigAnswer(text).has_value(); })));
  }
  return {{Format("online config of {0} {1} ({2} MB), {3}", rows, answer.name,
                  FormatNumber(static_cast<double>(text.size()) / 1e6, "0.#"), taken ? "taken" : "refused"),
           "ms", seconds.Median() * 1e3, std::nullopt, Target::Under(500)}};
}

}  // namespace

void AddConfigBenchmarks(Suite& suite) {
  for (const LargeAnswer& answer : kLargeAnswers) {
    for (const int rows : kRowCounts) {
      suite.Add(Format("LargeOnlineConfig/{0}/{1}", answer.name, rows), 3,
                [&answer, rows](benchmark::State& state) { return TakeLargeAnswer(state, answer, rows); });
    }
  }
}

}  // namespace fm
