#pragma once

#include <string>
#include <string_view>

namespace skewer {

// Why a commit did not become durable, in the player's terms.
enum class SaveProblem {
  None,
  // The disk, or the player's share of it, is full.
  DiskFull,
  // The data folder cannot be written: it is read-only, or belongs to someone else.
  NotWritable,
  // A saved file or the database is damaged.
  Damaged,
  // The disk failed in some other way.
  DiskError,
  // The server answered that it could not keep it.
  ServerFault,
  // The server refused it, as asking again would not change.
  Refused,
  // No answer came.
  Unreachable,
  // The account was saved from another device since this one last read or wrote it, so the server kept none of it.
  Stale,
  // A saved file could not be read for want of the right to read it.
  NotReadable,
  // The disk failed while a saved file was read.
  ReadFailed,
};

SaveProblem ProblemOfError(int error);
// Why a saved file that is there could not be read.
SaveProblem ProblemOfReading(int error);
// What keeps a folder from being written, as far as can be seen from outside: a full disk, or no right to write. The
// server inside the game keeps its database there, and tells only that it could not.
SaveProblem ProblemOfFolder(const std::string& folder);
// The text that tells the player why, to go inside "ui_notification_save_failed".
std::string_view ReasonKey(SaveProblem problem);

}  // namespace skewer
