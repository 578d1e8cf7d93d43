#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_types.h"
#include "platform/scene.h"

namespace skewer {

class UILanguageImage;
class UILanguageText;
struct LocalizeData;

// The texts of the localisation table, and the labels and images that follow the player's language. Most code only
// needs "framework/language/localize.h".
class LanguageManager final : public Component {
 public:
  struct Translation {
    std::string_view text;
    bool usesBuiltInFont = false;
  };

  static Ref<LanguageManager> Instance() { return Scenes::FindOnce(instance); }

  // The player's choice, or else the system's language, which may be none of the game's.
  static GAME_LANGUEGE PreferredLanguage();
  // A missing key is a fault; an empty one just gives none.
  static const LocalizeData* FindTextRow(std::string_view textKey);
  // In the preferred language, or in English where the table lacks that.
  static std::optional<Translation> Find(std::string_view textKey);
  // With more than eight arguments the placeholders stay unfilled.
  static std::string GetLocalizeText(std::string_view textKey, const std::vector<std::string>& param = {});

  // Stores the player's choice and shows it.
  void ChangeLanguage(GAME_LANGUEGE gameLanguage);
  // Fills every label and image afresh.
  void ChangeLanguage();
  // Forgets the labels and images that have been destroyed.
  void Release();

  void Register(UILanguageText& label);
  void Register(UILanguageImage& image);

  // After the labels and images: for screens that put texts together themselves.
  Event<> onLanguageChanged;

 private:
  static inline Ref<LanguageManager> instance;

  std::vector<Ref<UILanguageText>> UILanguages;
  std::vector<Ref<UILanguageImage>> UIImages;
};

}  // namespace skewer
