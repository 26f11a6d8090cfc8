#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "core/Color.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/SceneEvent.h"
#include "render/Painter.h"
#include "core/Rect.h"
#include "ui/TextDrawer.h"
#include "ui/UIEventSystem.h"

class Canvas;
class UIRect;

// A behaviour with operations for bindings and animation events, and fields to animate.
class UiProbe : public Component {
  COMPONENT(UiProbe)
 public:
  int clicks = 0;
  int events = 0;
  std::vector<std::string> args;
  float level = 0.0f;
  Color tint = Color::white();
  bool flag = false;
  void DeclareFields(FieldVisitor& v) override;
};

// Remembers what was drawn.
class RecordingPainter final : public Painter {
 public:
  struct Shape {
    std::vector<Vector2> points;
    Color color;
  };
  std::vector<Shape> polygons;
  std::vector<Shape> strokes;
  int circles = 0;
  void FillPolygon(std::span<const Vector2> points, Color color) override {
    polygons.push_back({{points.begin(), points.end()}, color});
  }
  void StrokePolyline(std::span<const Vector2> points, float, Color color, bool) override {
    strokes.push_back({{points.begin(), points.end()}, color});
  }
  void FillCircle(Vector2, float, Color) override { ++circles; }
  void FillTriangles(std::span<const Vector2> points, std::span<const Color> colors) override {
    for (size_t i = 0; i + 2 < points.size(); i += 3) {
      polygons.push_back({{points[i], points[i + 1], points[i + 2]}, colors.empty() ? Color::white() : colors[0]});
    }
  }
  float TotalArea() const;
};

// Characters are half the font size wide; lines are 1.2 font sizes tall.
class FakeTextDrawer final : public TextDrawer {
 public:
  struct Call {
    std::string text;
    Vector2 at;
    float size = 0.0f;
    Color color;
  };
  std::vector<Call> calls;
  Vector2 Measure(std::string_view text, float size, bool) override {
    return {static_cast<float>(text.size()) * size * 0.5f, size * 1.2f};
  }
  void Draw(Painter&, std::string_view text, Vector2 at, float size, bool, Color color) override {
    calls.push_back({std::string(text), at, size, color});
  }
};

// An engine with the UI and animator systems, a 1920×1080 screen and pointers fed by hand.
class UiWorld {
 public:
  UiWorld();
  ~UiWorld();
  TestEngine& test() { return *_test; }
  UIEventSystem& ui() { return *_ui; }
  void Frame() { _test->Frame(); }
  void Frames(int n) { _test->Frames(n); }

  // Pointer changes, dispatched at once.
  void Down(int id, Vector2 px) { _ui->ProcessPointer({id, UIPointerPhase::Down, px}); }
  void Move(int id, Vector2 px) { _ui->ProcessPointer({id, UIPointerPhase::Move, px}); }
  void Up(int id, Vector2 px) { _ui->ProcessPointer({id, UIPointerPhase::Up, px}); }
  void Tap(Vector2 px) {
    Down(0, px);
    Up(0, px);
  }

  GameObject* MakeCanvas(const std::string& name, int sortOrder = 0);
  // An element with a UIRect and a UIImage under `parent`.
  GameObject* MakeBox(GameObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                      Vector2 position, Vector2 size);
  GameObject* MakeBox(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    return MakeBox(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  }
  // A box with a Button.
  GameObject* MakeButton(GameObject* parent, const std::string& name, Vector2 position, Vector2 size);

 private:
  std::unique_ptr<TestEngine> _test;
  UIEventSystem* _ui = nullptr;
};

// The element's rect on screen in pixels (origin top-left, y down), bounding its corners.
Rect ScreenRect(const GameObject& obj);
// The centre of an element on screen.
Vector2 ScreenCenter(const GameObject& obj);
