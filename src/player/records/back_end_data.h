#pragma once

#include <string>

#include "base/record.h"

namespace skewer {

class BackendParam;
class Json;

// One saved record of the player: a row of a backend table or, without the backend, a local file.
class BackEndData {
 public:
  BackEndData() = default;
  BackEndData(const BackEndData&) = default;
  BackEndData& operator=(const BackEndData&) = default;
  virtual ~BackEndData() = default;

  // Sets the table's name and what a new player starts with.
  virtual void Init() {}
  // Fills the record from the first of the rows that a read returned. A row that lacks a column or holds the wrong
  // kind of cell throws JsonError and changes nothing.
  virtual void Load(const Json& /*rows*/) {}
  // The columns for an insert or an update.
  virtual BackendParam GetParam();
  // Whether other players can read the record's table.
  virtual bool IsPublic() const { return false; }
  // A hook for records that want to know how a save ended.
  virtual void OnResultUpdateData(bool /*success*/) {}

  // The key of the backend row; empty until that exists. To read another player's row, put their account key here.
  std::string inDate;
  std::string tableName;
  bool m_bChangeData = false;
  // The last real-money purchase whose share this record holds. It is stored only where there has been one.
  std::string lastTransactionId;

  SKEWER_RECORD(BackEndData, (), inDate, tableName, m_bChangeData);
};

}  // namespace skewer
