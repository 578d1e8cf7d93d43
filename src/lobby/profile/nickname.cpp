/*
 * Checks, tidies and changes the player's nickname. A change is stored and saved once the backend
 * accepts it, or at once where there is no backend.
 */
#include "lobby/profile/nickname.h"

#include "base/text.h"
#include "framework/game_manager.h"
#include "lobby/profile/user_info_panel.h"
#include "match/network/versa_network_manager.h"
#include "platform/ui/input_field.h"
#include "player/user_manager.h"
#include "protocol/nicknames.h"
#include "services/backend/back_end_manager.h"

namespace skewer::nickname {
namespace {

// The characters from '[' to '`' are not in these ranges: this test stops "a-b" but lets "a_b"
// through.
bool IsRejected(char32_t c) { return (c >= U' ' && c <= U'/') || (c >= U':' && c <= U'@') || (c >= U'{' && c <= U'~'); }

}  // namespace

bool IsValid(std::string_view name) {
  const std::u32string characters = DecodeUtf8(name);
  // Characters above 0xFFFF take two UTF-16 units, so they count twice. Eight letters and one
  // emoji make 10 and fit; nine letters and one emoji make 11 and do not.
  const auto pairs = std::ranges::count_if(characters, [](char32_t c) { return c > 0xFFFF; });
  // The server refuses more, such as characters that show nothing: better said here than as a name in use.
  return !name.empty() && std::ssize(characters) + pairs <= kLongest && std::ranges::none_of(characters, IsRejected) &&
         IsNickname(name);
}

std::string RemoveSpaces(ui::InputField& field) {
  const std::string text = ReplaceAll(field.Text(), " ", "");
  // Set only when something was removed, so a change event raised by this ends at the next pass.
  if (text != field.Text()) field.SetText(text);
  return text;
}

void Change(const std::string& name, Completion<bool> done) {
  UserManager& player = Game().UserManager();
  const auto accept = [&player, name, done] {
    player.m_UserInfoData.nickname = name;
    player.SaveUserInfo();
    if (Game().m_bIsUseBackendData) Versa().SetVersaNickName(name);
    RefreshProfileViews();
    done(true);
  };
  if (!Game().m_bIsUseBackendData) return accept();
  // The player manager is the receiver, not the asker, so the name is saved even if the popup has
  // gone.
  Game().BackEndManager().UpdateNickName(name, {&player, accept}, {&player, [done] { done(false); }});
}

}  // namespace skewer::nickname
