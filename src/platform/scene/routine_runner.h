#pragma once

#include <list>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace skewer {

// Keeps the routines of all components and resumes those that are due.
class RoutineRunner {
 public:
  void Start(Component& owner, Routine routine, std::string name);
  // All of the owner's, where no name is given.
  void Stop(const Component& owner, std::optional<std::string_view> name);
  bool IsRunning(const Component& owner, std::string_view name) const;

  void Run(RoutinePhase phase);
  // Frees what has ended. A routine may stop itself, so this is never done while one runs.
  void Sweep();

 private:
  struct Entry {
    Component* owner;
    Routine routine;
    std::string name;
    bool ended = false;
  };

  static void ResumeIfDue(Entry& entry, std::optional<RoutinePhase> phase);

  std::list<Entry> m_entries;
};

}  // namespace skewer
