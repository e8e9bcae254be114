/*
 * Shows the users grid built by FillUsersGrid in a non-modal dialog. Each button, double click and
 * "+"/"-" key goes to the players' functions, through the runner when one is set. Row 0 and column
 * 0 hold the header and the row numbers. The chosen row is kept in game_.Players.SelectedRow,
 * which is written whenever the current cell moves, except while Fill runs. Exit, Escape and the
 * frame's close all run PressExit and then hide; the hide stores the placement and emits Closed.
 */
#include "ui/users_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "players/users_window.h"
#include "ui/window_settings.h"

namespace marevold::ui {
namespace {

const QString kSection = QStringLiteral("GmsForm");
// Height in pixels of every grid row.
constexpr int kRowHeight = 20;

}  // namespace

UsersWindow::UsersWindow(Game& game, WindowSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      game_(game),
      settings_(settings),
      grid_(new QTableWidget(kUsersGridRows, kUsersGridColumns, this)),
      status_(new QLabel(this)),
      select_(new QPushButton(QStringLiteral("&Выбрать"), this)),
      disconnect_(new QPushButton(QStringLiteral("&Отключить"), this)),
      add_(new QPushButton(QStringLiteral("&Добавить"), this)),
      delete_(new QPushButton(QStringLiteral("&Удалить"), this)),
      exit_(new QPushButton(QStringLiteral("В&ыход"), this)) {
    setWindowTitle(QStringLiteral("Пользователи ..."));
    setModal(false);
    // Row 0 and column 0 are part of the grid (the header row and the row numbers), drawn bold
    // and never selected on their own.
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited; only Fill writes them.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->setMinimumSize(760, 300);
    // The filter sees the grid's key presses before the table does, so "+" and "-" can be turned
    // into Add and Delete.
    grid_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addWidget(status_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {select_, disconnect_, add_, delete_, exit_})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(select_, &QPushButton::clicked, this, [this] { Run(&PressSelect); });
    connect(disconnect_, &QPushButton::clicked, this, [this] { Run(&PressDisconnect); });
    connect(add_, &QPushButton::clicked, this, [this] { Run(&PressAdd); });
    connect(delete_, &QPushButton::clicked, this, [this] { Run(&PressDelete); });
    connect(exit_, &QPushButton::clicked, this, [this] { Exit(); });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // Fill moves the current cell itself, and those moves must not overwrite the stored
        // selection.
        if (filling_) return;
        if (row < 1) {
            // The header row is never the selected one: the selection stays where it was.
            grid_->setCurrentCell(game_.Players.SelectedRow, 1);
            return;
        }
        game_.Players.SelectedRow = row;
    });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // Double clicks on the header row do nothing.
        if (row < 1) return;
        const auto run = [this, row] { DoubleClickUserRow(game_, row); };
        runner_ ? runner_(run) : run();
    });
    // Filled once here, so the grid holds items before Open is first called.
    Fill();
}

void UsersWindow::Run(void (*action)(Game&)) {
    const auto run = [this, action] { action(game_); };
    runner_ ? runner_(run) : run();
}

void UsersWindow::Exit() {
    const auto run = [this] { PressExit(game_); };
    runner_ ? runner_(run) : run();
    // The window is hidden whether the runner runs PressExit at once or later.
    hide();
}

void UsersWindow::Open() {
    Fill();
    adjustSize();
    settings_.ReadPlacement(kSection, *this);
    show();
    raise();
    activateWindow();
    select_->setFocus();
}

void UsersWindow::Fill() {
    filling_ = true;
    // The grid's whole content is computed once per Fill from game_.Users.
    const UsersGrid grid = FillUsersGrid(game_.Users);
    QFont bold = grid_->font();
    bold.setBold(true);
    for (int row = 0; row < kUsersGridRows; ++row) {
        for (int column = 0; column < kUsersGridColumns; ++column) {
            const std::string& text =
                grid.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            // Items are created on the first Fill and reused after, so later refills only change
            // text and looks.
            QTableWidgetItem* item = grid_->item(row, column);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                grid_->setItem(row, column, item);
            }
            item->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            const bool fixed = row == 0 || column == 0;
            // Bold marks the header row and the numbering column. Only these cells get the button
            // background.
            item->setFont(fixed ? bold : grid_->font());
            if (fixed) item->setBackground(palette().button());
            // Row numbers are right-aligned; the corner cell is not.
            if (column == 0 && row > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    for (int column = 0; column < kUsersGridColumns; ++column)
        grid_->setColumnWidth(column, grid.Widths[static_cast<std::size_t>(column)]);
    status_->setText(
        QString::fromUtf8(grid.Status.data(), static_cast<qsizetype>(grid.Status.size())));
    // The clamp keeps the selection off the header row and inside the grid: a SelectedRow of 0
    // gives 1, and one past the end gives kUsersGridRows - 1. Because filling_ is set, SelectedRow
    // itself is not changed.
    const int row = std::clamp(game_.Players.SelectedRow, 1, kUsersGridRows - 1);
    grid_->setCurrentCell(row, 1);
    grid_->selectRow(row);
    filling_ = false;
}

void UsersWindow::closeEvent(QCloseEvent* event) {
    // The window has no close button of its own in the game: closing it is "В&ыход".
    event->ignore();
    Exit();
}

void UsersWindow::keyReleaseEvent(QKeyEvent* event) {
    // Acts on release and skips auto-repeat, so holding F1 asks for help once.
    if (event->key() == Qt::Key_F1 && !event->isAutoRepeat()) {
        emit HelpRequested();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

bool UsersWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Matched on the typed text. Returning true keeps the table from handling the same key.
        if (key->text() == QStringLiteral("+")) {
            Run(&PressAdd);
            return true;
        }
        if (key->text() == QStringLiteral("-")) {
            Run(&PressDelete);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void UsersWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Hides from the window system neither store the placement nor emit Closed.
    if (event->spontaneous()) return;
    settings_.WritePlacement(kSection, *this);
    emit Closed();
}

}  // namespace marevold::ui
