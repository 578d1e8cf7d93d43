/*
 * Builds the title scene together with the managers that the rest of the game relies on.
 * BuildGameManager makes the GameManager and hangs the other managers on its node, each on a child
 * of its own, so that keeping this one node keeps them all. BuildTitleScene then adds the
 * purchases and the title panel beside it and fills in the links.
 */
#include "scenes/title_scene.h"

#include "data/data_manager.h"
#include "framework/back_key/exit_dialog_layout.h"
#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/resources_manager.h"
#include "framework/sound/bgm_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/time_manager.h"
#include "match/network/versa_network_manager.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "player/mission_manager.h"
#include "player/user_manager.h"
#include "scenes/online_services.h"
#include "services/sharing/url_link_manager.h"
#include "services/title/title_layout.h"
#include "services/title/ui_title_panel.h"

namespace skewer {
namespace {

// A link that is not set has no button. The first is where a newer version is to be had.
constexpr char kDownloadPage[] = "";
constexpr char kMakersHomePage[] = "";
constexpr char kMakersSocialPage[] = "";
constexpr char kMakersAndroidPage[] = "";
constexpr char kMakersIPhonePage[] = "";

// Returns the component, not its node, so that callers can set its fields at once and reach the
// node through GetNode.
template <typename Manager>
Manager& AddManager(Node& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<Manager>();
}

void BuildSound(Node& managers) {
  Node& sound = AddManager<SoundManager>(managers, "SoundManager").GetNode();
  sound.AddChild("BGM").Add<AudioSource>();
  sound.AddChild("EffectSound").Add<AudioSource>();

  // A second sound manager with its own two sources: one on its own node, one on a child, whereas
  // SoundManager has both on children.
  auto& older = AddManager<BGMManager>(managers, "BGMManager");
  older.GetNode().Add<AudioSource>();
  older.GetNode().AddChild("Effects").Add<AudioSource>();
  // Runs only once both sources are in place.
  older.BGMInit();
  older.m_ArrSoundClips = AudioClip::LoadAll("Sounds");
}

}  // namespace

Node& BuildGameManager(Node& root) {
  auto& game = AddManager<GameManager>(root, "GameManager");
  // A local run turns the backend's data off: local set gives false here.
  game.m_bIsUseBackendData = !Application::Settings().local;
  game.market_app_url = kDownloadPage;

  Node& managers = game.GetNode();
  AddManager<DataManager>(managers, "DataManager");
  AddManager<UserManager>(managers, "UserManager");
  AddManager<TimeManager>(managers, "TimeManager");
  AddManager<MissionManager>(managers, "MissionManager");
  AddManager<ResourcesManager>(managers, "ResourcesManager");
  AddManager<LanguageManager>(managers, "LanguageManager");
  AddManager<VersaNetworkManager>(managers, "VersaNetworkManager");
  BuildSound(managers);
  auto& input = AddManager<InputManager>(managers, "InputManager");
  // The dialog is built below the InputManager's node and is also given the manager itself.
  BuildExitDialog(input.GetNode(), input);
  BuildOnlineServices(managers);
  // This is the GameManager's own node, the parent of all managers above.
  return managers;
}

void BuildTitleScene(Node& root) {
  // First, so that the managers are there for everything else in the scene.
  BuildGameManager(root);
  // On the root, so it is a sibling of the GameManager and not one of the managers below it.
  BuildPurchases(root);
  UITitlePanel& title = BuildTitlePanel(ui::Builder(root).Canvas("Title Canvas"));
  // Two fields share this name: the title panel's takes the game's download page, the link
  // manager's below takes the makers' Android page.
  title.m_strAndroidAppUrl = kDownloadPage;
  // The search starts at the title panel's node, so the panel must be complete by now.
  UrlLinkManager& links = *title.GetNode().FindBelow<UrlLinkManager>();
  links.m_strHomeUrl = kMakersHomePage;
  links.m_strSocialUrl = kMakersSocialPage;
  links.m_strAndroidAppUrl = kMakersAndroidPage;
  links.m_strIOSAppUrl = kMakersIPhonePage;
}

}  // namespace skewer
