/*
 * Forwards an engine system's construction, destruction and pause calls to Audio.
 */
#include "audio/AudioSystem.h"

#include "audio/Audio.h"

AudioSystem::AudioSystem(bool headless) { Audio::Open(headless); }

AudioSystem::~AudioSystem() { Audio::Close(); }

void AudioSystem::ApplicationPause(bool paused) { Audio::Pause(paused); }
