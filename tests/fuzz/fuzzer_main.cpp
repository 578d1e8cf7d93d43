#include <cstddef>

#include "server/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  skewer::test::SKEWER_FUZZ_TARGET({data, size});
  return 0;
}
