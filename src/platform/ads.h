#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

// The two services of rewarded videos. Both answer in a later frame, never from within a call.
namespace skewer {

// One ad of the primary service: it is loaded once and shown once.
class RewardedAd : public Referable {
 public:
  virtual ~RewardedAd() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  // A handler may destroy the ad.
  Event<> onLoaded;
  Event<> onFailedToLoad;
  Event<> onOpening;
  Event<> onFailedToShow;
  Event<> onUserEarnedReward;
  Event<> onClosed;
};

class RewardedAdService : public Component {
 public:
  virtual std::unique_ptr<RewardedAd> CreateAd(const std::string& unitId) = 0;
};

enum class ShowResult { Failed, Skipped, Finished };

// Keeps its own ads ready, by the name of their placement.
class FallbackAdService : public Component {
 public:
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(std::string_view placement) const = 0;
  virtual void Show(std::string_view placement, Completion<ShowResult> done) = 0;
};

}  // namespace skewer
