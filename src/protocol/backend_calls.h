#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "protocol/cells.h"
#include "protocol/fields.h"

// Everything that the game can ask of the backend, with what each call answers. In these comments `S` and `N` mark
// typed cells; every other value is plain. A call needs a signed-in account unless its group says otherwise.
namespace skewer {

// The error codes of a failed call.
namespace backend_error {

// A wrong id or password, a token that a later sign-in has replaced, or no sign-in at all.
inline constexpr char kBadUnauthorized[] = "BadUnauthorizedException";
// The token names no account, or the device holds none.
inline constexpr char kUndefinedUnauthorized[] = "UndefinedUnauthorizedException";
// An expired token, post or coupon.
inline constexpr char kGoneResource[] = "GoneResourceException";
// The account is blocked.
inline constexpr char kBadPlayer[] = "BadPlayer";
// Taken already, or claimed already.
inline constexpr char kDuplicatedParameter[] = "DuplicatedParameterException";
// Malformed or out of range.
inline constexpr char kUndefinedParameter[] = "UndefinedParameterException";
inline constexpr char kForbidden[] = "ForbiddenException";
inline constexpr char kNotFound[] = "NotFoundException";
inline constexpr char kLimitExceeded[] = "LimitExceededException";
inline constexpr char kTooManyAttempts[] = "TooManyAttemptsException";
inline constexpr char kServerFault[] = "ServerFaultException";
// A write based on a version of a row that is no longer the row's: the account has been saved from another device
// since. Asking again cannot change it; the rows must be read anew.
inline constexpr char kStaleRows[] = "PreconditionFailedException";
// These three are the client's own, with the status code 0. After the first two the call may or may not have run.
inline constexpr char kUnreachable[] = "UnreachableException";
inline constexpr char kTimeout[] = "TimeoutException";
inline constexpr char kUntrustedServer[] = "UntrustedServerException";

}  // namespace backend_error

enum class FederationType { Google, Facebook, Apple };
enum class StorePlatform { Android, IPhone };

namespace calls {

inline constexpr FieldRange kKey{0, 64};
inline constexpr FieldRange kTableName{1, 64};
inline constexpr FieldRange kNickname{1, 80};
inline constexpr FieldRange kPageSize{1, 100};
inline constexpr FieldRange kScore{-(std::int64_t{1} << 53), std::int64_t{1} << 53};

// Start-up; no sign-in is needed.

// {"serverStatus": 0 online, 1 offline, 2 maintenance}
struct GetServerStatus {
  static constexpr char kName[] = "GetServerStatus";
};

// {"version": "1.2.0", "type": 1 optional, 2 forced}. With none registered it succeeds with the status code 404.
struct GetLatestVersion {
  static constexpr char kName[] = "GetLatestVersion";
  StorePlatform platform{};
  void Declare(Fields& f) { f.Number("platform", platform, {0, 1}); }
};

// {"utcTime": date}
struct GetServerTime {
  static constexpr char kName[] = "GetServerTime";
};

// Signing in. Each ends the account's other session and answers {"session", "token"}, which the client takes out of
// the body before the game sees it.

struct SignUp {
  static constexpr char kName[] = "SignUp";
  std::string id;
  std::string password;
  void Declare(Fields& f) {
    f.Text("id", id, {1, 254});
    f.Text("password", password, {1, 256});
  }
};

// Its ranges are wide, so that a slip of the finger counts as a wrong id or password.
struct SignIn {
  static constexpr char kName[] = "SignIn";
  std::string id;
  std::string password;
  void Declare(Fields& f) {
    f.Text("id", id, {0, 4096});
    f.Text("password", password, {0, 4096});
  }
};

// The game leaves `token` empty, and the client sends the one saved on the device.
struct SignInWithToken {
  static constexpr char kName[] = "SignInWithToken";
  std::string token;
  void Declare(Fields& f) { f.Text("token", token, {0, 256}); }
};

// Makes the account at the first sign-in, and then answers with the status code 201. The token is that of
// "protocol/identity_token.h".
struct SignInWithFederation {
  static constexpr char kName[] = "SignInWithFederation";
  std::string identityToken;
  FederationType type{};
  std::string description;
  void Declare(Fields& f) {
    f.Text("identityToken", identityToken, {0, 4096});
    f.Number("type", type, {0, 2});
    f.Text("description", description, {0, 256});
  }
};

// The account.

// The account gives up its id and password. An identity that has an account already fails with the status code 200.
struct ChangeCustomToFederation {
  static constexpr char kName[] = "ChangeCustomToFederation";
  std::string identityToken;
  FederationType type{};
  void Declare(Fields& f) {
    f.Text("identityToken", identityToken, {0, 4096});
    f.Number("type", type, {0, 2});
  }
};

// {"row": {"nickname" or null, "inDate", "subscriptionType", "emailForFindPassword" or null}}
struct GetUserInfo {
  static constexpr char kName[] = "GetUserInfo";
};

struct UpdateCustomEmail {
  static constexpr char kName[] = "UpdateCustomEmail";
  std::string email;
  void Declare(Fields& f) { f.Text("email", email, {3, 254}); }
};

// Ends the session and the saved token.
struct LogOut {
  static constexpr char kName[] = "LogOut";
};

// Withdrawal: deletes the account with all that it owns.
struct SignOut {
  static constexpr char kName[] = "SignOut";
  std::string reason;
  void Declare(Fields& f) { f.Text("reason", reason, {0, 1024}); }
};

// A nickname has 1 to 20 characters, none of them a control, format, private-use or invisible one nor a blank but the
// space, and neither starts nor ends with a space. It is unique even when full-width and half-width forms and
// mathematical letters are read as the common ones.
struct UpdateNickname {
  static constexpr char kName[] = "UpdateNickname";
  std::string nickname;
  void Declare(Fields& f) { f.Text("nickname", nickname, kNickname); }
};

// Only for an account that has none.
struct CreateNickname {
  static constexpr char kName[] = "CreateNickname";
  std::string nickname;
  void Declare(Fields& f) { f.Text("nickname", nickname, kNickname); }
};

// Succeeds when the nickname is free.
struct CheckNicknameDuplication {
  static constexpr char kName[] = "CheckNicknameDuplication";
  std::string nickname;
  void Declare(Fields& f) { f.Text("nickname", nickname, kNickname); }
};

// {"rows": [{"inDate": S}]}, with no row for an unknown nickname.
struct GetGamerIndateByNickname {
  static constexpr char kName[] = "GetGamerIndateByNickname";
  std::string nickname;
  void Declare(Fields& f) { f.Text("nickname", nickname, kNickname); }
};

// {"country": S}; fails while the account has none.
struct GetMyCountryCode {
  static constexpr char kName[] = "GetMyCountryCode";
};

// Any two capital letters.
struct UpdateCountryCode {
  static constexpr char kName[] = "UpdateCountryCode";
  std::string country;
  void Declare(Fields& f) { f.Text("country", country, {2, 2}); }
};

// Rows. A read answers {"rows": [...]}, newest first, each row with its key as "inDate": S. A row of the public table
// also carries its owner's "nickname": S, and its "id" is empty for everyone but the owner.

struct GetPrivateRows {
  static constexpr char kName[] = "GetPrivateRows";
  std::string table;
  int limit = 1;
  void Declare(Fields& f) {
    f.Text("table", table, kTableName);
    f.Number("limit", limit, kPageSize);
  }
};

struct GetMyPublicRows {
  static constexpr char kName[] = "GetMyPublicRows";
  std::string table;
  int limit = 1;
  void Declare(Fields& f) {
    f.Text("table", table, kTableName);
    f.Number("limit", limit, kPageSize);
  }
};

// Those of every account.
struct GetPublicRows {
  static constexpr char kName[] = "GetPublicRows";
  std::string table;
  int limit = 1;
  void Declare(Fields& f) {
    f.Text("table", table, kTableName);
    f.Number("limit", limit, kPageSize);
  }
};

struct GetPublicRowsOfGamer {
  static constexpr char kName[] = "GetPublicRowsOfGamer";
  std::string table;
  std::string gamerInDate;
  void Declare(Fields& f) {
    f.Text("table", table, kTableName);
    f.Text("gamerInDate", gamerInDate, kKey);
  }
};

// Writes of rows. Each row has a version, which each write of it raises by one; a new row has version 1, and one that
// was written before versions were kept counts as version 0. A write names the version that it was based on, the one
// that the device last read or wrote, and is refused with `kStaleRows` when the row is at another one, unless the
// row's last write came from the same `writer`: a device that writes again before it has heard the answer to its last
// write, or after that answer was lost, bases the second on the first. A write that names no version is based on 0.
// `writer` stands for the device, the same at every start; it names nobody.
inline constexpr FieldRange kVersion{0, std::numeric_limits<std::int64_t>::max()};

// {"inDate": the new row's key, "version": N}
struct InsertRow {
  static constexpr char kName[] = "InsertRow";
  std::string table;
  BackendParam columns;
  std::string writer;
  void Declare(Fields& f) {
    f.Text("table", table, kTableName);
    f.Object("columns", columns.Cells());
    f.OptionalText("writer", writer, kKey);
  }
};

// Replaces all the columns of one of the caller's own rows. {"version": N}
struct UpdateRow {
  static constexpr char kName[] = "UpdateRow";
  std::string table;
  std::string inDate;
  BackendParam columns;
  std::int64_t version = 0;
  std::string writer;
  void Declare(Fields& f) {
    f.Text("table", table, kTableName);
    f.Text("inDate", inDate, kKey);
    f.Object("columns", columns.Cells());
    f.OptionalNumber("version", version, kVersion);
    f.OptionalText("writer", writer, kKey);
  }
};

// One row of a `SaveRows`, written as an `UpdateRow` would write it; but with `inDate` empty it is the caller's newest
// row of the table, which is made if there is none yet. Such a row that is there already, and was last written by
// another writer, is stale too.
struct RowWrite {
  std::string table;
  std::string inDate;
  BackendParam columns;
  std::int64_t version = 0;
  void Declare(Fields& f) {
    f.Text("table", table, kTableName);
    f.Text("inDate", inDate, kKey);
    f.Object("columns", columns.Cells());
    f.OptionalNumber("version", version, kVersion);
  }
};

// Writes several of the caller's own rows, and settles receipts of claims (see below), in one transaction: all of it
// or, when any part is refused, none. Answers {"rows": [{"inDate": S, "version": N}]}, one for each row in the order
// given. A stale row refuses the whole save, with the names of the stale tables in `tables`. A receipt that is settled
// already is passed over, so that sending the same call again pays nothing twice.
//
// `id` is the save's own, made at random by the device. A save whose `id` the server has applied already, sent again
// because its answer was lost, is answered as it was then and not applied again. The server remembers the newest
// saves of an account.
struct SaveRows {
  static constexpr char kName[] = "SaveRows";
  std::vector<RowWrite> rows;
  std::vector<std::string> settledReceipts;
  std::string id;
  std::string writer;
  void Declare(Fields& f) {
    f.Records("rows", rows);
    f.Texts("settledReceipts", settledReceipts, kKey);
    f.OptionalText("id", id, kKey);
    f.OptionalText("writer", writer, kKey);
  }
};

struct InsertLog {
  static constexpr char kName[] = "InsertLog";
  std::string logType;
  BackendParam columns;
  void Declare(Fields& f) {
    f.Text("logType", logType, {1, 128});
    f.Object("columns", columns.Cells());
  }
};

// Posts. Each has "inDate", "title", "content", "expirationDate" and "receiverNickname" as S, and with goods attached
// "item": {"M": {"ItemID": S}} and "itemCount": N. A claim succeeds once.
//
// A claim of a post, a rank reward or a coupon that carries goods also leaves, in the same transaction, a receipt: a
// private row of the table `kReceiptTable` with "claim": S, "ItemID": S and "itemCount": N. The game grants the goods
// and settles the receipt in the `SaveRows` that saves them, so that they reach the player exactly once whenever the
// game stops.
inline constexpr char kReceiptTable[] = "ClaimReceipt";
// The goods that a post can carry: gold, bills and gems, the ids of the game's goods table.
inline constexpr int kGoodsIds[] = {700000, 700001, 700002};

// {"fromAdmin": [...], "fromUser": [...]}; the second kind also has "senderNickname": S.
struct GetPostList {
  static constexpr char kName[] = "GetPostList";
};

struct ReceiveAdminPostItem {
  static constexpr char kName[] = "ReceiveAdminPostItem";
  std::string inDate;
  void Declare(Fields& f) { f.Text("inDate", inDate, kKey); }
};

struct ReceiveUserPostItem {
  static constexpr char kName[] = "ReceiveUserPostItem";
  std::string inDate;
  void Declare(Fields& f) { f.Text("inDate", inDate, kKey); }
};

// {"rows": [...]}
struct GetRankRewardList {
  static constexpr char kName[] = "GetRankRewardList";
};

struct ReceiveRankReward {
  static constexpr char kName[] = "ReceiveRankReward";
  std::string inDate;
  void Declare(Fields& f) { f.Text("inDate", inDate, kKey); }
};

// Rankings. An entry is {"nickname", "gamerInDate", "gamer_id", "score": N, "rank": N from 1, "index": N from 0}, and
// a read answers {"rows": [...], "totalCount"}, best first. Of equal scores the earlier one is ahead.

// {"rows": [{"date", "table", "column", "inDate", "uuid", "order", "title"}]}, all S.
struct GetRTRankList {
  static constexpr char kName[] = "GetRTRankList";
};

// `limit` entries of the board from `offset`.
struct RankPage {
  std::string uuid;
  int limit = 10;
  // As deep as any board goes.
  std::int64_t offset = 0;
  void Declare(Fields& f) {
    f.Text("uuid", uuid, kKey);
    f.Number("limit", limit, kPageSize);
    f.Number("offset", offset, {0, std::numeric_limits<std::int64_t>::max()});
  }
};

// The caller's entry with up to `gap` on each side; no rows while it has none.
struct RankAroundCaller {
  std::string uuid;
  int gap = 0;
  void Declare(Fields& f) {
    f.Text("uuid", uuid, kKey);
    f.Number("gap", gap, {0, 25});
  }
};

struct GetRTRankByUuid : RankPage {
  static constexpr char kName[] = "GetRTRankByUuid";
};

struct GetMyRTRank : RankAroundCaller {
  static constexpr char kName[] = "GetMyRTRank";
};

// Sets the caller's own entry on the board of that column, whatever `inDate` is.
struct UpdateRTRankTable {
  static constexpr char kName[] = "UpdateRTRankTable";
  std::string table;
  std::string column;
  std::int64_t value = 0;
  std::string inDate;
  void Declare(Fields& f) {
    f.Text("table", table, kTableName);
    f.Text("column", column, kTableName);
    f.Number("value", value, kScore);
    f.Text("inDate", inDate, kKey);
  }
};

// The classic reads give the same boards.

// {"rows": [{"date", "range", "inDate", "uuid", "order", "title"}]}, all S.
struct GetRankList {
  static constexpr char kName[] = "GetRankList";
};

struct GetRankByUuid : RankPage {
  static constexpr char kName[] = "GetRankByUuid";
};

struct GetMyRank : RankAroundCaller {
  static constexpr char kName[] = "GetMyRank";
};

// The entries with exactly that score.
struct GetRankByScore {
  static constexpr char kName[] = "GetRankByScore";
  std::string uuid;
  std::int64_t score = 0;
  void Declare(Fields& f) {
    f.Text("uuid", uuid, kKey);
    f.Number("score", score, kScore);
  }
};

// What the operator publishes.

// {"uuid", "items": {"ItemID"}, "itemsCount"}; succeeds once for an account.
struct UseCoupon {
  static constexpr char kName[] = "UseCoupon";
  std::string code;
  void Declare(Fields& f) { f.Text("code", code, {0, 256}); }
};

// {"rows": [{"uuid", "title", "type", "old"}]}, all S.
struct GetCouponList {
  static constexpr char kName[] = "GetCouponList";
};

// {"rows": [...]}, newest first, and "pagingKey" when there are more. A row has "inDate", "uuid", "title", "content",
// "author", "postingDate", "isPublic", "linkUrl", "linkButtonName" and "imageKey", all S.
struct GetNoticeList {
  static constexpr char kName[] = "GetNoticeList";
  int limit = 10;
  std::string pagingKey;
  void Declare(Fields& f) {
    f.Number("limit", limit, kPageSize);
    f.Text("pagingKey", pagingKey, kKey);
  }
};

// {"rows": [...]} of the running events, newest first. They are like notices, with "startDate", "endDate",
// "contentImageKey" and "popUpImageKey" in place of "imageKey".
struct GetEventList {
  static constexpr char kName[] = "GetEventList";
  int limit = 10;
  void Declare(Fields& f) { f.Number("limit", limit, kPageSize); }
};

}  // namespace calls
}  // namespace skewer
