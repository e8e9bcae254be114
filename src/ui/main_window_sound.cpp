// The "&Звук" menu: the sound output opened once per run, the marks of "&Мелодия" and
// "&Эффекты" kept in "mrvd.ini", section "Sound".
#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "sound/sound.h"
#include "sound/sound_plugin.h"
#include "ui/help_files.h"
#include "ui/main_window.h"

namespace marevold::ui {
namespace {

const QString kSoundSection = QStringLiteral("Sound");

}  // namespace

void MainWindow::StartSound() {
    if (sound_) return;
    // The device comes from its plugin, loaded only now, after the first frame; without the
    // plugin the game is silent as it is without an output.
    const std::vector<std::filesystem::path> plugins =
        soundPlugin_.empty() ? sound::SoundPluginPaths(std::filesystem::path(
                                   QCoreApplication::applicationDirPath().toStdString()))
                             : std::vector<std::filesystem::path>{soundPlugin_};
    soundDevice_ = sound::LoadSoundDevice(plugins);
    if (!soundDevice_) soundDevice_ = std::make_unique<sound::SilentSoundDevice>();
    const std::filesystem::path dataDir = game_.DataDir();
    // The waves and the melody are looked up as the help is: a player's own copy in the data
    // folder first, then the files shipped with the program.
    sound_ = std::make_unique<sound::Sound>(*soundDevice_, [dataDir](const std::string& name) {
        const QString found = FindHelpFile(QString::fromStdString(name), dataDir);
        return std::filesystem::path(found.toStdString());
    });
    sound_->LoadWaves();
    // Without an output the whole menu is greyed, its shortcuts with it.
    const bool hasOutput = sound_->HasOutput();
    SoundMenu().setEnabled(hasOutput);
    Action(Command::Music).setEnabled(hasOutput);
    Action(Command::Effects).setEnabled(hasOutput);
}

void MainWindow::ApplySoundSwitches() {
    if (!sound_) return;
    sound_->MusicOn = Action(Command::Music).isChecked();
    sound_->EffectsOn = Action(Command::Effects).isChecked();
    sound_->StartMusic();
}

void MainWindow::PlaySoundWave(int n) {
    if (sound_) sound_->PlayWave(n);
}

void MainWindow::ResetSoundWaves() {
    if (sound_) sound_->ResetSoundEffects();
}

void MainWindow::ToggleMusic() {
    CompleteStartUp();
    sound_->ToggleMusic();
    Action(Command::Music).setChecked(sound_->MusicOn);
    ini_.WriteYesNo(kSoundSection, QStringLiteral("Music"), sound_->MusicOn);
}

void MainWindow::ToggleEffects() {
    CompleteStartUp();
    sound_->ToggleEffects();
    Action(Command::Effects).setChecked(sound_->EffectsOn);
    ini_.WriteYesNo(kSoundSection, QStringLiteral("Effects"), sound_->EffectsOn);
}

}  // namespace marevold::ui
