// "Настройка цветов ...": the seven colours of the square pictures. The player picks the colours
// to set (`ChosenColours`) beside the colours the pictures carry (`AppliedColours`), sees every
// picture in the legend grid, and applies them to the battlefields at once.
#pragma once

#include <QColor>
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "core/cell_codes.h"
#include "core/game_settings.h"

class QFrame;
class QPushButton;
class QScrollArea;

namespace marevold::ui {

class SquareGrid;
class SquareImages;
class WindowSettings;

inline constexpr int kSchemeSize = 7;

// The wording of each scheme entry in the hints, in scheme order.
const std::array<const char*, kSchemeSize>& SchemeEntryWords();

// The legend grid: 2 columns x 14 rows of pictures, each with its meaning.
struct ColourLegendCell {
    CellCode Code;
    const char* Hint;
};
inline constexpr int kColourLegendRows = 14;
const std::array<std::array<ColourLegendCell, 2>, kColourLegendRows>& ColourLegend();

// Whether two entries of a scheme are the same colour: such a scheme is never applied, for a
// picture's pixel would no longer tell which entry it belongs to.
bool HasEqualColours(const ColourScheme& scheme);

class ColourDialog : public QDialog {
    Q_OBJECT
  public:
    // The platform's colour picker, preset to a colour; nothing when the player cancels it.
    using ColourPicker = std::function<std::optional<QColor>(const QColor& preset)>;

    // `chosen` is what the settings file configured; the pictures already carry it.
    ColourDialog(SquareImages& images, WindowSettings& settings, const ColourScheme& chosen,
                 QWidget* parent = nullptr);

    // The copy that "&Сохранить настройки" writes; outside the dialog it equals the applied
    // colours.
    const ColourScheme& ChosenColours() const { return chosen_; }
    const ColourScheme& AppliedColours() const { return applied_; }
    void SetPicker(ColourPicker picker) { picker_ = std::move(picker); }

    // Shows the dialog at its stored place with the current colours.
    void Open();
    // ">>" of entry i: the picker, then the colour becomes entry i's colour to set unless it
    // is already one of the seven.
    void PickColour(int entry);
    // A colour the picker confirmed for entry i; false when it is refused.
    bool ChooseColour(int entry, const QColor& colour);
    void Apply();
    void Cancel();
    void Defaults();
    void Exit();

    QFrame& CurrentPanel(int entry) { return *current_[static_cast<size_t>(entry)]; }
    QFrame& ChosenPanel(int entry) { return *toSet_[static_cast<size_t>(entry)]; }
    QPushButton& PickButton(int entry) { return *pick_[static_cast<size_t>(entry)]; }
    QPushButton& ApplyButton() { return *apply_; }
    QPushButton& CancelButton() { return *cancel_; }
    QPushButton& DefaultsButton() { return *defaults_; }
    QPushButton& ExitButton() { return *exit_; }
    SquareGrid& LegendGrid() { return *legend_; }
    QScrollArea& LegendArea() { return *legendArea_; }

  signals:
    // The pictures have new colours: whatever shows them must paint again.
    void Applied();
    // F1 released in the dialog.
    void HelpRequested();
    void Closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    void ShowPanels();
    void ShowLegendHint(QPoint position);

    SquareImages& images_;
    WindowSettings& settings_;
    ColourScheme applied_;
    ColourScheme chosen_;
    ColourPicker picker_;
    std::array<QFrame*, kSchemeSize> current_{};
    std::array<QFrame*, kSchemeSize> toSet_{};
    std::array<QPushButton*, kSchemeSize> pick_{};
    QPushButton* apply_;
    QPushButton* cancel_;
    QPushButton* defaults_;
    QPushButton* exit_;
    SquareGrid* legend_;
    QScrollArea* legendArea_;
    std::optional<std::pair<int, int>> legendCell_;  // the cell whose hint is up
};

}  // namespace marevold::ui
