/*
 * Resumes routines until they finish, throw or are stopped. Ending only marks the entry and Sweep
 * frees it later, so a routine can stop itself or start others while the list is being walked.
 */
#include "platform/scene/routine_runner.h"

#include "platform/scene/world.h"

namespace skewer {

void RoutineRunner::Start(Component& owner, Routine routine, std::string name) {
  // Without a phase the routine runs at once, up to its first wait. The list keeps this entry in
  // place even if the routine starts more.
  ResumeIfDue(m_entries.emplace_back(&owner, std::move(routine), std::move(name)), std::nullopt);
}

void RoutineRunner::Stop(const Component& owner, std::optional<std::string_view> name) {
  for (Entry& entry : m_entries) {
    if (entry.owner == &owner && (!name || entry.name == *name)) entry.ended = true;
  }
}

bool RoutineRunner::IsRunning(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(
      m_entries, [&](const Entry& entry) { return !entry.ended && entry.owner == &owner && entry.name == name; });
}

void RoutineRunner::Run(RoutinePhase phase) {
  // Routines started during this pass have just had their turn.
  auto entry = m_entries.begin();
  for (std::size_t left = m_entries.size(); left > 0; --left, ++entry) {
    if (!entry->ended) ResumeIfDue(*entry, phase);
  }
}

void RoutineRunner::Sweep() {
  m_entries.remove_if([](const Entry& entry) { return entry.ended; });
}

void RoutineRunner::ResumeIfDue(Entry& entry, std::optional<RoutinePhase> phase) {
  // The due check is inside the step too, since a wait's condition may throw.
  const bool survived = RunStep(*entry.owner, [&] {
    if (!phase || entry.routine.IsDue(*phase)) entry.routine.Resume();
  });
  if (!survived || entry.routine.IsDone()) entry.ended = true;
}

}  // namespace skewer
