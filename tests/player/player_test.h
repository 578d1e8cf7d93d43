/*
 * Fixtures that bring the game to its title screen, with the local option or against a
 * MemoryBackend. SetUp and Relaunch both go through the virtual Launch, so a relaunched game is
 * set up in the same way as the first. The backend fixture owns the stored rows itself, so what
 * one launch saved is there for the next to load.
 */
#pragma once

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/language_manager.h"
#include "player/memory_backend.h"
#include "player/storage/back_end_game_infomation.h"
#include "player/user_manager.h"
#include "protocol/cells.h"
#include "support/game_test.h"

namespace skewer {

// The game, standing at its title screen.
class PlayerTest : public GameTest {
 protected:
  void SetUp() override { Launch(); }
  virtual void Launch() { StartAtTitle(); }

  void Relaunch() {
    Quit();
    Launch();
  }

  UserManager& Player() { return Game().UserManager(); }
  DataManager& Tables() { return Game().DataManager(); }

  std::vector<Json> AllColumns() {
    std::vector<Json> columns;
    for (BackEndData* record : Player().Records()) columns.push_back(record->GetParam().Cells());
    return columns;
  }
};

class LocalPlayerTest : public PlayerTest {
 protected:
  LocalPlayerTest() { options.local = true; }
};

// Its backend never finishes initialising, which keeps the title screen's own requests out of the way.
class BackendPlayerTest : public PlayerTest {
 protected:
  // The backend is replaced before the title scene loads, so the scene meets the in-memory one.
  // Storage looks its object up in the scenes, so it has to come last.
  void Launch() override {
    Start();
    ReplaceBackend(std::make_unique<MemoryBackend>(rows));
    Scenes::Load("TitleScene");
    Drive().RunFrames();
    Storage().Init();
  }
  // The last saves must arrive while `rows` still exists.
  void TearDown() override { Quit(); }

  MemoryBackend& Server() { return static_cast<MemoryBackend&>(Backend()); }
  BackEndGameInfomation& Storage() { return *Scenes::Find<BackEndGameInfomation>(); }

  void Answer() {
    Server().AnswerAll();
    Drive().RunFrames();
  }

  void LoadRecords() {
    Tables().StartLoadDataQueue();
    Drive().Until([&] { return Tables().m_bIsLoadInGameData; });
    Answer();
    // AnswerAll already follows the calls that its own answers lead to. This second pass answers
    // those made in the frames after it.
    Answer();
    // Drops the calls of the load, so a test sees only what came after it.
    Server().TakeCalls();
  }

  bool Tells(std::string_view textKey) { return Drive().Shows(LanguageManager::GetLocalizeText(textKey)); }

  StoredRows rows;
};

}  // namespace skewer
