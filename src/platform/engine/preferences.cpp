/*
 * Keeps integer settings in memory, loads them from a JSON file on first use and writes the whole
 * file again after a change. A damaged file is set aside and the values start empty.
 */
#include "platform/preferences.h"

#include <system_error>

#include "base/files.h"
#include "base/json_mapping.h"
#include "base/log.h"
#include "platform/engine.h"

namespace skewer::Preferences {
namespace {

struct Store : EngineService {
  using Values = std::map<std::string, int, std::less<>>;

  explicit Store(Engine& engine) : path(engine.Settings().dataDir + "/preferences.json") {
    const SavedFile file = ReadSavedFile(path);
    // What cannot be read for want of the right to, or of a failing disk, may be read again once that is mended, so
    // it is neither set aside nor written over.
    if (file.kind == SavedFile::Unreadable) {
      log::Error("{} cannot be read, and the settings are not saved meanwhile: {}", path, file.why);
      unreadable = true;
      return;
    }
    if (file.kind == SavedFile::Damaged) {
      setAside = SetAside(path, file.why);
      return;
    }
    try {
      // A missing file is parsed as an empty object, so a first start takes the same path as a
      // later one.
      values = FromJson<Values>(Json::Parse(file.kind == SavedFile::Read ? file.contents : std::string("{}")));
    } catch (const JsonError& error) {
      setAside = SetAside(path, error.what());
    }
  }

  std::string path;
  Values values;
  std::string setAside;
  bool unreadable = false;
};

Store& TheStore() { return Engine::Current().Service<Store>(); }

}  // namespace

// Hands over what SetAside returned and clears it, so it is told once.
std::string TakeSetAside() { return std::exchange(TheStore().setAside, {}); }

bool Has(std::string_view key) { return TheStore().values.contains(key); }

int GetInt(std::string_view key, int absent) {
  const auto found = TheStore().values.find(key);
  return found == TheStore().values.end() ? absent : found->second;
}

void SetInt(std::string_view key, int value) {
  // Has is needed as well: GetInt answers an absent key with a default, and a value equal to that
  // default would otherwise not be stored.
  if (Has(key) && GetInt(key) == value) return;
  Store& store = TheStore();
  // Memory changes first, so the new value holds for this run even if writing fails, and the next
  // change tries to save it again.
  store.values[std::string(key)] = value;
  if (store.unreadable) return;
  try {
    WriteFileSafely(store.path, ToJson(store.values).Dump());
  } catch (const std::system_error& error) {
    log::Error("The preferences were not saved: {}", error.what());
  }
}

}  // namespace skewer::Preferences
