#pragma once

#include <array>
#include <string>
#include <vector>

#include "gameplay/game_state.h"
#include "platform/scene.h"

namespace skewer {

class Food;
class NewFood;
struct Sprite;

// The fever: five letters go out on thrown foods, and catching them all starts a time in which every tap feeds the
// black hole. Its playing part is followed by a closing margin that lets the last foods arrive.
class AmorFati : public Component {
 public:
  static constexpr int kLetterCount = AMORFATI_NONE;

  float AmorFatiTimeLength = 0;
  // Seconds that the equipped gas item adds to each fever.
  float m_fAddTime = 0;
  float deadLine = 1.7f;
  std::vector<std::string> m_strkorSprites;
  std::vector<std::string> m_strEngSprites;

  bool IsAmorFati = false;
  // These two include the closing margin.
  float AmorFatiTotalTimeLength = 0;
  float CurrentAmorFatiTime = 0;
  float CurrentAmorFatiRunnigTime = 0;
  // Which letters are on a food or collected, and the collected ones in order.
  std::array<bool, kLetterCount> CheckAmorFatis{};
  std::vector<AMORFATI_TYPE> checkAmorFaisList;

  bool AmorFatiCanFire() const { return CurrentAmorFatiTime > deadLine; }
  bool PlayingEnd() const { return m_bPlayingEnd; }

  void StageAmorFatiInit();
  void AmorFatiInit();

  // Gives the food the first letter that is not out, if there is one and no fever runs.
  void GetAmorFatiUnit(NewFood& fd);
  void GetAmorFatiUnit(Food& fd);
  void ReleaseAmorFatiUnit(AMORFATI_TYPE eType);
  // The letter's food was caught.
  void AddAmorFati(AMORFATI_TYPE eType);

  // Starts a fever whatever has been collected.
  void MustActiveAmorFati();
  void CurrentPartyTimeReduce(float ReduceTime);
  void AmorFatiSoundPlay();

 private:
  // AMORFATI_NONE where none can go out.
  AMORFATI_TYPE TakeLetter();
  void End();

  std::vector<const Sprite*> sprites;
  bool m_bPlayingEnd = false;
};

}  // namespace skewer
