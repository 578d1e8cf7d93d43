#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "player/records/back_end_data.h"
#include "player/save_problem.h"

// Records as files, one per table, keyed by their field names. Failures go to the log, and to the caller as a problem
// that the player can be told of.
namespace skewer::local_files {

std::string PathOf(const BackEndData& record);

// A crash at any moment leaves the old file or the new. False if it could not be written.
bool Write(const BackEndData& record);
// The same for several records at once: a crash leaves all of their files old or all new, once
// `FinishInterruptedCommit` has run at the next start. Nothing once it is durable, even where some files still wait in
// the journal for the next commit or start; otherwise why not, and then every file is as it was.
SaveProblem WriteTogether(const std::vector<BackEndData*>& records);
// Completes the files of a commit that a crash or a failure interrupted. A journal that makes no sense is set aside and
// told like a damaged file; one that cannot be read is kept as an `Unreadable` file. Anything but nothing means that
// the files are not to be read: they may be older than what the player was shown.
SaveProblem FinishInterruptedCommit();

// False, with the record unchanged, when there is no file or it cannot be understood. Such a file is renamed, so that
// what the player had in it can still be recovered by hand. A file that is there but cannot be read (see
// `ReadSavedFile`) stays as it is, and is kept as the `Unreadable` one.
bool Read(BackEndData& record);

struct UnreadableSave {
  std::string path;
  SaveProblem problem = SaveProblem::None;
};
// The first saved file since the last call that may hold what the player had but could not be read. Until it can,
// nothing is to be read or written.
std::optional<UnreadableSave> TakeUnreadable();

// The record's fields as they stand, to be put back should a commit of it fail.
Json CopyOf(const BackEndData& record);
// Puts back what `CopyOf` took. The row's key and the table stay as they are, and an owned entry of an id that is still
// owned stays the same object, so that what shares it sees the change.
void PutBack(BackEndData& record, const Json& copy);

struct SetAsideFile {
  std::string tableName;
  // Where the unreadable file now lies.
  std::string copy;
};
// The files that reads have set aside since the last call, for the player to be told once.
std::vector<SetAsideFile> TakeSetAside();

}  // namespace skewer::local_files
