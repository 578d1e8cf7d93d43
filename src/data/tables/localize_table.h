#pragma once

#include <string>

#include "base/record.h"

namespace skewer {

// One text in every language. It may hold numbered placeholders such as {0}.
struct LocalizeData {
  std::string key;
  std::string text_kor, text_eng, text_jpn, text_rus;
  // Anything here makes a label use the built-in font for that language.
  std::string font_kor, font_eng, font_jpn, font_rus;
  int font_size_kor = 0, font_size_eng = 0, font_size_jpn = 0, font_size_rus = 0;

  SKEWER_RECORD(LocalizeData, (), key, text_kor, text_eng, text_jpn, text_rus, font_kor, font_eng, font_jpn, font_rus,
                font_size_kor, font_size_eng, font_size_jpn, font_size_rus);
};

}  // namespace skewer
