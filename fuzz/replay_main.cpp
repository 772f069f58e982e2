// Runs a fuzz target on the inputs of its corpus without libFuzzer, so that
// the ordinary build and its tests check every target: each argument is an
// input file, or a folder whose files are inputs (in name order). A broken
// promise aborts in the target; an input that cannot be read fails here.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// The input files an argument names; an error message when there is none.
bool CollectInputs(const fs::path& argument, std::vector<fs::path>& inputs, std::string& error) {
  std::error_code code;
  if (fs::is_directory(argument, code)) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(argument, code)) {
      if (entry.is_regular_file()) found.push_back(entry.path());
    }
    if (code) {
      error = argument.string() + ": " + code.message();
      return false;
    }
    if (found.empty()) {
      error = argument.string() + ": no inputs in this folder";
      return false;
    }
    std::sort(found.begin(), found.end());
    inputs.insert(inputs.end(), found.begin(), found.end());
    return true;
  }
  inputs.push_back(argument);
  return true;
}

bool ReadInput(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad() && in.is_open();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Usage: %s INPUT_OR_FOLDER...\n", argv[0]);
    return 2;
  }
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    std::string error;
    if (!CollectInputs(argv[i], inputs, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  for (const fs::path& input : inputs) {
    std::string bytes;
    if (!ReadInput(input, bytes)) {
      std::fprintf(stderr, "%s: cannot read it\n", input.c_str());
      return 1;
    }
    // Named before it runs, so that an input that aborts the target is the
    // last one shown.
    std::printf("%s\n", input.c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu inputs passed\n", inputs.size());
  return 0;
}
