/*
 * Compares the wanted state of the error panel with its actual state every frame, while a remote
 * configuration callback can switch the connection check on or off.
 */
#include "services/AutoDetectConnection.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "device/Device.h"
#include "services/RemoteCtrl.h"

REGISTER_COMPONENT(AutoDetectConnection);

void AutoDetectConnection::DeclareFields(FieldVisitor& v) {
  v.Field("_panelError", _panelError);
  v.Method("OnClickOpenWifi", [this] { OnClickOpenWifi(); });
}

void AutoDetectConnection::Start() {
  // The callback holds a handle and tests it, because the event list can outlive this component.
  Handle<AutoDetectConnection> self(this);
  RemoteCtrl::EvtUpdateConfig().push_back([self] {
    if (self) self->OnUpdateConfig();
  });
}

void AutoDetectConnection::Update() {
  if (!_panelError) return;
  const bool show = _checkNetwork && !Device::InternetReachable();
  if (_panelError->activeSelf() != show) _panelError->SetActive(show);
}

void AutoDetectConnection::OnUpdateConfig() {
  // A missing remote value leaves the flag as it was, initially true.
  if (auto v = RemoteCtrl::GetBool("offline_play_on_off")) _checkNetwork = *v;
}

// The phone's Wi-Fi settings plug-in has a desktop counterpart: the desktop's network settings.
void AutoDetectConnection::OnClickOpenWifi() { Device::OpenNetworkSettings(); }
