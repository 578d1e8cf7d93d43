#pragma once

#include <optional>

#include "platform/scene/node.h"

namespace skewer {

// Looks at the world from its node's position. Cameras are drawn lowest `depth` first, all beneath the canvases.
class Camera : public Component {
 public:
  // Half the height it sees, in units. A negative size turns the view upside down.
  float orthographicSize = 7.5f;
  // Its part of the screen, as fractions from the bottom left.
  Rect viewport{{0, 0}, {1, 1}};
  int depth = 0;
  LayerMask layers = kAllLayers;
  // What its viewport is filled with first, if anything. The screen itself starts black.
  std::optional<Color> clearColor;

  // The running camera with the lowest depth.
  static Ref<Camera> Main();

  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // The world positions in the bottom left (min) and top right (max) corners of its viewport.
  Rect View() const;

 private:
  Rect ScreenRect() const;
};

// While it is enabled, the bright parts of what the camera on its node sees bleed into their surroundings.
class CameraGlow : public Component {
 public:
  struct Settings {
    // Above 0 the glow is stretched sideways.
    float anamorphic = 0;
    // How much a pixel's brightness counts beside its strongest channel when it is tested against the thresholds.
    float lumaScale = 0.5f;
    // How much of the glow is laid over parts that are bright already.
    float blooming = 0.5f;
    // Brightness at which a pixel starts to glow, and above which it glows no more strongly.
    float thresholdMin = 0.85f;
    float thresholdMax = 4;
    float scattering = 4;
    float intensity = 1;

    bool operator==(const Settings&) const = default;
  };

  Settings settings;
};

// While it is enabled, what the camera on its node sees is out of focus.
class CameraBlur : public Component {
 public:
  // In layout pixels.
  float radius = 12;
};

}  // namespace skewer
