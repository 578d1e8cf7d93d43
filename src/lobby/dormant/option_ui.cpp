/*
 * Wires the option screen's buttons and shows the state of its settings. OptionInit sets up the
 * language, sound and graphics panels. The sound switches live in the BGM manager, and after each
 * click ShowSwitches reads them back and redraws all three buttons. Buttons are found by child
 * position or name, so reordering or renaming the children breaks the wiring.
 */
#include "lobby/dormant/option_ui.h"

#include "framework/game_manager.h"
#include "framework/sound/bgm_manager.h"
#include "platform/ui.h"
#include "ui/common/dormant/bind_with_click.h"
#include "ui/common/dormant/language_option_ui.h"

namespace skewer {
namespace {

ui::Label& LabelOf(const Node& button) { return *button.FindBelow<ui::Label>(Search::All); }

}  // namespace

void SoundOptionUI::InitSoundOptionUI() {
  // Action i belongs to child i, and ShowSwitches lists its values in the same order; the two
  // arrays must change together.
  const std::array actions{&SoundOptionUI::OnClickVibration, &SoundOptionUI::OnClickSoundEffect,
                           &SoundOptionUI::OnClickBGM};
  for (int i = 0; i < std::ssize(actions); ++i) {
    // The caption is kept only the first time, because ShowSwitches later writes "On" or "Off"
    // into the label. Reading it again would turn "X On" into "X On On".
    if (m_captions[i].empty()) m_captions[i] = LabelOf(GetNode().Child(i)).text;
    BindWithClick(GetNode().Child(i), this, actions[i]);
  }
  ShowSwitches();
}

void SoundOptionUI::OnClickVibration() {
  Game().BGM().SetIsVibration(!Game().BGM().IsVibration());
  ShowSwitches();
}

void SoundOptionUI::OnClickSoundEffect() {
  Game().BGM().SetIsOnSoundEffect(!Game().BGM().IsOnSoundEffect());
  ShowSwitches();
}

void SoundOptionUI::OnClickBGM() {
  BGMManager& music = Game().BGM();
  music.SetIsOnBGM(!music.IsOnBGM());
  // Reads the flag after it was flipped, so the music follows the new setting.
  music.IsOnBGM() ? music.BGMOn() : music.BGMOff();
  ShowSwitches();
}

void SoundOptionUI::ShowSwitches() {
  const BGMManager& music = Game().BGM();
  const std::array switches{music.IsVibration(), music.IsOnSoundEffect(), music.IsOnBGM()};
  for (int i = 0; i < std::ssize(switches); ++i) {
    const Node& button = GetNode().Child(i);
    button.Get<ui::Image>().color = switches[i] ? m_OnImageColor : m_OffImageColor;
    LabelOf(button).text = m_captions[i] + (switches[i] ? " On" : " Off");
    LabelOf(button).style.color = switches[i] ? m_OnTextColor : m_OffTextColor;
  }
}

void GraphicOptionUI::InitGraphicOptionUI() {
  BindWithClick(GetNode().Child("Return"), this, &GraphicOptionUI::ReturnOption);
  BindWithClick(GetNode().Child("High"), this, &GraphicOptionUI::OnClickHigh);
  BindWithClick(GetNode().Child("Low"), this, &GraphicOptionUI::OnClickLow);
}

void GraphicOptionUI::ReturnOption() { GetNode().SetActive(false); }

// Recolours the two captions so that exactly one has the chosen colour.
void GraphicOptionUI::Choose(bool high) {
  LabelOf(GetNode().Child("High")).style.color = high ? m_ChoiceColor : m_UnChoiceColor;
  LabelOf(GetNode().Child("Low")).style.color = high ? m_UnChoiceColor : m_ChoiceColor;
}

void OptionUI::OptionInit() {
  const Node& node = GetNode();
  // The panel must be found before the next line can hide it, and OnClickLanguage relies on it as
  // well.
  node.FindOnce(m_languagePanel).InitLangagueOptionUI();
  m_languagePanel->GetNode().SetActive(false);
  node.FindBelow<SoundOptionUI>(Search::All)->InitSoundOptionUI();
  node.FindBelow<GraphicOptionUI>(Search::All)->InitGraphicOptionUI();
  BindWithClick(node.Child(1), this, &OptionUI::OnClickLanguage);
}

void OptionUI::OnClickLanguage() {
  Node& panel = m_languagePanel->GetNode();
  // The same button opens and closes the panel, which starts closed.
  panel.SetActive(!panel.IsActive());
}

}  // namespace skewer
