#include "support/game_fuzz_targets.h"

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/json_mapping.h"
#include "base/main_queue.h"
#include "base/text.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "match/network/player_in_game_data.h"
#include "platform/backend/remote_backend.h"
#include "platform/faults.h"
#include "platform/multiplayer.h"
#include "platform/preferences.h"
#include "platform/ui/button.h"
#include "player/records/daily_records.h"
#include "player/records/game_records.h"
#include "player/records/store_records.h"
#include "player/records/user_goods_data.h"
#include "player/records/user_info_data.h"
#include "player/records/user_item_data.h"
#include "player/storage/back_end_game_infomation.h"
#include "player/storage/local_files.h"
#include "player/wallet.h"
#include "scenes/title_scene.h"
#include "server_support/stand_in_server.h"
#include "services/backend/back_end_account.h"
#include "services/backend/back_end_coupon.h"
#include "services/backend/back_end_game_user_country.h"
#include "services/backend/back_end_operation_management.h"
#include "services/backend/back_end_ranking.h"
#include "services/backend/back_end_social.h"
#include "services/stand_ins/sandbox_store.h"
#include "support/engine_test.h"

namespace skewer::test {
namespace {

constexpr char kVersion[] = "1.0.0";

// Throws to end the run. Inside a completion the exception does not reach the caller: `Guard`
// turns it into a fault, and the `ExpectNoFaults` at the end of the input throws for it.
void Promise(bool kept, const std::string& what) {
  if (!kept) throw std::logic_error("Broken promise: " + what);
}

// Taking the faults also empties the list, so a later input is not blamed for them. The message
// names the first one only.
void ExpectNoFaults() {
  const std::vector<std::string> faults = Engine::Current().TakeFaults();
  Promise(faults.empty(), faults.empty() ? "" : "no fault: " + faults.front());
}

// Receives the calls of the match as its components do, with the same kinds of arguments. What the values mean is
// the match's own to check; the records go through the game's reading of a peer's record.
class MatchCalls final : public Component {
 public:
  void OnCreate() override {
    // Each view gets a child node of its own, and its number is the one by which the incoming
    // calls find it.
    const auto view = [this](int id) -> NetworkView& { return GetNode().AddChild("View").Add<NetworkView>(id); };
    NetworkView& manager = view(999);
    manager.On("RPC_MasterAddPlayerData", this, &MatchCalls::RecordFromAnyone);
    manager.On("RPC_NonMasterAddPlayerData", this, &MatchCalls::Record);
    manager.On("RPC_LoadGameOthers", this, &MatchCalls::Record);
    manager.OnFromMaster("RPC_LoadedGameScene", this, &MatchCalls::Nothing);
    NetworkView& versus = view(201);
    versus.OnFromMaster("RPC_SetMatchingTime", this, &MatchCalls::Int);
    versus.OnFromMaster("RPC_StartInGame", this, &MatchCalls::Nothing);
    NetworkView& clock = view(101);
    clock.On("RPC_SetInGameTime", this, &MatchCalls::Float);
    clock.On("RPC_ChangeTotalTime", this, &MatchCalls::FloatInt);
    NetworkView& score = view(103);
    score.On("RPC_SetScore", this, &MatchCalls::ThreeInts);
    NetworkView& skills = view(104);
    skills.On("RPC_BlockSkill", this, &MatchCalls::TwoInts);
    NetworkView& field = view(102);
    field.On("RPC_ThrowFood", this, &MatchCalls::ThrowFood);
    field.On("RPC_SetFakeFoodSkin", this, &MatchCalls::Skins);
  }

 private:
  void Record(std::string json) {
    // A record that is refused is a fine outcome. The promises are about those that the game
    // accepts.
    const std::optional<PlayerInGameData> player = PlayerInGameData::FromPeer(json);
    if (!player) return;
    Promise(player->Score == 0 && player->level == 0 && player->matchfoodsList.empty(),
            "a peer does not choose its own score");
    Promise(Game().DataManager().GetFoodData(player->IconId) != nullptr, "a peer's icon is a food");
    // The comparison starts from the text of the accepted record and not from the input, because
    // reading may drop or change fields. After that first pass, nothing may change any more.
    const std::string text = player->ToText();
    const std::optional<PlayerInGameData> again = PlayerInGameData::FromPeer(text);
    Promise(again && again->ToText() == text, "a peer's record, once read, reads the same again");
  }
  // As the master's manager takes them, with who sent it.
  void RecordFromAnyone(std::string json, const CallInfo&) { Record(std::move(json)); }
  void Nothing() {}
  void Int(int) {}
  void Float(float value) { Promise(std::isfinite(value), "a float is finite"); }
  void FloatInt(float value, int) { Float(value); }
  void TwoInts(int, int) {}
  void ThreeInts(int, int, int) {}
  void ThrowFood(int, std::optional<std::vector<std::string>>, float scale, float alpha, int, Vec2 velocity) {
    for (const float value : {scale, alpha, velocity.x, velocity.y}) Float(value);
  }
  void Skins(std::vector<std::string>, int) {}
};

// The game's own services, each making one request whose answer is the input's.
struct Services {
  // The services are components that belong to the scene's node, so these references hold as long
  // as the scene does. The two records are kept here by value because a request fills them after
  // the call that started it has returned.
  BackEndGameInfomation& records;
  BackEndRanking& ranking;
  BackEndUserInfomation& account;
  BackEndSocial& social;
  BackEndCoupon& coupons;
  BackEndOperationManagement& notices;
  BackEndGameUserCountry& country;
  UserInfoData rival;
  UserGoodsData rivalGoods;
};

// Runs the queue's completions on this thread, one at a time, and looks at the condition again
// after each. It returns as soon as the condition holds, even if completions are left in the
// queue, and breaks the promise after 30 seconds.
void WaitUntil(const std::function<bool()>& condition, const char* what) {
  const std::shared_ptr<MainQueue>& queue = Engine::Current().Queue();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    Promise(std::chrono::steady_clock::now() < deadline, what);
    // As the engine runs them, which reports what one throws as a fault.
    if (queue->Size() == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    Guard("A completion", [&] { queue->RunOne(); });
  }
}

}  // namespace

// The order of the members matters. The driver needs the server's address and the folder's path
// when it is built, and since members are destroyed in reverse, it is gone before the folder and
// the server are.
struct FuzzedGame::State {
  StandInServer server;
  TemporaryFolder data;
  Driver driver{{.dataDir = data.Path(),
                 .assetDir = BuildPath("assets"),
                 .version = kVersion,
                 .local = true,
                 .serverUrl = server.Url()}};
  std::optional<Services> services;
};

FuzzedGame::FuzzedGame() : m_state(std::make_unique<State>()) {
  State& state = *m_state;
  ReplaceBackend(std::make_unique<RemoteBackend>(ServerAddress{state.server.Url(), ""},
                                                 DeviceCredentials(state.data.Path(), "fuzz"),
                                                 Engine::Current().Queue(), std::chrono::seconds(10)));
  AddTestScene(
      state.driver,
      [&](Node& root) {
        BuildGameManager(root).Get<GameManager>().m_bIsUseBackendData = false;
        Node& node = root.AddChild("Fuzzed");
        node.Add<MatchCalls>();
        // Filled while the scene is being built, so the services can be used once `AddTestScene`
        // returns.
        state.services.emplace(Services{node.Add<BackEndGameInfomation>(),
                                        node.Add<BackEndRanking>(),
                                        node.Add<BackEndUserInfomation>(),
                                        node.Add<BackEndSocial>(),
                                        node.Add<BackEndCoupon>(),
                                        node.Add<BackEndOperationManagement>(),
                                        node.Add<BackEndGameUserCountry>(),
                                        {}});
      },
      "Managers");
  // Queued requests wait until the queue has started.
  state.services->records.Init();
  // A fault of the setup shows up here and is not taken for one of the first input.
  ExpectNoFaults();
}

FuzzedGame::~FuzzedGame() = default;

// Has the server play the input to a client that connects, and waits for the connection to end.
// The length picks the mode, so 4 bytes are read in the skill match and 5 in the agility match,
// and adding one byte tries the same start of an input in the other mode.
void FuzzedGame::Peer(std::string_view input) {
  // The skill match lets a record name skills; the other modes drop them.
  Game().GAME_MODE = input.size() % 2 == 0 ? GM_MATCH_SKILL : GM_MATCH_AGILITY;
  // The server has to know its bytes before the client connects.
  m_state->server.Say(input);
  MultiplayerClient& client = Multiplayer();
  Scope scope;
  bool ended = false;
  // Subscribed before connecting, so that an early end is not missed. The subscription goes with
  // `scope` when this call returns.
  client.onDisconnected.Subscribe(scope, [&](DisconnectCause) { ended = true; });
  Promise(client.Connect(kVersion), "the client connects");
  WaitUntil([&] { return ended; }, "the connection ends when the relay closes it");
  Promise(!client.InRoom() && client.Members().empty(), "nothing of the room is left");
  ExpectNoFaults();
}

// The first byte picks the request and the rest is the server's answer to it. There are 14
// requests, so `A`, which is 65, picks index 9, the list of notices. An input of one byte gives an
// empty answer. Adding or moving a request changes what existing inputs reach.
void FuzzedGame::Answer(std::string_view input) {
  if (input.empty()) return;
  m_state->server.Say(input.substr(1));
  Services& services = *m_state->services;
  bool answered = false;
  const Completion<> done(services.records, [&] { answered = true; });
  const std::function<void()> requests[] = {
      [&] {
        // The record is used again for every input, so it is reset first. Otherwise values from an
        // earlier answer could be taken for this one's.
        services.rival.Init();
        services.rival.inDate = "rival";
        services.records.GetPublicDataByGamerIndate(services.rival,
                                                    {services.records, [&](bool loaded) {
                                                       answered = true;
                                                       Promise(!loaded || services.rival.tableName == "UserInfoData",
                                                               "a row does not rename a record");
                                                     }});
      },
      [&] { services.ranking.SetupRTRankList(done, done); },
      [&] { services.ranking.GetRTRankByUuid("board", 10, 0, done, done); },
      [&] { services.ranking.GetMyRTRank("board", 2, done, done); },
      [&] { services.account.GetUserInfo(done, done); },
      [&] { services.social.GetPostList(done); },
      [&] { services.social.GetGamerIndateByNickname("rival", done, done); },
      [&] { services.coupons.GetCouponList(done, done); },
      [&] { services.coupons.UseCoupon("CODE", done, done); },
      [&] { services.notices.NoticeList(10, 10, done, done); },
      [&] { services.notices.EventList(10, done, done); },
      [&] { services.country.GetMyCountryCode(done, done); },
      [&] { services.ranking.GetRankRewardList(); },
      [&] {
        UserGoodsData& goods = services.rivalGoods;
        goods.Init();
        goods.inDate = "rival";
        services.records.GetPublicDataByGamerIndate(
            goods, {services.records, [&](bool loaded) {
                      answered = true;
                      Promise(!loaded || (wallet::IsHoldable(goods.gold) && wallet::IsHoldable(goods.bill) &&
                                          wallet::IsHoldable(goods.grumePoint)),
                              "an amount that was read is one that the wallet holds");
                    }});
      },
  };
  // The cast makes the byte count from 0 to 255 whether or not `char` is signed, so 255 picks
  // index 3 everywhere.
  requests[static_cast<unsigned char>(input[0]) % std::size(requests)]();
  // Some raise only an event that nobody here hears, so the request's end is what counts.
  const std::shared_ptr<MainQueue>& queue = Engine::Current().Queue();
  // Comes before the wait for an empty queue, because the queue is also empty while an answer is
  // still on its way.
  Promise(queue->WaitForAnswers(std::chrono::seconds(30)), "every request is answered");
  WaitUntil([&] { return queue->Size() == 0; }, "the answers are taken in");
  ExpectNoFaults();
}

// The game is built at the first input and kept, so what one input leaves in it is still there for
// the next.
void FuzzPeer(std::string_view input) {
  static FuzzedGame game;
  game.Peer(input);
}

void FuzzAnswers(std::string_view input) {
  static FuzzedGame game;
  game.Answer(input);
}

namespace {

// Each of the player's records.
using RecordTypes =
    std::tuple<UserInfoData, UserGoodsData, UserMatchData, UserStickDataList, UserAccDataList, UserGasDataList,
               UserFoodDataList, UserSkillDataList, UserEmojiDataList, UserMedalDataList, UserStoreData,
               UserMatchMapData, UserPackageData, UserRewardAdData, UserGoldRushData, UserMatchSkillData,
               UserMatchAgilityData, UserMissionData, UserAttendanceData>;

// Buys nothing, and takes every purchase that the store brings.
struct Shopper final : StoreListener {
  // Leaves `initialized` false, which breaks the promise in `FuzzSaves` that the store starts.
  void OnInitializeFailed(InitializationFailureReason) override {}
  PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) override {
    brought.push_back(purchase);
    return PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(const Product&, PurchaseFailureReason) override {}
  void OnInitialized() override { initialized = true; }

  std::vector<Purchase> brought;
  bool initialized = false;
};

// A name that the input gives to one of its files; anything else would put it elsewhere on this machine.
bool IsPlainName(const std::string& name) {
  // No slash is allowed, so a name cannot lead into another folder. The two names made of dots
  // alone need their own check, since a dot is an allowed character. An empty name is refused too,
  // which skips the lines before the first header.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.-") == name.npos;
}

// Whether every file that the journal names lies in its folder, as far as its names' text goes. The game's own
// check is tested on its own; a journal that leads out is not replayed here, where it could write anywhere.
bool NamesStayInside(const std::string& journal) {
  try {
    const Json parsed = Json::Parse(journal);
    for (const Json& entry : parsed.At("files").AsArray()) {
      // Normalizing works on the text and never looks at the disk: `a/../b` becomes `b` and
      // passes, while `a/../../b` becomes `../b` and is refused.
      const std::filesystem::path name = std::filesystem::path(entry.At("name").AsString()).lexically_normal();
      if (name.is_absolute() || name.empty() || *name.begin() == "..") return false;
    }
  } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch): the game discards it
  }
  return true;
}

std::string CellsOf(BackEndData& record) { return record.GetParam().Cells().Dump(); }

}  // namespace

// Splits the input into files at lines such as `=== preferences`, lays them out in a new folder,
// and then has the game finish its commit, read its records and preferences, and start the sandbox
// store. Damaged contents may be refused, but what is accepted has to survive being written and
// read again.
void FuzzSaves(std::string_view input) {
  const TemporaryFolder folder;
  const std::string records = folder.Path() + "/Data";
  std::filesystem::create_directories(records);
  std::string name;
  std::map<std::string, std::string> files;
  for (const std::string& line : Split(input, '\n')) {
    if (line.starts_with("=== ")) {
      name = line.substr(4);
    } else if (IsPlainName(name)) {
      std::string& contents = files[name];
      // A line break goes in only once there is some text, so empty lines at the start of a file
      // are lost. A header that comes twice adds to the same file.
      contents += (contents.empty() ? "" : "\n") + line;
    }
  }
  // What lies beside the folder, where a link in it may lead.
  const TemporaryFolder outside;
  // The known contents are compared at the end, which shows whether anything was written through a
  // link.
  WriteFileSafely(outside.Path() + "/kept", "kept");
  for (const auto& [file, contents] : files) {
    if (file == "commit.journal" && !NamesStayInside(contents)) continue;
    // Preferences and receipts lie beside the `Data` folder, and the journal and the records in
    // it. Each name leads to a path of its own, so nothing is in the way when a pipe, link or
    // folder is made.
    const std::string path = file == "preferences"      ? folder.Path() + "/preferences.json"
                             : file == "receipts"       ? folder.Path() + "/sandbox_receipts.json"
                             : file == "commit.journal" ? records + "/" + file
                                                        : records + "/" + file + ".json";
    // A file's contents may instead say what else lies in its place: what no game writes, and a copied folder may
    // hold all the same.
    if (contents == "<pipe>") {
      // Opening a pipe to read it waits for a writer, and none comes here, so a plain open would
      // hang.
      Promise(::mkfifo(path.c_str(), 0600) == 0, "the fixture makes a pipe");
    } else if (contents == "<link to zeros>") {
      // This device never runs out of bytes, so a read without a limit would not end.
      std::filesystem::create_symlink("/dev/zero", path);
    } else if (contents == "<link outside>") {
      std::filesystem::create_symlink(outside.Path() + "/kept", path);
    } else if (contents == "<folder>") {
      std::filesystem::create_directory(path);
    } else if (contents.starts_with("<larger than any save>")) {
      // The marker stays in front of the spaces, so the file is longer than the limit by the
      // marker's length.
      WriteFileSafely(path, contents + std::string(kMostSavedBytes, ' '));
    } else {
      WriteFileSafely(path, contents);
    }
  }

  Driver driver({.dataDir = folder.Path(), .assetDir = BuildPath("assets"), .version = kVersion, .local = true});
  // Comes before the records are read, since finishing the commit may still change their files.
  local_files::FinishInterruptedCommit();
  // Makes one empty record of each type and runs `readBack` on them in the order of the tuple.
  std::apply(
      [](auto... record) {
        const auto readBack = [](auto& first) {
          first.Init();
          // A record that is missing or refused is left at that. The promises below hold for the
          // ones that were read.
          if (!local_files::Read(first)) return;
          Promise(local_files::Write(first), "a record that was read can be written");
          std::remove_reference_t<decltype(first)> again;
          again.Init();
          Promise(local_files::Read(again), "a record reads back");
          Promise(CellsOf(again) == CellsOf(first), "a record reads back as it was written: " + first.tableName);
        };
        (readBack(record), ...);
      },
      RecordTypes());
  local_files::TakeSetAside();

  Preferences::TakeSetAside();
  Preferences::SetInt("fuzzed", Preferences::GetInt("fuzzed") + 1);
  Promise(Preferences::Has("fuzzed"), "a preference is kept");

  Shopper shopper;
  SandboxStore* store = nullptr;
  // Only its buttons: the dialog, and the pictures that it needs, are for a purchase.
  AddTestScene(driver, [&](Node& root) {
    store = &root.Add<SandboxStore>();
    store->m_payButton = root.AddChild("Pay").Add<ui::Button>();
    store->m_cancelButton = root.AddChild("Cancel").Add<ui::Button>();
  });
  store->Initialize(
      {{.id = "gem_1", .type = ProductType::Consumable}, {.id = "no_ads", .type = ProductType::NonConsumable}},
      shopper);
  driver.RunFrames(2);
  // Damaged receipts may be dropped, but they must not keep the store from reporting that it is
  // ready within the two frames above.
  Promise(shopper.initialized, "the store starts whatever its receipts say");
  Promise(ReadFile(outside.Path() + "/kept") == "kept", "nothing outside the folder is written");
  ExpectNoFaults();
}

}  // namespace skewer::test
