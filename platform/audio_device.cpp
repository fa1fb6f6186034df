// The OpenAL device and context, the 32 sources and the four music buffers.
#include "VorlSys.h"

#include <AL/al.h>
#include <AL/alc.h>

ALCdevice* ALdev = nullptr;
ALCcontext* ALctx = nullptr;
unsigned int ALsource[kAudioSources];
unsigned int MusicBuffer[kMusicBuffers];
unsigned int ALbuffer[kSoundSlots];
int32_t ALbufferActive[kSoundSlots];
int32_t ALChannel = 0;
int32_t ALsourcebuffer[kAudioSources];

// True once the context is current and the sources exist; every audio call
// checks it, so a machine without a sound device runs silent.
static bool AudioUp = false;

bool AudioReady() { return AudioUp; }

void VorlSys::OpenAudio() {
    // No source has been given a slot yet (not slot 0).
    for (int32_t& s : ALsourcebuffer) s = -1;
    ALdev = alcOpenDevice(nullptr);
    if (!ALdev) {
        Debuglog("Audio Device Error");
        return;
    }
    ALctx = alcCreateContext(ALdev, nullptr);
    if (!ALctx || !alcMakeContextCurrent(ALctx)) {
        Debuglog("Audio Context Issue");
        if (ALctx) alcDestroyContext(ALctx);
        ALctx = nullptr;
        alcCloseDevice(ALdev);
        ALdev = nullptr;
        return;
    }
    Debuglog("OpenAL Audio Engaged!");
    alGetError();
    alGenSources(kAudioSources, ALsource);
    alGenBuffers(kMusicBuffers, MusicBuffer);
    if (alGetError() != AL_NO_ERROR) Debuglog("Error with Audio Buffers");
    const ALfloat orientation[6] = {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f};
    alListener3f(AL_POSITION, 0.0f, 0.0f, 1.0f);
    alListener3f(AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alListenerfv(AL_ORIENTATION, orientation);
    AudioUp = true;
}

void VorlSys::CloseAudio() {
    Debuglog("Closing OpenAL Audio");
    // The music's file and decoder are released even without a device.
    StopMusicSys();
    if (!AudioUp) return;
    for (int i = 0; i < kAudioSources; i++) alSourceStop(ALsource[i]);
    alDeleteSources(kAudioSources, ALsource);
    for (int slot = 0; slot < kSoundSlots; slot++) {
        if (ALbufferActive[slot]) {
            alDeleteBuffers(1, &ALbuffer[slot]);
            ALbufferActive[slot] = 0;
        }
    }
    alDeleteBuffers(kMusicBuffers, MusicBuffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(ALctx);
    alcCloseDevice(ALdev);
    ALctx = nullptr;
    ALdev = nullptr;
    AudioUp = false;
}
