#pragma once

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string_view>

#include "base/fault_points.h"

// Counts the moments at which saves reach the disk or the database (see `fault_points`) from when a test starts to
// watch them, and at one of them kills the process, or makes it fail once or from then on. The hook is a plain
// function, so what it is to do lives in atomics that any thread may read.
namespace skewer::fault_moments {

enum class Fault { None, Kill, FailOnce, FailFromThen };

struct Plan {
  Fault fault = Fault::None;
  // The moment of the fault, counted from 1; 0 for none.
  int at = 0;
  // The errno of a failure, or 0 for that of the place.
  int error = 0;
  // When set, only the moments at this place count, or only those at every other place. The reads of saved files
  // ("read") count only when they are named here.
  const char* only = nullptr;
  const char* except = nullptr;
};

// A full disk fails a write or a statement, and a broken one everything else.
inline int ErrorOf(std::string_view where) { return where == "write" || where == "statement" ? ENOSPC : EIO; }

namespace detail {

inline std::atomic<Fault> g_fault = Fault::None;
inline std::atomic<int> g_at = 0;
inline std::atomic<int> g_error = 0;
inline std::atomic<const char*> g_only = nullptr;
inline std::atomic<const char*> g_except = nullptr;
inline std::atomic<int> g_reached = 0;

inline int Reach(std::string_view where) {
  const char* only = g_only;
  const char* except = g_except;
  if ((only != nullptr && where != only) || (except != nullptr && where == except)) return 0;
  // Reads are no moments of saving: they count only for a plan that asks for them alone.
  if (where == "read" && only == nullptr) return 0;
  const int reached = ++g_reached;
  const int at = g_at;
  if (at == 0 || reached < at) return 0;
  const Fault fault = g_fault;
  if (fault == Fault::Kill && reached == at) raise(SIGKILL);
  if (fault == Fault::FailFromThen || (fault == Fault::FailOnce && reached == at)) {
    return g_error != 0 ? g_error.load() : ErrorOf(where);
  }
  return 0;
}

}  // namespace detail

// Counts from 0 again, with that plan for the moments to come.
inline void Watch(const Plan& plan = {}) {
  fault_points::SetHook(nullptr);
  detail::g_fault = plan.fault;
  detail::g_at = plan.at;
  detail::g_error = plan.error;
  detail::g_only = plan.only;
  detail::g_except = plan.except;
  detail::g_reached = 0;
  fault_points::SetHook(detail::Reach);
}

// Every moment passes, and is no longer counted.
inline void StopWatching() { fault_points::SetHook(nullptr); }

// The moments counted since the last `Watch`.
inline int Reached() { return detail::g_reached; }

}  // namespace skewer::fault_moments
