#pragma once

#include <string>
#include <vector>

#include "player/records/back_end_data.h"

// Records as files, one per table, keyed by their field names. Failures go to the log only.
namespace skewer::local_files {

std::string PathOf(const BackEndData& record);

// A crash at any moment leaves the old file or the new. False if it could not be written.
bool Write(const BackEndData& record);
// The same for several records at once: a crash leaves all of their files old or all new, once
// `FinishInterruptedCommit` has run at the next start.
bool WriteTogether(const std::vector<BackEndData*>& records);
// Completes the files of a commit that a crash interrupted, or discards one that never wholly began.
void FinishInterruptedCommit();

// False, with the record unchanged, when there is no file or it cannot be understood. Such a file is renamed, so that
// what the player had in it can still be recovered by hand.
bool Read(BackEndData& record);

struct SetAsideFile {
  std::string tableName;
  // Where the unreadable file now lies.
  std::string copy;
};
// The files that reads have set aside since the last call, for the player to be told once.
std::vector<SetAsideFile> TakeSetAside();

}  // namespace skewer::local_files
