#include "player/storage/local_files.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "base/files.h"
#include "base/json_mapping.h"
#include "base/log.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "player/records/daily_records.h"
#include "player/records/game_records.h"
#include "player/records/record_titles.h"
#include "player/records/store_records.h"
#include "player/records/user_goods_data.h"
#include "player/records/user_info_data.h"
#include "player/wallet.h"

namespace skewer::local_files {
namespace {

constexpr char kTransactionKey[] = "lastTransactionId";

using RecordTypes = boost::mp11::mp_list<UserInfoData, UserGoodsData, UserItemDataList, UserMatchData,
                                         UserMatchModeData, UserMatchMapData, UserGoldRushData, UserStoreData,
                                         UserPackageData, UserRewardAdData, UserMissionData, UserAttendanceData>;

// Calls `use` with the record as the type that lists its fields.
template <typename Base, typename Use>
void WithFields(Base& record, Use use) {
  using namespace boost::mp11;
  mp_for_each<mp_transform<mp_identity, RecordTypes>>([&]<typename Type>(mp_identity<Type>) {
    using Record = std::conditional_t<std::is_const_v<Base>, const Type, Type>;
    if (auto* typed = dynamic_cast<Record*>(&record)) use(*typed);
  });
}

// What a file may say in more than one way is brought into one form, on the way in and on the way out.
void Normalise(BackEndData&) {}

void Normalise(UserInfoData& info) {
  for (OwnedItem& slot : info.EquipSkillItemArr) {
    if (!slot) slot = std::make_shared<UserItemData>();
  }
  info.emojiIDs.resize(UserInfoData::kEmojiSlotCount);
}

void Normalise(UserItemDataList& list) { std::erase(list.userItemDataList, nullptr); }

// Kept with the running game, so that a game that ends before its lobby leaves nothing for the next.
struct SetAsideNotes : EngineService {
  std::vector<SetAsideFile> files;
  std::optional<UnreadableSave> unreadable;
};

std::vector<SetAsideFile>& SetAsideFiles() { return Engine::Current().Service<SetAsideNotes>().files; }

void NoteUnreadable(const std::string& path, int error) {
  log::Warning("{} cannot be read, and is left as it is: {}", path, std::strerror(error));
  std::optional<UnreadableSave>& unreadable = Engine::Current().Service<SetAsideNotes>().unreadable;
  if (!unreadable) unreadable = UnreadableSave{path, ProblemOfReading(error)};
}

// Amounts that no wallet holds are no amounts that the game saved.
void Check(const BackEndData&) {}

void Check(const UserGoodsData& goods) {
  for (const double amount : {goods.grumePoint, goods.gold, goods.bill}) {
    if (!wallet::IsHoldable(amount)) throw JsonError("it holds an amount past what the wallet holds");
  }
}

// Amounts are exact to the hundredth; an older save may hold the noise of a float that was on the way.
void Normalise(UserGoodsData& goods) {
  for (double* amount : {&goods.grumePoint, &goods.gold, &goods.bill}) *amount = wallet::ToHundredth(*amount);
}

}  // namespace

std::string PathOf(const BackEndData& record) {
  return Application::DataFolder() + "/Data/" + record.tableName + ".json";
}

namespace {

std::string JournalPath() { return Application::DataFolder() + "/Data/commit.journal"; }

std::string ContentsOf(const BackEndData& record) {
  Json json;
  WithFields(record, [&](auto copy) {
    Normalise(copy);
    json = ToJson(copy);
  });
  if (!record.lastTransactionId.empty()) json.Set(kTransactionKey, record.lastTransactionId);
  return json.DumpIndented();
}

// A journal names only the files that this game writes.
bool IsRecordFile(std::string_view name) {
  return name.ends_with(".json") && IsRecordTable(name.substr(0, name.size() - 5));
}

SaveProblem WriteAll(const std::vector<const BackEndData*>& records) {
  std::vector<FileContents> files;
  for (const BackEndData* record : records) files.emplace_back(PathOf(*record), ContentsOf(*record));
  try {
    WriteFilesTogether(JournalPath(), files, FileAccess::Everyone, IsRecordFile);
    return SaveProblem::None;
  } catch (const std::system_error& error) {
    for (const BackEndData* record : records) log::Warning("{} was not saved: {}", record->tableName, error.what());
    return ProblemOfError(error.code().value());
  }
}

}  // namespace

bool Write(const BackEndData& record) { return WriteAll({&record}) == SaveProblem::None; }

SaveProblem WriteTogether(const std::vector<BackEndData*>& records) {
  return WriteAll({records.begin(), records.end()});
}

SaveProblem FinishInterruptedCommit() {
  try {
    const JournalOutcome outcome = FinishWritesTogether(JournalPath(), FileAccess::Everyone, IsRecordFile);
    if (outcome.kind == JournalOutcome::Completed) log::Info("An interrupted save was completed");
    if (outcome.kind == JournalOutcome::SetAside) {
      log::Warning("The journal of an interrupted save is set aside: {}", outcome.why);
      SetAsideFiles().push_back({"commit.journal", outcome.copy});
    }
    return SaveProblem::None;
  } catch (const UnreadableFile& error) {
    NoteUnreadable(error.Path(), error.code().value());
    return ProblemOfReading(error.code().value());
  } catch (const std::system_error& error) {
    log::Warning("An interrupted save could not be completed: {}", error.what());
    return ProblemOfError(error.code().value());
  }
}

bool Read(BackEndData& record) {
  const std::string path = PathOf(record);
  const SavedFile file = ReadSavedFile(path);
  if (file.kind == SavedFile::Missing) return false;
  if (file.kind == SavedFile::Unreadable) {
    NoteUnreadable(path, file.error);
    return false;
  }
  try {
    if (file.kind == SavedFile::Damaged) throw JsonError(file.why);
    const Json json = Json::Parse(file.contents);
    WithFields(record, [&](auto& typed) {
      auto read = typed;
      ReadJson(json, read);
      Check(read);
      if (const Json* transaction = json.Find(kTransactionKey)) read.lastTransactionId = transaction->AsString();
      Normalise(read);
      // The name decides where the record is written, so a file has no say in it.
      read.tableName = typed.tableName;
      typed = read;
    });
    return true;
  } catch (const JsonError& error) {
    SetAsideFiles().push_back({record.tableName, SetAside(path, error.what())});
    return false;
  }
}

Json CopyOf(const BackEndData& record) {
  Json json;
  WithFields(record, [&](const auto& typed) { json = ToJson(typed); });
  json.Set(kTransactionKey, record.lastTransactionId);
  return json;
}

namespace {

void KeepEntries(BackEndData&, const BackEndData&) {}

void KeepEntries(UserItemDataList& restored, const UserItemDataList& current) {
  for (OwnedItem& entry : restored.userItemDataList) {
    if (const OwnedItem same = current.FindItemData(entry->id)) {
      *same = *entry;
      entry = same;
    }
  }
}

}  // namespace

void PutBack(BackEndData& record, const Json& copy) {
  WithFields(record, [&](auto& typed) {
    auto restored = typed;
    ReadJson(copy, restored);
    restored.lastTransactionId = copy.At(kTransactionKey).AsString();
    restored.inDate = typed.inDate;
    restored.tableName = typed.tableName;
    KeepEntries(restored, typed);
    typed = restored;
  });
}

std::vector<SetAsideFile> TakeSetAside() { return std::exchange(SetAsideFiles(), {}); }

std::optional<UnreadableSave> TakeUnreadable() {
  return std::exchange(Engine::Current().Service<SetAsideNotes>().unreadable, std::nullopt);
}

}  // namespace skewer::local_files
