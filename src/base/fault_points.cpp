/*
 * Keeps one process-wide hook, atomic so that one thread may set it while others call Reach.
 */
#include "base/fault_points.h"

#include <atomic>

namespace skewer::fault_points {
namespace {

std::atomic<Hook> g_hook = nullptr;

}  // namespace

void SetHook(Hook hook) { g_hook = hook; }

int Reach(std::string_view where) {
  const Hook hook = g_hook.load(std::memory_order_relaxed);
  return hook ? hook(where) : 0;
}

}  // namespace skewer::fault_points
