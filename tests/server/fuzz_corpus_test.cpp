/*
 * Plays each stored input of the fuzz targets as an ordinary test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "server/fuzz_targets.h"

namespace skewer::test {
namespace {

// Targets report a broken promise by throwing, so the test fails with the file's path and goes on.
// An input that once failed stays covered by adding its file.
void PlayCorpus(const std::string& name, void (*target)(std::string_view)) {
  for (const auto& file : std::filesystem::directory_iterator(SKEWER_FUZZ_CORPUS "/" + name)) {
    EXPECT_NO_THROW(target(ReadFile(file.path()).value())) << file.path();
  }
}

TEST(FuzzCorpus, Backend) { PlayCorpus("backend", FuzzBackend); }
TEST(FuzzCorpus, Relay) { PlayCorpus("relay", FuzzRelay); }
TEST(FuzzCorpus, BackendAtLimits) { PlayCorpus("backend", FuzzBackendAtLimits); }
TEST(FuzzCorpus, RelayAtLimits) { PlayCorpus("relay", FuzzRelayAtLimits); }
TEST(FuzzCorpus, Http) { PlayCorpus("http", FuzzHttp); }

}  // namespace
}  // namespace skewer::test
