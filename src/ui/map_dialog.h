// "Генерация карты ...": generates maps of the player's fleet, shows them unmasked, saves and
// loads them, and hands the chosen one to the main window to start the battle.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "core/game.h"

class QPushButton;

namespace marevold::ui {

class SquareGrid;
class SquareImages;
class WindowSettings;

// A file chosen for a map: save (true) or open (false); empty when the dialog was cancelled.
using MapFileChooser = std::function<QString(QWidget* parent, const Game& game, bool save)>;

// The file dialogs of the maps: the game's folder, "mrvd.map", the map filter.
QString ChooseMapFileInDialog(QWidget* parent, const Game& game, bool save);

class MapDialog : public QDialog {
    Q_OBJECT
  public:
    MapDialog(Game& game, WindowSettings& settings, const SquareImages& images,
              MapFileChooser chooser);

    // Shows the dialog at its stored place and generates a first map.
    void Open();
    bool Generating() const { return generating_; }

    SquareGrid& Preview() { return *preview_; }
    QPushButton& NewButton() { return *new_; }
    QPushButton& ApplyButton() { return *apply_; }
    QPushButton& CancelButton() { return *cancel_; }
    QPushButton& LoadButton() { return *load_; }
    QPushButton& LoadFromButton() { return *loadFrom_; }
    QPushButton& SaveButton() { return *save_; }
    QPushButton& SaveAsButton() { return *saveAs_; }

    void reject() override;

  signals:
    // "&Применить": the dialog has closed; the battle is to start from the map.
    void ApplyRequested();
    // The dialog has gone (either way) and its place is stored.
    void Closed();
    void HelpRequested();

  protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void Generate();
    void DrawPreview();
    void Save(bool choose);
    void Load(bool choose);
    void Done();

    Game& game_;
    WindowSettings& settings_;
    MapFileChooser chooser_;
    SquareGrid* preview_;
    QPushButton* new_;
    QPushButton* apply_;
    QPushButton* cancel_;
    QPushButton* load_;
    QPushButton* loadFrom_;
    QPushButton* save_;
    QPushButton* saveAs_;
    bool generating_ = false;
};

}  // namespace marevold::ui
