/*
 * Gives scene tests a component with fields of several kinds to load, plus a visible trail of what
 * was called on it. Values arrive through DeclareFields, lifecycle calls pass through Log into the
 * shared Events list, and bound calls show up in pings and lastArg.
 */
#pragma once
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/FieldVisitor.h"
#include "core/SceneEvent.h"

// Records its lifecycle calls as "<object>:<Call>" into a shared log.
class Probe : public Component {
  COMPONENT(Probe)
 public:
  static std::vector<std::string>& Events();
  std::string label;  // defaults to the object's name
  int count = 0;
  float speed = 1.0f;
  Handle<GameObject> target;
  Handle<Probe> other;
  std::vector<int> numbers;
  SceneEvent onPing;
  // Raised by both Ping and PingWith; lastArg changes with PingWith alone.
  int pings = 0;
  std::string lastArg;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* what);
};
