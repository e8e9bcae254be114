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

// Made on the first call after CreateSecondaryWindows and kept from then on; before that it
// returns null and OpenColours does nothing. Applying copies the dialog's applied colours into the
// game settings, then repaints every picture.
ColourDialog* MainWindow::ColourWindow() {
    if (colourDialog_ || !secondaryWindows_) return colourDialog_.get();
    // The pictures carry the colours in force; they are the first colours to set as well.
    colourDialog_ = std::make_unique<ColourDialog>(images_, ini_, images_.Applied());
    colourDialog_->setWindowIcon(ProgramIcon());
    connect(colourDialog_.get(), &ColourDialog::Applied, this, [this] {
        game_.Settings.Colours = colourDialog_->AppliedColours();
        RepaintPictures();
    });
    connect(colourDialog_.get(), &ColourDialog::HelpRequested, this,
            [this] { OpenDialogHelp(QStringLiteral("p32")); });
    connect(colourDialog_.get(), &ColourDialog::Closed, this, [this] { SecondaryClosed(); });
    return colourDialog_.get();
}

LegendDialog* MainWindow::LegendWindow() {
    if (legendDialog_ || !secondaryWindows_) return legendDialog_.get();
    legendDialog_ = std::make_unique<LegendDialog>(images_, ini_);
    legendDialog_->setWindowIcon(ProgramIcon());
    connect(legendDialog_.get(), &LegendDialog::Closed, this, [this] { SecondaryClosed(); });
    return legendDialog_.get();
}

AboutDialog* MainWindow::AboutWindow() {
    if (aboutDialog_ || !secondaryWindows_) return aboutDialog_.get();
    aboutDialog_ = std::make_unique<AboutDialog>(ini_);
    aboutDialog_->setWindowIcon(ProgramIcon());
    connect(aboutDialog_.get(), &AboutDialog::Closed, this, [this] { SecondaryClosed(); });
    return aboutDialog_.get();
}

// The same lazy making as the colour dialog: null before CreateSecondaryWindows, then one instance
// whose closing is reported to SecondaryClosed.
HelpViewer* MainWindow::HelpWindow() {
    if (helpWindow_ || !secondaryWindows_) return helpWindow_.get();
    helpWindow_ = std::make_unique<HelpViewer>(images_, ini_);
    helpWindow_->setWindowIcon(ProgramIcon());
    connect(helpWindow_.get(), &HelpViewer::Closed, this, [this] { SecondaryClosed(); });
    return helpWindow_.get();
}

// The main window is disabled before the file is read; if reading throws, SecondaryClosed
// re-enables it unless another secondary window is still visible, and the error goes on to the
// caller.
void MainWindow::ShowHelp(const QString& file, const QString& topic) {
    HelpViewer& viewer = *HelpWindow();
    OpenSecondary(viewer);
    try {
        viewer.ShowTextFile(file, HelpCaption(file), topic);
    } catch (...) {
        // A file that cannot be read leaves the windows as they were.
        SecondaryClosed();
        throw;
    }
}

const ColourScheme& MainWindow::ChosenColours() const {
    // Until the colour dialog has been made, the chosen colours are simply the ones the pictures
    // carry.
    return colourDialog_ ? colourDialog_->ChosenColours() : images_.Applied();
}

void MainWindow::OpenColours() {
    ColourDialog* dialog = ColourWindow();
    if (dialog == nullptr) return;
    OpenSecondary(*dialog);
    dialog->Open();
}

void MainWindow::OpenLegend() {
    LegendDialog* dialog = LegendWindow();
    if (dialog == nullptr) return;
    OpenSecondary(*dialog);
    // Show, raise and activate together also bring an already open legend to the front.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::OpenAbout() {
    AboutDialog* dialog = AboutWindow();
    if (dialog == nullptr) return;
    OpenSecondary(*dialog);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::OpenSecondary(QWidget& window) {
    // The main window and the game log are disabled together, so neither takes clicks while the
    // secondary window is open.
    setEnabled(false);
    logDock_.SetEnabled(false);
    // A window of its own standing over the main window, so that it is not disabled with it.
    window.winId();
    // The winId call above creates the native window, so a handle exists here; the transient
    // parent keeps the dialog above the main window.
    if (QWindow* handle = window.windowHandle()) handle->setTransientParent(windowHandle());
}

void MainWindow::SecondaryClosed() {
    // Nothing comes back while any of these seven windows is still visible: closing the legend
    // while the help is open leaves the main window disabled until the help closes too.
    for (QWidget* window : std::initializer_list<QWidget*>{
             projectDialog_.get(), colourDialog_.get(), legendDialog_.get(), aboutDialog_.get(),
             helpWindow_.get(), usersWindow_.get(), confirmDialog_.get()}) {
        if (window != nullptr && window->isVisible()) return;
    }
    setEnabled(true);
    logDock_.SetEnabled(true);
    // A hidden main window is not brought forward.
    if (isVisible()) activateWindow();
}

// New colours: every picture on screen paints again, the battlefields with force.
void MainWindow::RepaintPictures() {
    // The forced redraw of both fields runs through RunHandler only when no click is being
    // resolved; during one, the fields get just the widget repaint below.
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
