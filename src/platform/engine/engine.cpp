/*
 * Runs each frame as a fixed sequence of service hooks, queued completions, fixed steps, component
 * steps and routines, then presents it. The engine owns the clock, the world and the services that
 * these share, and the rest of the program finds it through one global pointer. Reported
 * exceptions end up here as faults, or as the fatal error that RunFrame throws.
 */
#include "platform/engine.h"

#include "base/log.h"
#include "base/main_queue.h"
#include "platform/scene/world.h"

namespace skewer {
namespace {

// Nobody takes the faults of a player's game, so they must not pile up.
constexpr std::size_t kMostFaultsKept = 100;

Engine* g_current = nullptr;

}  // namespace

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("No engine is running");
  return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

Engine::Engine(Host& host, HostSettings settings)
    : m_host(host),
      m_settings(std::move(settings)),
      m_queue(std::make_shared<MainQueue>()),
      m_world(std::make_unique<World>()) {
  if (g_current) throw std::logic_error("An engine is running already");
  g_current = this;
}

Engine::~Engine() {
  m_world->Tell([](Component& component) { component.OnQuit(); });
  m_world->RemoveEverything();
  while (!m_services.empty()) {
    const auto newest = std::move(m_services.back());
    m_services.pop_back();
    // The slot is cleared before the service dies at the end of this pass, so a destructor that
    // asks for a service cannot be handed a dangling pointer.
    std::ranges::replace(m_slots, newest.get(), nullptr);
  }
  // Cleared after the loop, because components and services may still call Current while they are
  // being removed.
  g_current = nullptr;
}

void Engine::RunFrame(float realSeconds) {
  ++m_clock.frame;
  m_clock.realDelta = realSeconds;
  m_clock.delta = realSeconds * m_clock.scale;
  m_clock.realNow += m_clock.realDelta;
  m_clock.now += m_clock.delta;

  ForEachService(&EngineService::OnBeginFrame);
  // The size is read once, so completions that queue more of them cannot keep this loop going.
  for (std::size_t left = m_queue->Size(); left > 0; --left) Guard("A completion", [this] { m_queue->RunOne(); });
  ForEachService(&EngineService::OnChangeScenes);
  m_world->StartNewComponents();

  RunFixedSteps();
  ForEachService(&EngineService::OnPointerEvents);
  m_world->Step(&Component::OnFrame);
  m_world->Routines().Run(RoutinePhase::Frame);
  m_world->Step(&Component::OnAnimate);
  m_world->Step(&Component::OnLateFrame);
  m_world->StartNewComponents();
  ForEachService(&EngineService::OnBeforeDraw);

  // Thrown before Present, so a frame that failed is not shown. A failure in the work after
  // Present comes out here in the next frame.
  if (m_fatalError) throw FatalError(*m_fatalError);
  m_host.Present();

  m_world->Routines().Run(RoutinePhase::EndOfFrame);
  ForEachService(&EngineService::OnEndFrame);
  m_world->RemoveDoomed();
}

const std::string& Engine::ServerUrl() {
  if (m_settings.serverUrl.empty() && m_settings.awaitServerUrl) m_settings.serverUrl = m_settings.awaitServerUrl();
  return m_settings.serverUrl;
}

void Engine::RunFixedSteps() {
  // Fixed time is a count times the step, so rounding errors do not add up. If the step were 0.02
  // and now 0.05, two steps would run and 0.01 would be left for later frames.
  while (m_clock.FixedNow() + Time::kFixedStep <= m_clock.now) {
    m_world->StartNewComponents();
    ++m_clock.fixedSteps;
    m_clock.inFixedStep = true;
    m_world->Step(&Component::OnFixedStep);
    ForEachService(&EngineService::OnFixedStep);
    m_world->Routines().Run(RoutinePhase::FixedStep);
    m_clock.inFixedStep = false;
  }
}

void Engine::SetBackground(bool inBackground) {
  m_world->Tell([&](Component& component) { component.OnBackground(inBackground); });
  for (const auto& service : m_services) service->OnBackground(inBackground);
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(m_focused, focused) == focused) return;
  m_world->Tell([&](Component& component) { component.OnFocus(focused); });
}

void Engine::AddFault(const std::string& message) {
  // A fault that is already kept is not logged again. Once the list is full, a new one is logged
  // each time it occurs.
  if (std::ranges::count(m_faults, message) > 0) return;
  log::Error("{}", message);
  if (m_faults.size() < kMostFaultsKept) m_faults.push_back(message);
}

std::vector<std::string> Engine::TakeFaults() { return std::exchange(m_faults, {}); }

void Engine::Fail(std::string message) {
  // The first failure wins, since later ones are often its consequences.
  if (!m_fatalError) m_fatalError = std::move(message);
}

void Engine::ForEachService(void (EngineService::*hook)()) {
  // By index, because a hook may make another service.
  for (std::size_t i = 0; i < m_services.size(); ++i) {
    try {
      (*m_services[i].*hook)();
    } catch (const std::exception& error) {
      ReportException("The platform", error);
    }
  }
}

std::size_t Engine::NewServiceSlot() {
  // Numbered per type for the whole process, not per engine. A second engine may therefore fill
  // slot 3 while slots 0 to 2 are still null.
  static std::size_t next = 0;
  return next++;
}

EngineService& Engine::AddService(std::size_t slot, EngineService* service) {
  // The service is already constructed here. One whose constructor asked for another therefore
  // comes after it in the list, and is destroyed before it.
  m_services.emplace_back(service);
  m_slots.resize(std::max(m_slots.size(), slot + 1));
  return *(m_slots[slot] = service);
}

}  // namespace skewer
