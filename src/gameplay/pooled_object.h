#pragma once

namespace skewer {

// What a pool asks of its objects.
class IObject {
 public:
  virtual void ObjectInit() = 0;
  virtual void ObjectReset() = 0;
  virtual void ObjectRelease() = 0;

 protected:
  ~IObject() = default;
};

}  // namespace skewer
