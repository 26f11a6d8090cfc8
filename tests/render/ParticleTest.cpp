/*
 * Checks particle effects by stepping the engine at 60 frames per second and counting or locating
 * particles. MakeBurst() creates a configured but stopped system, so a test can adjust the
 * settings before Play(). While the object lives, its component holds the particles; when it is
 * destroyed, the render system can take the effect over and run it to its end, which is why the
 * fixture adds one.
 */
#include <gtest/gtest.h>

#include "RenderTestUtil.h"
#include "core/Time.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/RenderSystem.h"

namespace {
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override { rs = te.engine().AddSystem(std::make_unique<RenderSystem>()); }

  // Both ends of the lifetime range are equal, so the particles of a burst die together, and the
  // fixed seed makes runs repeatable.
  ParticleSystem* MakeBurst(int count, float lifetime, const char* name = "Fx") {
    GameObject* go = GameObject::Create(name);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Stop(true);  // played on enable with the defaults; configure, then play
    ParticleSettings& s = ps->settings();
    s.burstCount = count;
    s.lifetime = {lifetime, lifetime};
    s.duration = 0.2f;
    s.seed = 7;
    return ps;
  }

  RenderTestEngine te;
  RenderSystem* rs = nullptr;
};
}  // namespace

TEST_F(ParticleTest, BurstEmitsItsCountAndAllDieAfterTheirLifetime) {
  ParticleSystem* ps = MakeBurst(25, 0.5f);
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 25u);
  te.Frames(29);  // 0.483 s
  EXPECT_EQ(ps->particleCount(), 25u);
  // The 0.2 s duration is long over by now: a system counts as playing while its particles are
  // alive.
  EXPECT_TRUE(ps->isPlaying());
  te.Frames(2);  // past 0.5 s
  EXPECT_EQ(ps->particleCount(), 0u);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, MaxParticlesCapsABurst) {
  ParticleSystem* ps = MakeBurst(50, 1.0f);
  ps->settings().maxParticles = 30;
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 30u);
  // The cap holds for later emission as well: with 30 alive, none of these 10 are added.
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 30u);
}

TEST_F(ParticleTest, LoopingEmitsAtItsRateUntilStopped) {
  // No burst, and a lifetime of 10 s that outlasts the 3 s of this test, so the count shows
  // emission alone.
  ParticleSystem* ps = MakeBurst(0, 10.0f);
  ps->settings().looping = true;
  ps->settings().rateOverTime = 30.0f;
  ps->settings().duration = 1.0f;
  ps->Play();
  te.Frames(120);  // 2 s at 30 per second
  // One particle of slack, since the last one may be only partly due at the moment of counting.
  EXPECT_NEAR(static_cast<float>(ps->particleCount()), 60.0f, 1.0f);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  te.Frames(60);
  EXPECT_NEAR(static_cast<float>(ps->particleCount()), 60.0f, 1.0f);  // no more come, none died yet
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleTest, SimulatesInGameTime) {
  ParticleSystem* ps = MakeBurst(5, 0.5f);
  ps->settings().speed = {1, 1};
  // Direction 0 without spread sends the particles straight along +x, so x alone measures how much
  // time was simulated.
  ps->settings().direction = 0;
  ps->settings().spread = 0;
  ps->Play();
  Time::SetTimeScale(0.0f);
  te.Frames(120);
  EXPECT_EQ(ps->particleCount(), 5u);
  EXPECT_NEAR(ps->simulation()->particles()[0].position.x, 0.0f, 1e-5f);
  Time::SetTimeScale(1.0f);
  te.Frames(12);  // 0.2 s at 1 unit per second
  EXPECT_NEAR(ps->simulation()->particles()[0].position.x, 0.2f, 1e-3f);
}

TEST_F(ParticleTest, GravityAndDirectionFollowTheEmitter) {
  ParticleSystem* ps = MakeBurst(1, 5.0f);
  ParticleSettings& s = ps->settings();
  s.speed = {2, 2};
  s.direction = 0;
  s.spread = 0;
  s.gravity = 10.0f;
  // A mirrored emitter (a hero facing left) throws to the left.
  ps->transform().SetLocalEulerAngles({0, 180, 0});
  // Position and rotation are set before Play(), as the burst is emitted by that call.
  ps->transform().SetPosition({3, 1, 0});
  ps->Play();
  te.Frames(30);  // 0.5 s
  const Particle& p = ps->simulation()->particles()[0];
  // 2 units per second for 0.5 s make 1 unit, and the half turn about y sends it towards -x: 3 - 1
  // = 2.
  EXPECT_NEAR(p.position.x, 3.0f - 1.0f, 0.02f);
  EXPECT_LT(p.position.y, 1.0f - 1.0f);  // fell about g t²/2 = 1.25
  // Starting at y = 1, a fall of 1.25 ends at -0.25, inside the accepted range from -0.4 to 0.
  EXPECT_GT(p.position.y, 1.0f - 1.4f);
}

TEST_F(ParticleTest, SameSeedRepeatsExactly) {
  ParticleSystem* a = MakeBurst(10, 2.0f, "A");
  ParticleSystem* b = MakeBurst(10, 2.0f, "B");
  a->Play();
  b->Play();
  // Both systems advance by the same frames, so equal seeds must give equal positions, compared
  // without tolerance.
  te.Frames(20);
  ASSERT_EQ(a->particleCount(), b->particleCount());
  for (size_t i = 0; i < a->particleCount(); ++i) {
    EXPECT_EQ(a->simulation()->particles()[i].position, b->simulation()->particles()[i].position);
  }
  // And a different seed gives a different spray.
  ParticleSystem* c = MakeBurst(10, 2.0f, "C");
  // Only the seed differs from the other two systems.
  c->settings().seed = 8;
  c->Play();
  a->Play();
  EXPECT_NE(a->simulation()->particles()[0].velocity, c->simulation()->particles()[0].velocity);
}

TEST_F(ParticleTest, EffectOfADestroyedObjectKeepsPlayingUntilItsParticlesDie) {
  ParticleSystem* ps = MakeBurst(12, 1.0f);
  ps->Play();
  te.Frames(15);
  GameObject::Destroy(&ps->gameObject());
  // The destruction takes effect in this frame, and the render system takes over the live
  // particles.
  te.Frame();
  EXPECT_EQ(GameObject::Find("Fx"), nullptr);
  EXPECT_EQ(rs->detachedEffectCount(), 1u);
  EXPECT_EQ(rs->detachedParticleCount(), 12u);
  te.Frames(40);  // 56 frames in all: still alive
  EXPECT_EQ(rs->detachedParticleCount(), 12u);
  // 66 frames are 1.1 s since Play(). The particles' age carries over: had it started again at the
  // hand-over, they would be only 0.83 s old and still there.
  te.Frames(10);
  EXPECT_EQ(rs->detachedEffectCount(), 0u);
}

TEST_F(ParticleTest, WithoutKeepPlayingTheParticlesGoWithTheObject) {
  ParticleSystem* ps = MakeBurst(12, 1.0f);
  ps->settings().keepPlayingWhenDetached = false;
  ps->Play();
  GameObject::Destroy(&ps->gameObject());
  te.Frame();
  EXPECT_EQ(rs->detachedEffectCount(), 0u);
}

TEST_F(ParticleTest, EffectMovedToTheRootPlaysOn) {
  GameObject* hero = GameObject::Create("Hero");
  ParticleSystem* ps = MakeBurst(8, 1.0f);
  ps->gameObject().SetParent(hero);
  ps->Play();
  te.Frames(5);
  // At the root the effect is no longer part of the hero, so destroying the hero next must not
  // touch it.
  ps->gameObject().SetParent(nullptr);
  GameObject::Destroy(hero);
  te.Frames(5);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 8u);
}

TEST_F(ParticleTest, DetachedParticlesAreDrawn) {
  auto* headless = new HeadlessRenderer(100, 100);
  // The renderer now belongs to the render system; headless is kept only for reading pixels.
  rs->SetRenderer(std::unique_ptr<Renderer>(headless));
  GameObject* cam = GameObject::Create("Cam");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->SetBackgroundColor(Color::black());
  ParticleSystem* ps = MakeBurst(1, 2.0f);
  ParticleSettings& s = ps->settings();
  s.speed = {0, 0};
  // A square of 2 units at the origin, where the camera looks, covers the middle pixel, and
  // without speed it stays there.
  s.startSize = {2, 2};
  s.sizeOverLife = {1};
  s.colorOverLife = {Color{1, 0, 0, 1}};
  s.shape = ParticleShape::Square;
  ps->Play();
  // Destroyed right after Play(), so that by the second frame the particle being drawn is one the
  // render system holds.
  GameObject::Destroy(&ps->gameObject());
  te.Frames(2);
  Image img;
  ASSERT_TRUE(headless->ReadPixels(img));
  EXPECT_TRUE(Near(img.At(50, 50), 255, 0, 0)) << Describe(img.At(50, 50));
  // A scene change drops them.
  te.engine().NotifySceneChanged();
  EXPECT_EQ(rs->detachedEffectCount(), 0u);
}

TEST_F(ParticleTest, ParticleSystemFromSceneData) {
  ASSERT_TRUE(te.Load(R"({"objects": [{"name": "Sparks", "components": [
    {"type": "ParticleSystem", "burstCount": 9, "lifetime": [0.3, 0.3], "particleShape": "Spark",
     "colorOverLife": ["#FFD23F", "#FF8C4200"], "sizeOverLife": [1, 0.5, 0], "seed": 3}]}]})"));
  auto* ps = GameObject::Find("Sparks")->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  // The count of nine shows that the scene's settings are in place before enabling starts the
  // burst.
  EXPECT_EQ(ps->particleCount(), 9u);  // plays on enable
  EXPECT_EQ(ps->settings().shape, ParticleShape::Spark);
  EXPECT_EQ(ps->settings().sizeOverLife.size(), 3u);
  // 20 frames are 0.33 s, just past the 0.3 s lifetime.
  te.Frames(20);
  EXPECT_EQ(ps->particleCount(), 0u);
}
