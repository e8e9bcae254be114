// The game settings in the main window: the mine probability dialog and "&Сохранить
// настройки".
#include <QWindow>

#include "settings/settings_file.h"
#include "ui/log_window.h"
#include "ui/main_window.h"
#include "ui/mine_probability_dialog.h"
#include "ui/toolbar_icons.h"

namespace marevold::ui {

void MainWindow::OpenMineProbabilityDialog() {
    if (!mineDialog_) {
        // A window of its own, as the project dialog: a child would go grey with the main
        // window it disables.
        mineDialog_ = std::make_unique<MineProbabilityDialog>(game_, ini_, nullptr);
        mineDialog_->setWindowIcon(ProgramIcon());
        connect(mineDialog_.get(), &MineProbabilityDialog::Closed, this, [this] {
            setEnabled(true);
            logDock_.SetEnabled(true);
            activateWindow();
        });
        connect(mineDialog_.get(), &MineProbabilityDialog::HelpRequested, this,
                [this] { OpenDialogHelp(QStringLiteral("p31")); });
    }
    setEnabled(false);
    logDock_.SetEnabled(false);
    mineDialog_->winId();
    if (QWindow* handle = mineDialog_->windowHandle()) handle->setTransientParent(windowHandle());
    mineDialog_->Open();
}

void MainWindow::SaveSettings() {
    SaveGameSettings(game_, ChosenColours());
}

}  // namespace marevold::ui
