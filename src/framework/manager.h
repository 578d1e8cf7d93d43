#pragma once

namespace skewer {

// What the managers of a game, and DataManager, have in common.
class IManager {
 public:
  virtual void ManagerInit() = 0;
  virtual void ManagerReset() = 0;
  virtual void ManagerRelease() = 0;

 protected:
  ~IManager() = default;
};

}  // namespace skewer
