/*
 * Turns error numbers and the state of a folder into a SaveProblem, and a SaveProblem into the key
 * of the text shown to the player. Whatever fits no narrower case ends as a disk error, or as a
 * failed read when reading.
 */
#include "player/save_problem.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace skewer {

SaveProblem ProblemOfError(int error) {
  switch (error) {
    case 0:
      return SaveProblem::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return SaveProblem::NotWritable;
    case EILSEQ:
      return SaveProblem::Damaged;
    default:
      return SaveProblem::DiskError;
  }
}

SaveProblem ProblemOfReading(int error) {
  return error == EACCES || error == EPERM ? SaveProblem::NotReadable : SaveProblem::ReadFailed;
}

SaveProblem ProblemOfFolder(const std::string& folder) {
  // A database needs a few pages more than what it holds for its log.
  constexpr unsigned long long kLeastRoom = 1 << 20;
  struct statvfs room{};
  // The blocks open to ordinary users are widened before multiplying, so that a 32-bit count does
  // not wrap. For example, 200 blocks of 4096 bytes are 819200, below 1048576, and count as full.
  // If statvfs fails, the write check decides.
  if (::statvfs(folder.c_str(), &room) == 0 &&
      static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < kLeastRoom) {
    return SaveProblem::DiskFull;
  }
  if (::access(folder.c_str(), W_OK) != 0) return SaveProblem::NotWritable;
  return SaveProblem::DiskError;
}

std::string_view ReasonKey(SaveProblem problem) {
  switch (problem) {
    case SaveProblem::DiskFull:
      return "ui_save_reason_disk_full";
    case SaveProblem::NotWritable:
      return "ui_save_reason_not_writable";
    case SaveProblem::Damaged:
      return "ui_save_reason_damaged";
    case SaveProblem::ServerFault:
    case SaveProblem::Refused:
    case SaveProblem::Stale:
      return "ui_save_reason_server";
    case SaveProblem::Unreachable:
      return "ui_save_reason_unreachable";
    case SaveProblem::NotReadable:
      return "ui_save_reason_not_readable";
    case SaveProblem::ReadFailed:
      return "ui_save_reason_read_failed";
    // None gets the disk error text too, so ask only about a real problem.
    case SaveProblem::None:
    case SaveProblem::DiskError:
      break;
  }
  return "ui_save_reason_disk_error";
}

}  // namespace skewer
