#pragma once

#include <string>

namespace skewer {

// What this device keeps about one server, in files that only the user can read. Each server has its own, so that
// none is ever sent what would open an account on another.
class DeviceCredentials {
 public:
  DeviceCredentials(const std::string& dataDir, const std::string& serverIdentity);

  // Empty when there is none.
  std::string Token() const;
  // These throw std::system_error. The password is empty when its file is there but damaged or unreadable.
  void SaveToken(const std::string& token) const;
  std::string GuestPassword() const;

  void ForgetToken() const;
  // A token or a guest's password is kept, so somebody has signed in to the server from this device.
  bool IsKept() const;

 private:
  std::string m_tokenFile;
  std::string m_guestFile;
};

}  // namespace skewer
