#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace skewer {

// The first `count` children of a list, with as many made from the template as it lacks. Any beyond them are hidden.
template <typename Entry>
std::vector<Ref<Entry>> ListEntries(Node& content, const Template& build, std::size_t count) {
  while (std::cmp_less(content.ChildCount(), count)) Instantiate(build, content);
  std::vector<Ref<Entry>> entries;
  for (Node* child : content.Children()) {
    child->SetActive(entries.size() < count);
    if (child->IsActive()) entries.push_back(child->Get<Entry>());
  }
  return entries;
}

}  // namespace skewer
