#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/time.h"

namespace skewer {

class Engine;
class MainQueue;
class World;

struct FrameClock {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  std::int64_t fixedSteps = 0;
  bool inFixedStep = false;

  double FixedNow() const { return static_cast<double>(fixedSteps) * Time::kFixedStep; }
  // How far the frame has come from the last fixed step towards the next.
  float FixedStepFraction() const { return static_cast<float>((now - FixedNow()) / Time::kFixedStep); }
};

// State that lives as long as the engine, such as the physics world or a network client. It is made on first use by
// Engine::Service, with the engine as its constructor's argument if it takes one, and destroyed after the last
// scene, newest first. The hooks are in the order of a frame.
class EngineService {
 public:
  virtual ~EngineService() = default;

  virtual void OnBeginFrame() {}
  virtual void OnChangeScenes() {}
  // During a single load, between the old scenes and the new one.
  virtual void OnScenesCleared() {}
  // After the components' own fixed step.
  virtual void OnFixedStep() {}
  virtual void OnPointerEvents() {}
  virtual void OnBeforeDraw() {}
  virtual void OnEndFrame() {}

  virtual void OnBackground(bool /*inBackground*/) {}
};

// Runs the frames of one game for a host. There is one at a time, and all of it belongs to one thread. Game code
// rarely needs it: the other front headers reach it themselves.
class Engine {
 public:
  static Engine& Current();
  static bool Exists();

  Engine(Host& host, HostSettings settings);
  // Ends the game as quitting does: OnQuit, then OnDisable and OnDestroy.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Throws the FatalError of any step, once the frame is over.
  void RunFrame(float realSeconds);
  void SetBackground(bool inBackground);
  void SetFocus(bool focused);
  bool HasFocus() const { return m_focused; }

  void RequestQuit() { m_quitRequested = true; }
  bool IsQuitRequested() const { return m_quitRequested; }

  void AddFault(const std::string& message);
  // The distinct faults since the last call.
  std::vector<std::string> TakeFaults();
  void Fail(std::string message);

  Host& GetHost() const { return m_host; }
  const HostSettings& Settings() const { return m_settings; }
  // Waits for a server that is still starting, and throws its FatalError if it could not start.
  const std::string& ServerUrl();
  const std::shared_ptr<MainQueue>& Queue() const { return m_queue; }
  World& GetWorld() const { return *m_world; }
  FrameClock& Clock() { return m_clock; }

  template <std::derived_from<EngineService> T>
  T& Service() {
    static const std::size_t slot = NewServiceSlot();
    if (EngineService* made = slot < m_slots.size() ? m_slots[slot] : nullptr) return static_cast<T&>(*made);
    if constexpr (std::constructible_from<T, Engine&>) {
      return static_cast<T&>(AddService(slot, new T(*this)));
    } else {
      return static_cast<T&>(AddService(slot, new T()));
    }
  }
  void ForEachService(void (EngineService::*hook)());

 private:
  static std::size_t NewServiceSlot();
  EngineService& AddService(std::size_t slot, EngineService* service);
  void RunFixedSteps();

  Host& m_host;
  HostSettings m_settings;
  std::shared_ptr<MainQueue> m_queue;
  FrameClock m_clock;
  std::unique_ptr<World> m_world;
  std::vector<std::unique_ptr<EngineService>> m_services;
  std::vector<EngineService*> m_slots;
  std::vector<std::string> m_faults;
  std::optional<std::string> m_fatalError;
  bool m_focused = true;
  bool m_quitRequested = false;
};

}  // namespace skewer
