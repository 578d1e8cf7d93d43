#pragma once

#include "platform/scene.h"

namespace skewer {

class AmorFati;

// Runs the multiple event, the celebration that follows a full stick, and holds the fever beside it.
class EventManager : public Component {
 public:
  float EventTimeLength = 10;
  // Seconds that the equipped gas item adds to each event.
  float m_fAddTime = 0;
  float currentEventTime = 0;
  bool IngEvent = false;

  AmorFati& AmorFatiEvent();

  void InitAmorFatiAndMultipleEvent();
  void On_EventGameStartAndEndGame();
  // Clears the event away without asking for a change of state.
  void InitEvent();

  // Does nothing during an event or a fever.
  void ActiveMultipleEvent();
  void MultipleEventTimeReduce(float seconds);
  void MultiPleEventRelease();

 private:
  Ref<AmorFati> amorFati;
};

// Adds the event manager with its fever. Both lengths are before the gas item's bonus.
EventManager& BuildEventManager(Node& inGameRoot, float eventSeconds, float feverSeconds);

}  // namespace skewer
