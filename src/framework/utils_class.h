#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/math.h"

namespace skewer {

// Unit n stands for 1000 to the power n.
// clang-format off
enum class UNIT_TYPE : int {
  A = 1, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  AA, AB, AC, AD, AE, AF, AG, AH, AI, AJ, AK, AL, AM, AN, AO, AP,
};
// clang-format on

// Random picks and number formats used all over the game.
class UtilsClass {
 public:
  UtilsClass() = delete;

  // An index picked by relative weight; -1 for no weights. The draw comes from the shared generator, not `seed`.
  static int GetRandomIndex(const std::vector<float>& inputDatas, int seed = 0);
  // Up to `length` distinct values below `randomLength`, in the order drawn.
  static std::vector<int> GetRandIdxList(int length, int randomLength);
  template <typename T>
  static void ShuffleList(std::vector<T>& list) {
    for (std::size_t swaps = 0; swaps < list.size(); ++swaps) {
      const std::size_t first = DrawIndex(list.size());
      std::swap(list[first], list[DrawIndex(list.size())]);
    }
  }
  // At most 20 characters; it serves as a first nickname.
  static std::string GetUniqueID();
  // The name to show for a nickname: a first nickname that GetUniqueID made is an id, and no player's name.
  static std::string ShownNickname(const std::string& nickname);

  // The short form of an amount of goods: "999", "12.34 A", "1.235 B". Empty for a fraction below 1. `showSign` puts
  // a plus before a gain.
  static std::string DoubleToString(double value, bool showSign = false);
  // The same with Korean units of ten thousand.
  static std::string DoubleToUnitString(double value);
  static std::string UnitToString(int unit);
  // Empty for 0, so screens use FormatScore.
  static std::string ConvertThousandUnit(int number);
  // "hh:mm:ss" that wraps at 24 hours, so screens use FormatCountdown.
  static std::string ConvertFloatToTime(float time);
  static std::string GetString(const std::vector<std::string>& param);
  // "61FFDA", "#61FFDA" or with two more digits of opacity; white for anything else.
  static Color GetColorByHexCode(std::string_view hexCode);

  // The lines of a resource, named without its ".csv", keyed by its first line. Empty lines are skipped.
  static std::vector<std::map<std::string, std::string>> ConvertCsvFileToJsonObject(const std::string& filePath,
                                                                                    const std::string& fileName);

 private:
  static std::size_t DrawIndex(std::size_t count);
};

}  // namespace skewer
