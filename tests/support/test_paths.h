// Where the tests find the files beside them and the programs they run.
// The build writes the paths into a small source file of each test program,
// so that the test sources themselves are the same in every checkout and a
// fresh clone takes their objects from the compiler cache.
#pragma once

namespace lumora::testing {

// The data folder beside this test program's tests (tests/<layer>/data).
extern const char* const TestDataDir;
// The game and the console probe, for the tests that run them.
extern const char* const LumoraBinary;
extern const char* const ProbeBinary;

}  // namespace lumora::testing
