/*
 * Hands each libFuzzer input to the target chosen by the build's macros.
 */
#include <cstddef>

#include SKEWER_FUZZ_HEADER

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  skewer::test::SKEWER_FUZZ_TARGET({data, size});
  return 0;
}
