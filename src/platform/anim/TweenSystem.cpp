/*
 * Ticks the shared tween manager each frame and silently kills its tweens on destruction.
 */
#include "anim/TweenSystem.h"

#include "anim/TweenManager.h"
#include "core/Time.h"

TweenSystem::~TweenSystem() { TweenManager::Instance().KillAll(false); }

void TweenSystem::AfterUpdate() { TweenManager::Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime()); }
