/*
 * Shows one medal in its owned or not owned look, depending on the player's belongings. Setup can
 * be called again for another medal, as it sets both looks in full.
 */
#include "match/maps/match_medal.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "ui/common/theme.h"

namespace skewer {
namespace {

constexpr Color kOwnedPlate = Color::Hex(0xFFDE00);
constexpr Color kNotOwned = Color::Hex(0xA26843);

}  // namespace

void UIMatchMedal::Setup(int medalID) {
  m_medalID = medalID;
  m_bHaveMedal = belongings::Owns(medalID);
  const ItemDataBase* medal = Game().DataManager().GetMedalData(medalID);
  // An unknown id has updated the two fields by now, but leaves the pictures and the name as they
  // were.
  if (!medal) return;

  m_iconImage->sprite = m_nonHaveImage->sprite = IconSprite(medal->icon_name);
  m_nonHaveImage->GetNode().SetActive(!m_bHaveMedal);
  m_nameBGImage->color = m_bHaveMedal ? kOwnedPlate : kNotOwned;
  m_nameText->text = Localize(medal->textcode_name);
  m_nameText->style = m_bHaveMedal ? theme::kTinyLabel : theme::kFinePrint.Colored(kNotOwned);
  m_nameInlayTR->SetActive(!m_bHaveMedal);
}

}  // namespace skewer
