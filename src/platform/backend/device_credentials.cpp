/*
 * Keeps a sign-in token and a guest's password in a folder for each server, named by a fingerprint
 * of the server's identity. No contents are held in memory: each question goes back to the files.
 */
#include "platform/backend/device_credentials.h"

#include <cstdio>

#include "base/files.h"
#include "base/log.h"
#include "protocol/secrets.h"

namespace skewer {
namespace {

constexpr int kPasswordBytes = 32;

}  // namespace

DeviceCredentials::DeviceCredentials(const std::string& dataDir, const std::string& serverIdentity) {
  const std::string folder = dataDir + "/servers/" + Fingerprint(serverIdentity).substr(0, 32);
  m_tokenFile = folder + "/token";
  m_guestFile = folder + "/guest-password";
}

std::string DeviceCredentials::Token() const { return ReadSavedFile(m_tokenFile).contents; }

void DeviceCredentials::SaveToken(const std::string& token) const {
  // An unchanged token is not written again.
  if (token != Token()) WriteFileSafely(m_tokenFile, token, FileAccess::OwnerOnly);
}

void DeviceCredentials::ForgetToken() const { std::remove(m_tokenFile.c_str()); }

bool DeviceCredentials::IsKept() const { return FileExists(m_tokenFile) || FileExists(m_guestFile); }

// A file that is there but cannot be read is left alone: a new password would lose the account for good.
std::string DeviceCredentials::GuestPassword() const {
  // Made only when the file is absent, then read back below, so the caller gets what was really
  // kept.
  if (!FileExists(m_guestFile)) WriteFileSafely(m_guestFile, RandomSecret(kPasswordBytes), FileAccess::OwnerOnly);
  std::string password = ReadSavedFile(m_guestFile).contents;
  // 32 random bytes are expected as 64 lowercase hex digits; a shorter, longer or otherwise
  // altered text is refused.
  if (password.size() != 2 * kPasswordBytes || password.find_first_not_of("0123456789abcdef") != std::string::npos) {
    log::Error("{} is damaged. Restore it, or remove it and device-id to start again as a new guest.", m_guestFile);
    return {};
  }
  return password;
}

}  // namespace skewer
