/*
 * Checks accounts from sign-up to withdrawal by sending calls from separate callers to a running
 * server, on both kinds of storage. A caller keeps the session and token of its last sign-in, so
 * two callers with one id act as two devices. A change to `settings` counts from the next
 * Restart(), while `now` moves the server's clock at once. Some tests open the database beside the
 * server, to read what was stored or to plant what older data looks like.
 */
#include <sodium.h>

#include "base/log.h"
#include "protocol/identity_token.h"
#include "protocol/secrets.h"
#include "server/backend/backend_service.h"
#include "server/backend/passwords.h"
#include "server/backend_fixture.h"
#include "server/storage/database.h"

namespace skewer::test {
namespace {

using namespace backend_error;
using namespace calls;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST_P(Backend, SignsUpAndInWithTheErrorCodesThatTheScreensRead) {
  Caller kim = Stranger();
  EXPECT_EQ(kim(SignIn{"kim", "pw"}).Error(), kBadUnauthorized);
  EXPECT_EQ(kim(SignIn{"", ""}).Error(), kBadUnauthorized);
  // An id that is empty, holds a control character or is too long is malformed, which is a
  // different error from the one that a failed sign-in gives, even with an empty id.
  for (const SignUp& malformed : {SignUp{"", "pw"}, {"kim", ""}, {"k\nim", "pw"}, {std::string(300, 'k'), "pw"}}) {
    EXPECT_EQ(kim(malformed).Error(), kUndefinedParameter);
  }
  EXPECT_EQ(kim(SignUp{"kim", "pw"}).status, 201);
  EXPECT_EQ(Stranger()(SignUp{"kim", "other"}).Error(), kDuplicatedParameter);
  // The same error as for the unknown id above, so the answer does not tell whether an id exists.
  EXPECT_EQ(Stranger()(SignIn{"kim", "other"}).Error(), kBadUnauthorized);
  EXPECT_EQ(kim(GetUserInfo{}).Error(), "") << "Failed attempts of others must not end the session";
  EXPECT_EQ(Stranger()(SignIn{"kim", "pw"}).Error(), "");
}

TEST_P(Backend, EveryCallButTheFirstFewNeedsASession) {
  Caller kim = Player("kim");
  // A session starts with the account's id, up to the first dot.
  const std::string account = kim.session.substr(0, kim.session.find('.'));
  // One object with fields for many calls, so that a call is refused for its session and not for a
  // missing argument.
  const std::string arguments =
      R"({"identityToken":"x","type":0,"email":"a@b","reason":"","nickname":"x","country":"KR","table":"T","limit":1,
          "gamerInDate":"1","columns":{},"inDate":"1","logType":"x","uuid":"1","offset":0,"gap":0,"column":"x",
          "value":1,"score":1,"code":"x","pagingKey":"","rows":[],"settledReceipts":[]})";
  // No session at all, an account's id without its secret, the device's token in place of the
  // session, and the real session with one character too many.
  for (const std::string& session : {std::string(), account + ".", kim.token, kim.session + "0"}) {
    Caller intruder = Stranger();
    intruder.session = session;
    std::vector<std::string> open;
    // The names come from the service itself, so a call that is added without a session check
    // turns up in `open` and fails the list below.
    for (const std::string& call : server::BackendService(settings).CallNames()) {
      if (intruder.Raw(call, arguments).Error() != kBadUnauthorized) open.push_back(call);
    }
    EXPECT_THAT(open, ElementsAre("GetLatestVersion", "GetServerStatus", "GetServerTime", "SignIn",
                                  "SignInWithFederation", "SignInWithToken", "SignUp"));
  }
}

TEST_P(Backend, ANewSignInEndsTheOtherSession) {
  Caller first = Player("kim");
  // Updating this row is the probe for the rest of the test: it succeeds just for the session that
  // counts.
  const std::string row = first(InsertRow{"Goods", {}}).Text("inDate");

  Caller sameDevice = Stranger();
  // Signing in by token starts a new session, and the first device loses its own with the next
  // call.
  EXPECT_EQ(sameDevice(SignInWithToken{first.token}).Error(), "");
  EXPECT_EQ(first(UpdateRow{"Goods", row, {}}).Error(), kBadUnauthorized);
  EXPECT_EQ(sameDevice(UpdateRow{"Goods", row, {}, 1}).Error(), "");

  EXPECT_EQ(Stranger()(SignIn{"kim", kPassword}).Error(), "");
  EXPECT_EQ(sameDevice(UpdateRow{"Goods", row, {}}).Error(), kBadUnauthorized);
  // The sign-in with the password ended the session and also replaced the token, so the old device
  // cannot come back by itself.
  EXPECT_EQ(sameDevice(SignInWithToken{first.token}).Error(), kBadUnauthorized);
}

TEST_P(Backend, ATokenSaysWhyItNoLongerWorks) {
  Caller blocked = Player("blocked"), loggedOut = Player("out"), withdrawn = Player("gone"), old = Player("old");
  // The operator writes to the database while the server runs, and the block must count without a
  // restart, also for a session that is already open.
  Operator().SetBlocked("blocked", true);
  loggedOut(LogOut{});
  withdrawn(SignOut{"bored"});

  EXPECT_EQ(blocked(GetUserInfo{}).Error(), kBadPlayer);
  EXPECT_EQ(blocked(SignInWithToken{blocked.token}).Error(), kBadPlayer);
  EXPECT_EQ(blocked(SignIn{"blocked", kPassword}).status, 403);
  Operator().SetBlocked("blocked", false);
  // Blocking does not discard the token: once the block is lifted, the same one works again.
  EXPECT_EQ(blocked(SignInWithToken{blocked.token}).Error(), "");

  EXPECT_EQ(loggedOut(GetUserInfo{}).Error(), kBadUnauthorized);
  EXPECT_EQ(loggedOut(SignInWithToken{loggedOut.token}).Error(), kBadUnauthorized);
  // A withdrawn account has an error of its own, unlike a token that logging out has ended.
  EXPECT_EQ(withdrawn(SignInWithToken{withdrawn.token}).Error(), kUndefinedUnauthorized);
  // Player() expects its sign-up and its nickname to succeed, so this shows that withdrawing frees
  // both.
  Player("gone");

  // Use does not renew a token: it works on day 364, and one day later, 365 days after it was
  // issued, it has expired in spite of the sign-in in between.
  now += 364 * server::kDay;
  EXPECT_EQ(old(SignInWithToken{old.token}).Error(), "");
  now += server::kDay;
  EXPECT_EQ(old(SignInWithToken{old.token}).Error(), kGoneResource);
}

TEST_P(Backend, ThrottlesGuessesAtOneId) {
  Caller kim = Player("kim");
  Player("lee");
  // Successful sign-ins do not use up attempts, so three times the limit goes through.
  for (int i = 0; i < 3 * settings.limits.attemptsPerIdAndAddress; ++i) {
    ASSERT_EQ(kim(SignIn{"kim", kPassword}).Error(), "");
  }

  Caller guesser = Stranger();
  // These use up the limit exactly, each still answered as a wrong password. From then on even the
  // right password is refused, but just for this id: "lee" stays open to the same caller.
  for (int i = 0; i < settings.limits.attemptsPerIdAndAddress; ++i) {
    ASSERT_EQ(guesser(SignIn{"kim", "guess"}).Error(), kBadUnauthorized);
  }
  EXPECT_EQ(guesser(SignIn{"kim", kPassword}).Error(), kTooManyAttempts);
  EXPECT_EQ(guesser(SignIn{"lee", kPassword}).Error(), "");
  EXPECT_EQ(kim(SignInWithToken{kim.token}).Error(), "") << "A guesser must not lock out the owner's device";
  // Once a whole window has passed, the failed attempts no longer count.
  now += settings.limits.attemptWindow;
  EXPECT_EQ(guesser(SignIn{"kim", kPassword}).Error(), "");
}

TEST_P(Backend, KeepsNoSecretInTheClear) {
  const std::string logFile = folder.Path() + "/log";
  log::Open({.file = logFile});
  // Real hashing is needed, as the stored hash is checked for its costs below.
  settings.cheapPasswords = false;
  Restart();
  Caller kim = Player("kim");
  kim(SignIn{"kim", std::string(kPassword) + "?"});
  // The body breaks off inside the password, so it cannot be parsed. Neither the answer nor the
  // log may quote it.
  const Reply malformed = kim.Raw("SignIn", std::string(R"({"id":"kim","password":")") + kPassword);

  // A statement that fails is logged, and the library's own message would quote its values.
  server::Database db(database);
  // There is one account at this point, so the query needs no condition. It has to run before the
  // column is renamed.
  const auto [password, session, token] =
      db.Find<std::string, std::string, std::string>("SELECT password_hash, session_hash, token_hash FROM accounts")
          .value();
  // Without its column the next sign-up fails in the database, which is the server's fault and
  // gets logged.
  db.Execute("ALTER TABLE accounts RENAME COLUMN password_hash TO broken");
  EXPECT_EQ(Stranger()(SignUp{"lee@example.com", kPassword}).Error(), kServerFault);
  log::Close();

  const std::string logged = ReadFile(logFile).value();
  // The column's name proves that the failed statement did reach the log. Without this, the next
  // check would pass on an empty log.
  EXPECT_THAT(logged, HasSubstr("password_hash"));
  EXPECT_THAT(logged, Not(testing::AnyOf(HasSubstr("argon2"), HasSubstr("lee@example.com"))));
  EXPECT_THAT(password, StartsWith("$argon2id$v=19$m=65536,t=2"));
  // Just the ends of the session and the token are searched for, since a session begins with the
  // account's id, which is no secret.
  for (const std::string& secret : {std::string(kPassword), kim.session.substr(30), kim.token.substr(30)}) {
    EXPECT_THAT(password + session + token + logged + malformed.body.Dump(), Not(HasSubstr(secret)));
  }
}

TEST_P(Backend, HashesAGuestsRandomSecretFastAndStillChecksOlderHashes) {
  settings.cheapPasswords = false;
  Restart();
  // 32 random bytes are written as 64 digits. With the "!" added below, the secret has 65
  // characters, no longer counts as random and gets the slow hash.
  const std::string secret = RandomSecret(32), older = RandomSecret(32);
  EXPECT_EQ(Stranger()(SignUp{"guest", secret}).status, 201);
  EXPECT_EQ(Stranger()(SignUp{"person", std::string(secret) + "!"}).status, 201);
  EXPECT_EQ(Stranger()(SignUp{"older", older}).status, 201);

  // An account that a guest made before random secrets had a hash of their own.
  char argon[crypto_pwhash_argon2id_STRBYTES];
  // An Argon2 hash string carries its own costs, so the lowest ones do here: checking reads them
  // from the string and not from the settings.
  ASSERT_EQ(crypto_pwhash_argon2id_str(argon, older.data(), older.size(), crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                       crypto_pwhash_argon2id_MEMLIMIT_MIN),
            0);
  server::Database db(database);
  db.Execute("UPDATE accounts SET password_hash = ? WHERE login = 'older'", std::string(argon));
  const auto hashOf = [&](const char* login) {
    return std::get<0>(db.Find<std::string>("SELECT password_hash FROM accounts WHERE login = ?", login).value());
  };
  EXPECT_THAT(hashOf("guest"), StartsWith("$blake2b$"));
  EXPECT_THAT(hashOf("guest"), Not(HasSubstr(secret)));
  EXPECT_THAT(hashOf("person"), StartsWith("$argon2id$"));

  std::string wrong = secret;
  // The last digit always changes, and the result still has the form of a random secret, so it is
  // refused by its value and not by its form.
  wrong.back() = wrong.back() == '0' ? '1' : '0';
  for (const auto& [id, password, error] : {std::tuple{"guest", secret, ""},
                                            {"guest", wrong, kBadUnauthorized},
                                            {"guest", secret.substr(1), kBadUnauthorized},
                                            {"person", secret + "!", ""},
                                            {"older", older, ""},
                                            {"older", secret, kBadUnauthorized}}) {
    EXPECT_EQ(Stranger()(SignIn{id, password}).Error(), error) << id << " " << password;
  }
  // It has the right prefix but parts that are too short. It must count as a wrong password, not
  // as a fault of the server.
  db.Execute("UPDATE accounts SET password_hash = '$blake2b$00$00' WHERE login = 'guest'");
  EXPECT_EQ(Stranger()(SignIn{"guest", secret}).Error(), kBadUnauthorized) << "A damaged hash matches nothing";
}

TEST(RandomSecrets, AreTheGuestsForm) {
  EXPECT_TRUE(server::IsRandomSecret(RandomSecret(32)));
  // Each misses the form in its own way: a digit short, a digit over, capitals, a letter past "f",
  // a chosen phrase, nothing.
  for (const std::string& chosen : {std::string(63, 'a'), std::string(65, 'a'), std::string(64, 'A'),
                                    std::string(63, 'a') + "g", std::string("correct horse"), std::string()}) {
    EXPECT_FALSE(server::IsRandomSecret(chosen)) << chosen;
  }
}

TEST_P(Backend, AFederatedTokenCountsOnlyWithTheIssuersSignature) {
  const IdentityIssuer issuer, impostor;
  const std::string genuine = issuer.Sign({"player.1", now + 60});
  EXPECT_EQ(Stranger()(SignInWithFederation{genuine}).Error(), kBadUnauthorized) << "No key is configured";

  settings.issuerKey = issuer.PublicKey();
  Restart();
  std::string altered = genuine;
  altered.back() = '2';
  // Besides the forgeries, a token that expires at this very second is already too late.
  for (const std::string& token : {impostor.Sign({"player.1", now + 60}), issuer.Sign({"player.1", now}), altered,
                                   genuine.substr(genuine.find('.')), std::string("player.1"), std::string()}) {
    EXPECT_EQ(Stranger()(SignInWithFederation{token}).Error(), kBadUnauthorized) << token;
  }
  // A genuine signature counts just for the kind of federation that it was made for.
  EXPECT_EQ(Stranger()(SignInWithFederation{genuine, FederationType::Apple}).Error(), kBadUnauthorized);

  Caller player = Stranger();
  // The first sign-in creates the account and says so with 201. The second finds it and must lead
  // to the same one.
  EXPECT_EQ(player(SignInWithFederation{genuine}).status, 201);
  const Json account = player(GetUserInfo{}).body;
  EXPECT_EQ(player(SignInWithFederation{genuine}).status, 200);
  EXPECT_EQ(player(GetUserInfo{}).body, account);
}

TEST_P(Backend, LinkingMovesAnAccountToTheGameService) {
  const IdentityIssuer issuer;
  settings.issuerKey = issuer.PublicKey();
  Restart();
  const std::string identity = issuer.Sign({"player", now + 60});
  Caller kim = Player("kim");
  EXPECT_EQ(kim(ChangeCustomToFederation{"forged"}).Error(), kBadUnauthorized);
  EXPECT_EQ(kim(ChangeCustomToFederation{identity}).Error(), "");
  // An account takes one identity, so a second one is refused even though its signature is good.
  EXPECT_EQ(kim(ChangeCustomToFederation{issuer.Sign({"second", now + 60})}).Error(), kDuplicatedParameter);
  // Linking replaces the id and password, which stop working.
  EXPECT_EQ(Stranger()(SignIn{"kim", kPassword}).Error(), kBadUnauthorized);

  const Reply taken = Player("lee")(ChangeCustomToFederation{identity});
  // This error comes with status 200, so a client has to look at the error and not just at the
  // status.
  EXPECT_EQ(std::pair(taken.status, taken.Error()), std::pair(200, std::string(kDuplicatedParameter)));

  Caller phone = Stranger();
  phone(SignInWithFederation{identity});
  EXPECT_EQ(phone(GetUserInfo{}).body.At("row").At("nickname"), Json("kim"));
}

TEST_P(Backend, KeepsNicknameCountryAndEmail) {
  Player("lee");
  Caller kim = Stranger();
  // Not Player(), which would set a nickname, as the next check needs an account without one.
  kim(SignUp{"kim", kPassword});
  EXPECT_TRUE(kim(GetUserInfo{}).body.At("row").At("nickname").IsNull());
  EXPECT_EQ(kim(GetMyCountryCode{}).Error(), kNotFound);

  // The last one states its length, since a plain literal would end at its zero character.
  for (const std::string& bad : std::vector<std::string>{"", " kim", "a\tb", std::string(21, 'k'), {"a\0b", 3}}) {
    EXPECT_EQ(kim(UpdateNickname{bad}).Error(), kUndefinedParameter) << bad;
  }
  EXPECT_EQ(kim(UpdateNickname{"lee"}).Error(), kDuplicatedParameter);
  EXPECT_EQ(kim(CheckNicknameDuplication{"lee"}).Error(), kDuplicatedParameter);
  EXPECT_EQ(kim(CheckNicknameDuplication{"free"}).Error(), "");
  // Eleven characters but 33 bytes in UTF-8. As 21 letters were too many above, the limit cannot
  // be one on bytes.
  EXPECT_EQ(kim(CreateNickname{"열글자가넘는한글닉네임"}).Error(), "");
  // Creating works just once, while updating may replace a nickname that is there.
  EXPECT_EQ(kim(CreateNickname{"again"}).Error(), kDuplicatedParameter);
  // A quote, a comment mark and something like a named parameter have to be stored and found again
  // as plain text.
  const std::string sql = "'; DROP TABLE x;--:v";
  EXPECT_EQ(kim(UpdateNickname{sql}).Error(), "");
  EXPECT_EQ(kim(UpdateNickname{sql}).Error(), "") << "One's own nickname is not taken";

  EXPECT_EQ(kim(UpdateCountryCode{"k1"}).Error(), kUndefinedParameter);
  kim(UpdateCountryCode{"SP"});
  EXPECT_EQ(kim(GetMyCountryCode{}).body.Dump(), R"({"country":{"S":"SP"}})");
  kim(UpdateCustomEmail{"kim@example.com"});

  const Json row = kim(GetUserInfo{}).body.At("row");
  EXPECT_EQ(row.At("nickname"), Json(sql));
  EXPECT_EQ(row.At("emailForFindPassword"), Json("kim@example.com"));
  EXPECT_THAT(kim(GetGamerIndateByNickname{sql}).Column("inDate"), ElementsAre(row.At("inDate").AsString()));
  EXPECT_THAT(kim(GetGamerIndateByNickname{"' OR '1'='1"}).Column("inDate"), IsEmpty());
}

TEST_P(Backend, RefusesNicknamesThatShowNothingOrLookLikeAnotherOne) {
  {
    server::Database db(database);
    // Planted directly, so that the row lacks the key by which nicknames are compared. The block
    // closes this connection before the restart.
    db.Execute("INSERT INTO accounts (id, nickname) VALUES (1, 'old')");
  }
  // It gives the nickname from before its key.
  Restart();
  for (const char* taken : {"lee", "가", "ガ", "パ"}) Player(taken);
  Caller kim = Player("kim");

  // Zero-width characters, a direction override, a soft hyphen, a line separator, private use,
  // fillers, odd or trailing blanks, a tag, the replacement character and a control character.
  for (const char* invisible : {"a\u200Bb", "\u202Ekim", "ki\u00ADm", "a\u2028b", "\uE000x", "k\u3164", "a\u00A0b",
                                "a\u3000b", "kim ", "a\u2060", "\U000E0041x", "a\uFFFD", "\u115Fa", "a\x7F"}) {
    EXPECT_EQ(kim(UpdateNickname{invisible}).Error(), kUndefinedParameter) << invisible;
  }
  // Full-width and mathematical letters, a variation selector, a syllable in separate parts, and
  // half-width or combining voice marks. The last one collides with the planted "old", which shows
  // that the restart gave it a key.
  for (const char* lookalike :
       {"ｌｅｅ", "𝐥𝐞𝐞", "𝚕𝚎𝚎", "le\uFE0Fe", "\u1100\u1161", "ｶﾞ", "カ\u3099", "ﾊﾟ", "ｏｌｄ"}) {
    EXPECT_EQ(kim(CheckNicknameDuplication{lookalike}).Error(), kDuplicatedParameter) << lookalike;
    EXPECT_EQ(kim(UpdateNickname{lookalike}).Error(), kDuplicatedParameter) << lookalike;
  }
  // The search compares by the same key, so the full-width spelling finds "lee".
  EXPECT_THAT(kim(GetGamerIndateByNickname{"ｌｅｅ"}).Column("inDate"), testing::SizeIs(1));

  // As it was typed, and one's own in another width is still one's own.
  for (const char* fine : {"ｋｉｍ", "k i m", "Lee", "\u2764\uFE0Fkim", "kim", "ｶﾞｷﾞ"}) {
    // Capitals make a difference, so "Lee" is free beside "lee". The order of the list matters:
    // its last nickname is the one that the final check collides with.
    EXPECT_EQ(kim(UpdateNickname{fine}).Error(), "") << fine;
    EXPECT_EQ(kim(GetUserInfo{}).body.At("row").At("nickname"), Json(fine));
  }
  Caller lee = Stranger();
  lee(SignUp{"lee2", kPassword});
  EXPECT_EQ(lee(UpdateNickname{"ガギ"}).Error(), kDuplicatedParameter);
}

}  // namespace
}  // namespace skewer::test
