#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

// Covers the game with the no-connection panel while the device has no internet access,
// unless the remote value "offline_play_on_off" turns the check off. The panel's button opens
// the device's network settings. Reachability: Device::InternetReachable (forced off by
// --offline).
//
// Scene fields: "_panelError" (the panel object; absent: nothing shows). Scene operation:
// "OnClickOpenWifi".
class AutoDetectConnection : public Component {
  COMPONENT(AutoDetectConnection)
 public:
  void OnClickOpenWifi();
  bool checkNetwork() const { return _checkNetwork; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnUpdateConfig();

  Handle<GameObject> _panelError;
  bool _checkNetwork = true;
};
