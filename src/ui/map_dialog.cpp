/*
 * Generates, previews, saves and loads the map in a non-modal dialog, and reports to its owner
 * through signals when the map is applied, when the dialog has gone and when help is asked for.
 * Open places the window and generates a first map. Generate and Load both redraw the preview from
 * the game's map field, and most button handlers end in Done. The generating_ flag is set only
 * inside Generate, where events keep being processed; while it is set, Apply, Cancel, closing and
 * key presses are turned away. The file chooser comes in from outside, so any function of the
 * MapFileChooser shape can stand in for the file dialogs.
 */
#include "ui/map_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "maps/map_commands.h"
#include "maps/map_generator.h"
#include "ui/square_grid.h"
#include "ui/window_settings.h"

namespace marevold::ui {
namespace {

// The settings section under which the dialog's placement is read and written.
const QString kSection = QStringLiteral("MapForm");

// Converts between the two path types through std::string; PathOf does the reverse.
QString Utf8(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

std::filesystem::path PathOf(const QString& file) {
    return std::filesystem::path(file.toStdString());
}

}  // namespace

// The save form accepts any name and the open form only an existing file. Both start in the game's
// data folder with "mrvd.map" selected, and both add ".map" to a name typed without a suffix. The
// result is empty when the dialog is cancelled or nothing is selected.
QString ChooseMapFileInDialog(QWidget* parent, const Game& game, bool save) {
    QFileDialog dialog(parent, save ? QStringLiteral("Сохранить карту как ...")
                                    : QStringLiteral("Загрузить карту ..."));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDirectory(Utf8(game.DataDir()));
    dialog.setNameFilter(QStringLiteral("Карты игровых полей \"Marevold PRO\" (*.map)"));
    dialog.setDefaultSuffix(QStringLiteral("map"));
    dialog.selectFile(QStringLiteral("mrvd.map"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

MapDialog::MapDialog(Game& game, WindowSettings& settings, const SquareImages& images,
                     MapFileChooser chooser)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      game_(game),
      settings_(settings),
      chooser_(std::move(chooser)),
      preview_(new SquareGrid(images, kFieldSize, kFieldSize, this)),
      new_(new QPushButton(QStringLiteral("&Новая"), this)),
      apply_(new QPushButton(QStringLiteral("&Применить"), this)),
      cancel_(new QPushButton(QStringLiteral("&Отменить"), this)),
      load_(new QPushButton(QStringLiteral("&Загрузить"), this)),
      loadFrom_(new QPushButton(QStringLiteral("Загрузить кар&ту ..."), this)),
      save_(new QPushButton(QStringLiteral("&Сохранить"), this)),
      saveAs_(new QPushButton(QStringLiteral("Сохранить &как ..."), this)) {
    setWindowTitle(QStringLiteral("Генерация карты ..."));
    setModal(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(preview_, 0, Qt::AlignTop);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {new_, apply_, cancel_}) buttons->addWidget(button);
    buttons->addSpacing(12);
    for (QPushButton* button : {load_, loadFrom_, save_, saveAs_}) buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    apply_->setDefault(true);
    // With autoDefault off on every other button, Enter triggers "&Применить" whichever button has
    // the focus.
    for (QPushButton* button : {new_, cancel_, load_, loadFrom_, save_, saveAs_})
        button->setAutoDefault(false);

    connect(new_, &QPushButton::clicked, this, [this] {
        Generate();
        Done();
    });
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (generating_) return;
        // Hiding first runs hideEvent, which stores the placement and emits Closed, before
        // ApplyRequested is emitted.
        hide();
        emit ApplyRequested();
    });
    connect(cancel_, &QPushButton::clicked, this, &MapDialog::reject);
    connect(load_, &QPushButton::clicked, this, [this] { Load(false); });
    connect(loadFrom_, &QPushButton::clicked, this, [this] { Load(true); });
    connect(save_, &QPushButton::clicked, this, [this] { Save(false); });
    connect(saveAs_, &QPushButton::clicked, this, [this] { Save(true); });
}

void MapDialog::Open() {
    adjustSize();
    settings_.ReadPlacement(kSection, *this);
    show();
    raise();
    activateWindow();
    // The map is generated after show(), so the preview is drawn in a visible window.
    Generate();
    Done();
}

// The dialog stays disabled while it works, so no button of its own can break in; the window
// keeps painting through the events processed on every pass.
void MapDialog::Generate() {
    // A nested call, possible because events are processed while the map is built, returns at
    // once.
    if (generating_) return;
    generating_ = true;
    setEnabled(false);
    GenerateMap(game_, [] { QCoreApplication::processEvents(); });
    // The preview is drawn before the dialog is enabled again and generating_ is cleared, so Apply
    // cannot act on a half-drawn map.
    DrawPreview();
    setEnabled(true);
    generating_ = false;
}

// Copies each code of the kFieldSize by kFieldSize field into the preview, column by column.
// Events are processed after every square so the drawing shows as it goes.
void MapDialog::DrawPreview() {
    const Field& field = game_.Map.Data.MapField;
    for (int column = 0; column < kFieldSize; ++column)
        for (int row = 0; row < kFieldSize; ++row) {
            preview_->SetCode({column, row}, field.At(column, row));
            QCoreApplication::processEvents();
        }
}

// With choose, the chosen file becomes the save path before saving; without it, SaveMapData uses
// whatever path is already set.
void MapDialog::Save(bool choose) {
    if (choose) {
        const QString file = chooser_(this, game_, true);
        // A cancelled dialog saves nothing, not "mrvd.map" in its place.
        if (file.isEmpty()) return Done();
        game_.Map.SavePath = PathOf(file);
    }
    SaveMapData(game_);
    Done();
}

void MapDialog::Load(bool choose) {
    if (choose) {
        const QString file = chooser_(this, game_, false);
        // An empty name or one that is not an existing regular file loads nothing and leaves
        // LoadPath unchanged.
        if (file.isEmpty() || !QFileInfo(file).isFile()) return Done();
        game_.Map.LoadPath = PathOf(file);
    }
    // The dialog is disabled during load and redraw because DrawPreview processes events, which
    // could otherwise deliver clicks.
    setEnabled(false);
    LoadMapData(game_);
    DrawPreview();
    setEnabled(true);
    Done();
}

// After every button the keys go back to "&Применить".
void MapDialog::Done() {
    if (isVisible()) apply_->setFocus();
}

// Cancel, Escape and the close box all end here. During generation they do nothing. Nothing is
// restored, so the last generated or loaded map stays in the game.
void MapDialog::reject() {
    if (!generating_) hide();
}

void MapDialog::closeEvent(QCloseEvent* event) {
    // The close is always ignored, so the dialog is only hidden and is reused on the next Open.
    event->ignore();
    reject();
}

void MapDialog::keyPressEvent(QKeyEvent* event) {
    if (generating_) return;
    QDialog::keyPressEvent(event);
}

void MapDialog::keyReleaseEvent(QKeyEvent* event) {
    // F1 acts on its release, once per press, since auto-repeated releases are skipped; it is not
    // passed on to QDialog.
    if (event->key() == Qt::Key_F1 && !event->isAutoRepeat()) {
        emit HelpRequested();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void MapDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A spontaneous hide, one that comes from the window system, stores nothing and emits no
    // Closed; only hides made by the code count as the dialog going.
    if (event->spontaneous()) return;
    settings_.WritePlacement(kSection, *this);
    emit Closed();
}

}  // namespace marevold::ui
