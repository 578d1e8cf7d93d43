/*
 * Lends out objects from one queue per template name. CreatManagedObject fills each queue,
 * TakeNext pops the front and ReturnObject appends at the back. Lending creates nothing: with a
 * count of 10, the eleventh take of a key gives an empty reference unless an object has come back.
 */
#include "framework/dormant/object_pool_manager.h"

namespace skewer {

void ObjectPoolManager::OnCreate() {
  if (!Instance) Instance = this;
}

void ObjectPoolManager::CreatManagedObject() {
  for (const Prefab& prefab : m_ListPrefabs) {
    auto& queue = m_DicObject[prefab.name];
    queue.clear();
    for (int i = 0; i < m_iStartCreatCount; ++i) {
      auto& object = Instantiate(prefab.build, GetNode()).Get<ManagedObject>();
      object.SetObjectKey(prefab.name);
      queue.push_back(object);
      object.InitObject();
    }
  }
}

Ref<ManagedObject> ObjectPoolManager::TakeNext(const std::string& key) {
  // Uses find, so asking for an unknown key adds no queue.
  const auto queue = m_DicObject.find(key);
  if (queue == m_DicObject.end() || queue->second.empty()) return nullptr;
  const Ref<ManagedObject> next = queue->second.front();
  queue->second.pop_front();
  return next;
}

void ObjectPoolManager::ReturnObject(Ref<ManagedObject> dest) {
  if (!dest) return;
  dest->ReleaseObject();
  const auto queue = m_DicObject.find(dest->ObjectKey());
  if (queue != m_DicObject.end()) queue->second.push_back(dest);
}

}  // namespace skewer
