/*
 * Builds the About box and animates its credit names. The constructor lays out the icon, the
 * titles, the credit labels and a contact label with clickable links. While the box is shown, a
 * timer calls Advance every kStepMilliseconds. showEvent restores the saved placement, restarts
 * the cycle at step 0 and starts the timer. hideEvent stops the timer, saves the placement and
 * emits Closed. Paint recolours each credit label from step_, shifted by the label's index.
 */
#include "ui/about_dialog.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/toolbar_icons.h"
#include "ui/window_settings.h"

namespace marevold::ui {
namespace {

const QString kSection = QStringLiteral("AboutForm");

// The team, as the credits list it.
constexpr std::array<const char*, AboutDialog::kCreditCount> kCredits = {
    "Андрей Соколов  —  игровые правила и компьютер-противник",
    "Мария Белова  —  окно игры, поля битв и диалоги",
    "Илья Гречко  —  пользователи, статистика и карты",
    "Ольга Кравец  —  звук, справка и правила игры",
};

const char* const kContact =
    "Связь с авторами:  <a href=\"mailto:marevold.team@example.org\">marevold.team@example.org</a>"
    ",  <a href=\"https://marevold.example.org/\">marevold.example.org</a>";

// Makes a bold label whose point size grows by pointGrowth over the default; a growth of 0 only
// makes it bold.
QLabel* BoldLabel(const QString& text, int pointGrowth, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + pointGrowth);
    label->setFont(font);
    return label;
}

}  // namespace

QColor AboutDialog::CycleColour(int step) {
    // Yellow and green a shade deeper than the pure ones, so that they read on the dialog.
    static const std::array<QColor, 4> kCycle = {QColor(255, 0, 0), QColor(0, 0, 255),
                                                 QColor(230, 180, 0), QColor(0, 160, 0)};
    // The double modulo keeps negative steps in range: step -1 gives ((-1 % 4) + 4) % 4 = 3, which
    // is green, where -1 % 4 alone would be -1.
    return kCycle[static_cast<size_t>(((step % 4) + 4) % 4)];
}

AboutDialog::AboutDialog(WindowSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      settings_(settings),
      contact_(new QLabel(QString::fromUtf8(kContact), this)) {
    setWindowTitle(QStringLiteral("О программе ..."));
    auto* layout = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(48, 48));
    head->addWidget(icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(BoldLabel(QStringLiteral("Marevold PRO"), 6, this));
    titles->addWidget(new QLabel(QStringLiteral("Версия: 2.0 [10.11.03]"), this));
    titles->addWidget(new QLabel(QStringLiteral("Дата создания: 01.02.2003"), this));
    head->addLayout(titles, 1);
    layout->addLayout(head);

    auto* group = new QGroupBox(QStringLiteral(" Авторы: "), this);
    auto* names = new QVBoxLayout(group);
    for (size_t i = 0; i < credits_.size(); ++i) {
        credits_[i] = BoldLabel(QString::fromUtf8(kCredits[i]), 0, group);
        credits_[i]->setContentsMargins(6, 2, 6, 2);
        names->addWidget(credits_[i]);
    }
    layout->addWidget(group);

    contact_->setTextFormat(Qt::RichText);
    contact_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Each activated link is handed to the desktop's URL handler.
    connect(contact_, &QLabel::linkActivated, this,
            [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    layout->addWidget(contact_);

    auto* close = new QPushButton(QStringLiteral("OK"), this);
    close->setDefault(true);
    close->setMinimumWidth(75);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    // The dialog takes exactly the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    timer_.setInterval(kStepMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &AboutDialog::Advance);
    // Painting once here gives the names their step-0 colours before the first show.
    Paint();
}

void AboutDialog::Advance() {
    ++step_;
    Paint();
}

void AboutDialog::Paint() {
    for (size_t i = 0; i < credits_.size(); ++i) {
        QPalette palette = credits_[i]->palette();
        // Label i takes step_ - i: at step 2 the four names are yellow, blue, red and green (steps
        // 2, 1, 0 and -1).
        palette.setColor(QPalette::WindowText, CycleColour(step_ - static_cast<int>(i)));
        credits_[i]->setPalette(palette);
    }
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system; only a show made by the program restores the
    // placement and restarts the cycle.
    if (event->spontaneous()) return;
    settings_.ReadPlacement(kSection, *this);
    step_ = 0;
    Paint();
    timer_.start();
}

void AboutDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Likewise, only a hide made by the program stops the timer, saves the placement and reports
    // Closed.
    if (event->spontaneous()) return;
    timer_.stop();
    settings_.WritePlacement(kSection, *this);
    emit Closed();
}

}  // namespace marevold::ui
