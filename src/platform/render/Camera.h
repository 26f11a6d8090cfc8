#pragma once
#include <vector>

#include "core/Color.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Vector2.h"
#include "core/Vector3.h"
#include "core/Rect.h"
#include "render/View.h"

// An orthographic 2D camera: it shows the world around its object's x and y (plus the shake
// offset a camera controller sets), `orthographicSize` world units above and below the
// centre; the width follows the output's aspect. Its rotation is not applied.
//
// Screen points are output pixels with the origin at the top-left corner and y down, the
// same as Input's touch and mouse positions, so Camera::main()->ScreenToWorldPoint(touch)
// needs no conversion. Viewport points are screen points divided by the output size (0..1,
// also from the top-left). World y is up.
//
// Scene fields: "orthographicSize", "backgroundColor", "depth" (cameras draw in ascending
// depth), "cullingMask" (bits of object layers drawn; -1 all), "clearBackground".
class Camera : public Component {
  COMPONENT(Camera)

 public:
  ~Camera() override;
  // The first enabled camera tagged "MainCamera", else the first enabled camera; may be null.
  static Camera* main();
  // Enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& allCameras() { return _cameras; }

  float orthographicSize() const { return _orthographicSize; }
  // Clamped to at least 0.01 world units.
  void SetOrthographicSize(float size);
  Color backgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color c) { _backgroundColor = c; }
  int depth() const { return _depth; }
  void SetDepth(int d) { _depth = d; }
  int cullingMask() const { return _cullingMask; }
  void SetCullingMask(int mask) { _cullingMask = mask; }
  bool clearBackground() const { return _clearBackground; }
  void SetClearBackground(bool on) { _clearBackground = on; }

  // The output size in pixels every camera draws into; the render system sets it each
  // frame (1280×720 until a renderer exists).
  static Vector2 screenSize() { return _screenSize; }
  static void SetScreenSize(Vector2 pixels);
  int pixelWidth() const { return static_cast<int>(_screenSize.x); }
  int pixelHeight() const { return static_cast<int>(_screenSize.y); }
  float aspect() const { return _screenSize.x / _screenSize.y; }

  // An offset of the shown centre in world units (screen shake), not part of the transform.
  Vector2 shakeOffset() const { return _shakeOffset; }
  void SetShakeOffset(Vector2 offset) { _shakeOffset = offset; }
  // The world point shown at the centre of the output.
  Vector2 viewCenter() const;
  View view() const;
  // The part of the world shown.
  Rect visibleWorld() const;

  // z of a screen point is the distance in front of the camera (world z − camera z).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The world point under a screen point; its z is the camera's z + screen.z.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector2 WorldToViewportPoint(Vector2 world) const;
  Vector2 ViewportToWorldPoint(Vector2 viewport) const;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unregister();

  float _orthographicSize = 5.0f;
  Color _backgroundColor = Color::FromRGBA(0x8FD3F2FF);
  int _depth = 0;
  int _cullingMask = -1;
  bool _clearBackground = true;
  Vector2 _shakeOffset{};
  bool _registered = false;
  static inline std::vector<Camera*> _cameras;
  static inline Vector2 _screenSize{1280.0f, 720.0f};
};
