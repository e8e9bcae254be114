// The entry point of the sound plugin (marevold-sound.so): the SDL device, made on request.
#include "sound/sdl_sound_device.h"
#include "sound/sound_plugin.h"

extern "C" __attribute__((visibility("default"))) marevold::sound::SoundDevice*
marevold_new_sound_device(int interfaceVersion) {
    if (interfaceVersion != marevold::sound::kSoundDeviceInterfaceVersion) return nullptr;
    return new marevold::sound::SdlSoundDevice();
}
