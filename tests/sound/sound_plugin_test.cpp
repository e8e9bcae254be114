// The sound device comes from a plugin loaded at run time: found beside the program or in its
// installation, refused when it is missing, not a library, not a sound plugin or made for
// another version, and then the game stays silent.
#include "sound/sound_plugin.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace marevold::sound {
namespace {

using Paths = std::vector<std::filesystem::path>;

const std::filesystem::path kPlugin = MAREVOLD_SOUND_PLUGIN;
const std::filesystem::path kMissing = "/nonexistent/marevold-sound.so";

std::filesystem::path SourceDir() {
    const char* dir = std::getenv("MAREVOLD_SOURCE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path(".");
}

// A shared library that is no sound plugin: the C++ library this test runs on.
std::filesystem::path SomeOtherLibrary() {
    Dl_info info{};
    const auto status = static_cast<std::filesystem::file_status (*)(
        const std::filesystem::path&, std::error_code&) noexcept>(&std::filesystem::status);
    if (dladdr(reinterpret_cast<void*>(status), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return info.dli_fname;
}

TEST(SoundPluginTest, IsLookedForBesideTheProgramThenInItsInstallation) {
    EXPECT_EQ(SoundPluginPaths("/opt/marevold/bin"),
              (Paths{"/opt/marevold/bin/marevold-sound.so",
                     "/opt/marevold/lib/marevold/plugins/marevold-sound.so"}));
    EXPECT_EQ(
        SoundPluginPaths("/usr/games"),
        (Paths{"/usr/games/marevold-sound.so", "/usr/lib/marevold/plugins/marevold-sound.so"}));
}

TEST(SoundPluginTest, TheFirstPluginThatLoadsMakesTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const Paths& plugins : {Paths{kPlugin}, Paths{kMissing, kPlugin}}) {
        SCOPED_TRACE(plugins.front().string());
        std::string error;
        const std::unique_ptr<SoundDevice> device = LoadSoundDevice(plugins, &error);
        ASSERT_NE(device, nullptr) << error;
        // The SDL device on SDL's dummy output; the silent device has none.
        EXPECT_TRUE(device->HasOutput());
    }
}

TEST(SoundPluginTest, WithoutAUsablePluginThereIsNoDeviceAndTheReason) {
    const std::filesystem::path library = SomeOtherLibrary();
    ASSERT_FALSE(library.empty());
    struct Case {
        const char* What;
        Paths Plugins;
        std::string Reason;
    };
    const Case cases[] = {
        {"no plugin at all", {}, "no sound plugin"},
        {"a missing file", {kMissing}, "no such file"},
        {"a file that is no library", {SourceDir() / "assets" / "mrvd_00.wav"}, "mrvd_00.wav"},
        {"a library without the entry", {library}, "not a sound plugin"},
        {"a missing file, then a library without the entry",
         {kMissing, library},
         "not a sound plugin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::string error;
        EXPECT_EQ(LoadSoundDevice(c.Plugins, &error), nullptr);
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
        // The reason is optional.
        EXPECT_EQ(LoadSoundDevice(c.Plugins), nullptr);
    }
}

TEST(SoundPluginTest, APluginForAnotherVersionMakesNoDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    void* library = dlopen(kPlugin.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto entry = reinterpret_cast<SoundPluginEntry>(dlsym(library, kSoundPluginEntryName));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(kSoundDeviceInterfaceVersion + 1), nullptr);
    EXPECT_EQ(entry(kSoundDeviceInterfaceVersion - 1), nullptr);
    delete entry(kSoundDeviceInterfaceVersion);
}

}  // namespace
}  // namespace marevold::sound
