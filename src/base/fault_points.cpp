#include "base/fault_points.h"

#include <atomic>

namespace skewer::fault_points {
namespace {

std::atomic<Hook> g_hook = nullptr;

}  // namespace

void SetHook(Hook hook) { g_hook = hook; }

void Reach(std::string_view where) {
  if (const Hook hook = g_hook.load(std::memory_order_relaxed)) hook(where);
}

}  // namespace skewer::fault_points
