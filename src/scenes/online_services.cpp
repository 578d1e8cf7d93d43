/*
 * Creates the nodes for backend, ads, sharing, server notices and purchases, and plugs a concrete
 * service into those managers that need one. The managers hold their service in a field, so
 * another service can be put in here without touching them. Purchases are built by a separate call
 * because they hang on the scene's root, not below the game manager.
 */
#include "scenes/online_services.h"

#include "services/ads/ads_manager.h"
#include "services/backend/back_end_manager.h"
#include "services/notification/notification_layout.h"
#include "services/purchases/iap_manager.h"
#include "services/sharing/share_port_manager.h"
#include "services/stand_ins/desktop_share.h"
#include "services/stand_ins/house_ads.h"
#include "services/stand_ins/sandbox_store.h"
#include "services/stand_ins/stand_in_layout.h"

namespace skewer {
namespace {

void BuildAds(Node& parent) {
  Node& node = parent.AddChild("AdsManager");
  auto& ads = node.Add<AdsManager>();
  ads.RewordAdUnitID = "house-test";
  ads.RewordAdRealUnitID = "house";
  ads.VendraADGameID = "skewer";

  auto& primary = node.Add<HouseRewardedAds>();
  auto& fallback = node.Add<HouseFallbackAds>();
  // One clip is built and shared by both ad sources.
  primary.m_clip = fallback.m_clip = BuildHouseClip(node);
  ads.m_primary = primary;
  ads.m_fallback = fallback;
}

}  // namespace

void BuildOnlineServices(Node& gameManager) {
  BuildBackEndManager(gameManager);
  BuildAds(gameManager);
  Node& share = gameManager.AddChild("SharePortManager");
  // The right side of an assignment is evaluated first, so DesktopShare is on the node before
  // SharePortManager is added.
  share.Add<SharePortManager>().m_service = share.Add<DesktopShare>();
  BuildServerNotificationCanvas(gameManager);
}

void BuildPurchases(Node& root) {
  auto& purchases = root.AddChild("IAPManager").Add<IAPManager>();
  SandboxStore& store = BuildSandboxStore(purchases.GetNode());
  // Keyed by product id; the price is finished text, currency sign included, not a number to
  // reckon with.
  store.m_prices = {{"bills_60", "$0.99"},        {"bills_330", "$4.99"},      {"bills_750", "$9.99"},
                    {"package_starter", "$1.99"}, {"package_master", "$9.99"}, {"package_feast", "$4.99"}};
  purchases.m_service = store;
}

}  // namespace skewer
