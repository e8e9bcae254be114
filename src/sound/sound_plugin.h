// The sound device lives in a plugin of its own, a shared library loaded when the game first
// needs its sound: neither SDL's libraries (the mixer, its MIDI synthesiser, the audio servers'
// clients) nor their memory are part of the program's start. Without the plugin the game runs
// silent, as it does without a sound output.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sound/sound_device.h"

namespace marevold::sound {

inline constexpr const char* kSoundPluginFileName = "marevold-sound.so";
// The plugin's one export: a new device, owned by the caller, or nullptr when the plugin was
// built for another version of `SoundDevice`.
inline constexpr const char* kSoundPluginEntryName = "marevold_new_sound_device";
using SoundPluginEntry = SoundDevice* (*)(int interfaceVersion);
// Raised whenever `SoundDevice` changes, so that a stale plugin is refused, not called.
inline constexpr int kSoundDeviceInterfaceVersion = 1;

// Where the plugin is looked for: beside the program (the build tree, a portable copy), then in
// lib/marevold/plugins of the installation the program belongs to (bin/ or games/ beside lib/).
std::vector<std::filesystem::path> SoundPluginPaths(const std::filesystem::path& programDir);

// The device of the first plugin in the list that loads and makes one; nullptr when none does,
// and then `error` (if given) says why the last one failed. A loaded plugin stays loaded for
// the rest of the run: its code outlives every device it made.
std::unique_ptr<SoundDevice> LoadSoundDevice(const std::vector<std::filesystem::path>& plugins,
                                             std::string* error = nullptr);

// The device of a game without sound: no output, nothing to play.
class SilentSoundDevice final : public SoundDevice {
  public:
    bool HasOutput() const override { return false; }
    void LoadWave(const std::filesystem::path&) override {}
    void StartWave(int) override {}
    void AttachWaves() override {}
    void StartMelody(const std::filesystem::path&) override {}
    void CloseMelody() override {}
};

}  // namespace marevold::sound
