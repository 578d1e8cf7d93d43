/*
 * Runs the multiple event and builds the node that carries it together with the fever.
 * ActiveMultipleEvent starts it, MultipleEventTimeReduce counts it down and MultiPleEventRelease
 * ends it, with IngEvent telling all three whether one is running. The game state acts as a
 * switch, so each start must be matched by exactly one release.
 */
#include "gameplay/fever/event_manager.h"

#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/field/stage.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/hud/multiple_event_ui.h"
#include "gameplay/hud/picture_names.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"

namespace skewer {

AmorFati& EventManager::AmorFatiEvent() { return GetNode().FindOnce(amorFati); }

// Also fetches the letter pictures for the current language, which On_EventGameStartAndEndGame
// leaves as they are.
void EventManager::InitAmorFatiAndMultipleEvent() {
  AmorFatiEvent().StageAmorFatiInit();
  InitEvent();
}

void EventManager::On_EventGameStartAndEndGame() {
  AmorFatiEvent().AmorFatiInit();
  InitEvent();
}

// Puts the event's clock, overlay and background back without touching the game state; leaving
// that is up to MultiPleEventRelease.
void EventManager::InitEvent() {
  InGameManager& game = *InGameManager::Instance();
  IngEvent = false;
  currentEventTime = EventTimeLength + m_fAddTime;
  MultipleEventUI& overlay = game.UI().InGame().MultipleEvent();
  overlay.DisableMultipleCenterUI();
  overlay.DisableShowMultipleDanceEffect();
  game.LocalStage().BackGroundEffect().SetMultiPleBackGround(false);
}

void EventManager::ActiveMultipleEvent() {
  InGameManager& game = *InGameManager::Instance();
  // A second start would ask for the event's state again and so leave it. During a fever the event
  // doesn't start at all.
  if (IngEvent || game.GAME_STATE == GAME_STATE_PARTY) return;
  IngEvent = true;
  currentEventTime = EventTimeLength + m_fAddTime;
  PlayEffect("UI_Popup_Perfect");
  game.GameStateChage(GAME_STATE_EVENT);
  MultipleEventUI& overlay = game.UI().InGame().MultipleEvent();
  overlay.ShowMultipleCenterUI();
  overlay.ShowMultipleDanceEffect();
  game.LocalStage().BackGroundEffect().SetMultiPleBackGround(true);
}

void EventManager::MultipleEventTimeReduce(float seconds) {
  if (!IngEvent) return;
  currentEventTime -= seconds;
  // With 0.5 seconds left, a step of 0.6 brings the clock to -0.1 and ends the event.
  if (currentEventTime <= 0) MultiPleEventRelease();
}

void EventManager::MultiPleEventRelease() {
  // Without this check, a release with no event running would enter the event's state instead of
  // leaving it.
  if (!IngEvent) return;
  InitEvent();
  // Asking for the event's state a second time is what leaves it.
  InGameManager::Instance()->GameStateChage(GAME_STATE_EVENT);
}

EventManager& BuildEventManager(Node& inGameRoot, float eventSeconds, float feverSeconds) {
  Node& node = inGameRoot.AddChild("EventManager");
  auto& events = node.Add<EventManager>();
  events.EventTimeLength = eventSeconds;
  // Placed on the same node because AmorFatiEvent searches from there.
  auto& fever = node.Add<AmorFati>();
  fever.AmorFatiTimeLength = feverSeconds;
  // The names are numbered from 1 but letters from 0, so "fever_ko_1_food" belongs to letter 0.
  // Both languages need the same order.
  fever.m_strkorSprites = NumberedNames("fever_ko_{}_food", 1, AmorFati::kLetterCount);
  fever.m_strEngSprites = NumberedNames("fever_en_{}_food", 1, AmorFati::kLetterCount);
  return events;
}

}  // namespace skewer
