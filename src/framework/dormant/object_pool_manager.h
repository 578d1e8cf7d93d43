#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace skewer {

// What ObjectPoolManager lends out.
class ManagedObject : public Component {
 public:
  virtual void InitObject() = 0;
  virtual void ResetObject() = 0;
  virtual void ReleaseObject() = 0;

  // The name of the template it was made from.
  const std::string& ObjectKey() const { return m_strKey; }
  void SetObjectKey(std::string key) { m_strKey = std::move(key); }

  bool m_bIsUsed = false;  // The borrower's to keep.

 private:
  std::string m_strKey;
};

// A general pool of objects by template name. The game's own pools of foods and sticks do not need it.
class ObjectPoolManager final : public Component {
 public:
  static inline Ref<ObjectPoolManager> Instance;

  struct Prefab {
    std::string name;
    Template build;  // Its top node bears a ManagedObject.
  };

  void CreatManagedObject();

  // The one that has waited longest; empty when none is left under that key.
  template <typename T>
  Ref<T> GetObject(const std::string& key) {
    const Ref<ManagedObject> object = TakeNext(key);
    return object ? object->GetNode().Find<T>() : nullptr;
  }
  void ReturnObject(Ref<ManagedObject> dest);

  std::vector<Prefab> m_ListPrefabs;
  int m_iStartCreatCount = 10;

 protected:
  void OnCreate() override;

 private:
  Ref<ManagedObject> TakeNext(const std::string& key);

  std::map<std::string, std::deque<Ref<ManagedObject>>> m_DicObject;
};

}  // namespace skewer
