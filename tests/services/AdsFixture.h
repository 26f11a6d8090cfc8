#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "core/DateTime.h"
#include "core/GameObject.h"
#include "core/LocalClock.h"
#include "core/Time.h"
#include "sdk/AdNetwork.h"
#include "sdk/ScriptedAdNetwork.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "services/Attribution.h"
#include "services/RecordingAnalytics.h"
#include "services/RecordingAttribution.h"
#include "services/RemoteCtrl.h"
#include "services/ServicesSettings.h"
#include "store/PlayerPrefs.h"

// One ads manager on a scene of its own, over a scripted network, with recorded analytics and
// attribution, a fresh in-memory store and a simulated clock. Frames of 1/60 s.
class AdsFixture : public ::testing::Test {
 protected:
  AdsFixture() : _analyticsScope(&analytics), _attributionScope(&attribution) {
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::ResetMemory();
    RemoteCtrl::Reset();
    ServicesSettings::Set({});
    LocalClock::UseSimulated(*DateTime::Parse("2026-01-05T10:00:00"));
    Time::SetTimeScale(1.0f);
    AdNetwork::SetCurrent(&network);
  }
  ~AdsFixture() override {
    AdNetwork::SetCurrent(nullptr);
    Time::SetTimeScale(1.0f);
  }

  // Creates the manager; runs no frame.
  AdsManager& Boot() {
    EXPECT_TRUE(engine.Load(R"({"objects":[{"name":"Ads","components":[{"type":"AdsManager"}]}]})"));
    EXPECT_NE(AdsManager::Instance(), nullptr);
    return *AdsManager::Instance();
  }
  AdsManager& ads() { return *AdsManager::Instance(); }
  // Destroys the manager (it survives scene loads), so a case can boot another one.
  void Shutdown() {
    if (AdsManager* m = AdsManager::Instance()) GameObject::Destroy(&m->gameObject());
    engine.Frame();
  }
  void Seconds(double s) { engine.Frames(static_cast<int>(s * 60.0 + 0.5)); }

  // The attribution events sent since the last call, and forgets them.
  std::vector<std::string> TakeAttribution() {
    auto events = attribution.events();
    attribution.Clear();
    return events;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : analytics.events()) names.push_back(e.name);
    return names;
  }
  int Count(const std::string& event) const { return static_cast<int>(analytics.EventsNamed(event).size()); }

  RecordingAnalytics analytics;
  RecordingAttribution attribution;
  ScriptedAdNetwork network;
  TestEngine engine;

 private:
  Analytics::Scoped _analyticsScope;
  Attribution::Scoped _attributionScope;
};
