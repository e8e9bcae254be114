// The small dialogs of the main window: colours, legend, about, the help viewer.
#include <QWindow>

#include "core/field_view.h"
#include "ui/about_dialog.h"
#include "ui/colour_dialog.h"
#include "ui/help_files.h"
#include "ui/help_viewer.h"
#include "ui/legend_dialog.h"
#include "ui/log_window.h"
#include "ui/main_window.h"
#include "ui/project_dialog.h"
#include "ui/square_grid.h"
#include "ui/toolbar_icons.h"
#include "ui/user_confirm_dialog.h"
#include "ui/users_window.h"

namespace marevold::ui {

void MainWindow::CreateSmallDialogs() {
    // The pictures already carry the configured colours (the start-up recolouring); they are
    // the first colours to set as well.
    colourDialog_ = std::make_unique<ColourDialog>(images_, ini_, images_.Applied());
    connect(colourDialog_.get(), &ColourDialog::Applied, this, [this] {
        game_.Settings.Colours = colourDialog_->AppliedColours();
        RepaintPictures();
    });
    connect(colourDialog_.get(), &ColourDialog::HelpRequested, this,
            [this] { OpenDialogHelp(QStringLiteral("p32")); });
    connect(colourDialog_.get(), &ColourDialog::Closed, this, [this] { SecondaryClosed(); });

    legendDialog_ = std::make_unique<LegendDialog>(images_, ini_);
    connect(legendDialog_.get(), &LegendDialog::Closed, this, [this] { SecondaryClosed(); });

    aboutDialog_ = std::make_unique<AboutDialog>(ini_);
    connect(aboutDialog_.get(), &AboutDialog::Closed, this, [this] { SecondaryClosed(); });

    helpWindow_ = std::make_unique<HelpViewer>(images_, ini_);
    connect(helpWindow_.get(), &HelpViewer::Closed, this, [this] { SecondaryClosed(); });
    for (QWidget* window : std::initializer_list<QWidget*>{colourDialog_.get(), legendDialog_.get(),
                                                           aboutDialog_.get(), helpWindow_.get()}) {
        window->setWindowIcon(ProgramIcon());
    }
    helpViewer_ = [this](const QString& file, const QString& topic) {
        OpenSecondary(*helpWindow_);
        try {
            helpWindow_->ShowTextFile(file, HelpCaption(file), topic);
        } catch (...) {
            // A file that cannot be read leaves the windows as they were.
            SecondaryClosed();
            throw;
        }
    };
}

const ColourScheme& MainWindow::ChosenColours() const {
    return colourDialog_ ? colourDialog_->ChosenColours() : images_.Applied();
}

void MainWindow::OpenColours() {
    if (!colourDialog_) return;
    OpenSecondary(*colourDialog_);
    colourDialog_->Open();
}

void MainWindow::OpenLegend() {
    if (!legendDialog_) return;
    OpenSecondary(*legendDialog_);
    legendDialog_->show();
    legendDialog_->raise();
    legendDialog_->activateWindow();
}

void MainWindow::OpenAbout() {
    if (!aboutDialog_) return;
    OpenSecondary(*aboutDialog_);
    aboutDialog_->show();
    aboutDialog_->raise();
    aboutDialog_->activateWindow();
}

void MainWindow::OpenSecondary(QWidget& window) {
    setEnabled(false);
    logDock_.SetEnabled(false);
    // A window of its own standing over the main window, so that it is not disabled with it.
    window.winId();
    if (QWindow* handle = window.windowHandle()) handle->setTransientParent(windowHandle());
}

void MainWindow::SecondaryClosed() {
    for (QWidget* window : std::initializer_list<QWidget*>{
             projectDialog_.get(), colourDialog_.get(), legendDialog_.get(), aboutDialog_.get(),
             helpWindow_.get(), usersWindow_.get(), confirmDialog_.get()}) {
        if (window != nullptr && window->isVisible()) return;
    }
    setEnabled(true);
    logDock_.SetEnabled(true);
    if (isVisible()) activateWindow();
}

// New colours: every picture on screen paints again, the battlefields with force.
void MainWindow::RepaintPictures() {
    if (!Busy()) {
        RunHandler([this] {
            RedrawField(game_, Side::Player, true);
            RedrawField(game_, Side::Computer, true);
        });
    }
    for (Side side : {Side::Player, Side::Computer}) Field(side).update();
    if (legendDialog_) legendDialog_->Repaint();
    if (projectDialog_) projectDialog_->update();
}

}  // namespace marevold::ui
