/*
 * Finds and loads the sound plugin. SoundPluginPaths lists the candidate library files.
 * LoadSoundDevice tries each one in turn, returns the first device a plugin makes, and records why
 * the last attempt failed.
 */
#include "sound/sound_plugin.h"

#include <dlfcn.h>

#include <system_error>

namespace marevold::sound {

std::vector<std::filesystem::path> SoundPluginPaths(const std::filesystem::path& programDir) {
    // For a programDir of prefix/bin this gives prefix/bin/marevold-sound.so first, then
    // prefix/lib/marevold/plugins/marevold-sound.so.
    return {programDir / kSoundPluginFileName,
            programDir.parent_path() / "lib" / "marevold" / "plugins" / kSoundPluginFileName};
}

std::unique_ptr<SoundDevice> LoadSoundDevice(const std::vector<std::filesystem::path>& plugins,
                                             std::string* error) {
    const auto fail = [error](std::string why) {
        if (error != nullptr) *error = std::move(why);
    };
    // Set first, so that an empty list still leaves a reason.
    fail("no sound plugin to load");
    for (const std::filesystem::path& plugin : plugins) {
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(plugin, ignored)) {
            fail(plugin.string() + ": no such file");
            continue;
        }
        // Never closed: the devices it makes run its code until they are gone, and SDL's audio
        // thread with them.
        void* library = dlopen(plugin.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            // The loader's own message is preferred; when it has none, the message names the file.
            fail(why != nullptr ? why : plugin.string() + ": cannot be loaded");
            continue;
        }
        const auto entry =
            reinterpret_cast<SoundPluginEntry>(dlsym(library, kSoundPluginEntryName));
        if (entry == nullptr) {
            fail(plugin.string() + ": not a sound plugin");
            continue;
        }
        // The entry returns nullptr for a version it does not accept, so a device is owned and
        // returned only when one was actually made.
        std::unique_ptr<SoundDevice> device(entry(kSoundDeviceInterfaceVersion));
        if (!device) {
            fail(plugin.string() + ": made for another version of the game");
            continue;
        }
        return device;
    }
    return nullptr;
}

}  // namespace marevold::sound
