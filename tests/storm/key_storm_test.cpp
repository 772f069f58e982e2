// Random keys through the real main loop, from every starting point: no
// crash, no endless loop, no exception, and the board rules hold at every
// key. LUMORA_STORM_SEED replays one storm; LUMORA_STORM_KEYS (keys per
// storm), LUMORA_STORMS (storms per starting point) and
// LUMORA_STORM_FIRST_SEED explore further.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "storm/key_storm.h"

namespace lumora::testing {
namespace {

int KeysPerStorm() {
  if (const char* keys = std::getenv("LUMORA_STORM_KEYS")) return std::atoi(keys);
  return 2000;
}

int StormsPerStart() {
  if (const char* storms = std::getenv("LUMORA_STORMS")) return std::atoi(storms);
  return 6;
}

uint64_t FirstSeed() {
  if (const char* seed = std::getenv("LUMORA_STORM_FIRST_SEED"))
    return std::strtoull(seed, nullptr, 10);
  return 0;
}

class KeyStorm : public ::testing::TestWithParam<StormStart> {};

TEST_P(KeyStorm, NeitherCrashesNorHangsNorBreaksTheBoard) {
  const StormStart start = GetParam();
  const int keys = KeysPerStorm();
  uint64_t total = 0;
  StormCoverage coverage;
  const int storms = StormsPerStart();
  for (int i = 0; i < storms; ++i) {
    uint64_t seed = FirstSeed() + 1000 * (static_cast<int>(start) + 1) + i;
    if (const char* fixed = std::getenv("LUMORA_STORM_SEED"))
      seed = std::strtoull(fixed, nullptr, 10);
    const StormReport report = RunKeyStorm(seed, start, keys);
    total += report.keys;
    coverage.Merge(report.coverage);
    EXPECT_EQ(report.fault, "") << "seed " << seed << " (" << StormStartName(start)
                                << "): replay with LUMORA_STORM_SEED=" << seed;
    if (!report.fault.empty()) break;
  }
  RecordProperty("keys", std::to_string(total));
  std::printf("[ storm    ] %s: %llu keys read; %s\n", StormStartName(start),
              static_cast<unsigned long long>(total), coverage.Summary().c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryStart, KeyStorm, ::testing::ValuesIn(AllStormStarts),
                         [](const ::testing::TestParamInfo<StormStart>& test) {
                           std::string name = StormStartName(test.param);
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace lumora::testing
