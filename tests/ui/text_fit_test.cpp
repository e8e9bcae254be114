// Every text of the main window is readable where it is shown: each status message in the
// status line, the titles, markers, indicators and coordinate labels, the information boxes
// with their longest captions (also enlarged under the mouse) and the ship-project dialog.
// Measured in the program's own font at the scale the test runs at: ctest runs it at
// QT_SCALE_FACTOR 1, 1.5 and 2.
#include <QAbstractButton>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QtTest>
#include <cmath>
#include <vector>

#include "core/geometry.h"
#include "core/messages.h"
#include "ui/client_area.h"
#include "ui/info_panel.h"
#include "ui/label_strip.h"
#include "ui/message_line.h"
#include "ui/program_font.h"
#include "ui/project_dialog.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;

namespace {

struct Shown {
    QString Name;
    QString Text;
};

// Every status text: the catalogue and the anti-radar answer with its widest counts.
std::vector<Shown> StatusTexts() {
    std::vector<Shown> texts;
    for (int code = 0; code < 256; ++code) {
        const std::string_view text = MessageText(static_cast<Msg>(code));
        if (text.empty()) continue;
        texts.push_back({QStringLiteral("message %1").arg(code),
                         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))});
    }
    texts.push_back({QStringLiteral("anti-radar answer"),
                     QStringLiteral("Информация о выбранном квадрате: кол-во целых палуб - 9, "
                                    "кол-во объектов их включающих - 9")});
    return texts;
}

// The width a text takes in a font on the widget's screen, rounded up to whole pixels.
int Needed(const QWidget& widget, const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font, &widget);
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
}

// The height the drawn glyphs of a text take.
int InkHeight(const QWidget& widget, const QFont& font, const QString& text) {
    return QFontMetrics(font, &widget).tightBoundingRect(text).height();
}

// A label shows its text whole when the text's width and ink fit in its contents.
void ExpectLabelFits(const QLabel& label, const QString& text, QStringList& failures) {
    const int width = Needed(label, label.font(), text);
    const int room = label.contentsRect().width();
    const int ink = InkHeight(label, label.font(), text);
    if (width > room || ink > label.contentsRect().height()) {
        failures << QStringLiteral("\"%1\": %2 x %3 px in %4 x %5")
                        .arg(text)
                        .arg(width)
                        .arg(ink)
                        .arg(room)
                        .arg(label.contentsRect().height());
    }
}

QString WithoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QChar('&'));
    text.replace(QChar('\x01'), QChar('&'));
    return text;
}

// The caption of the shots label with the most shots there can be and its widest last square.
QString WidestShotsCaption(const QLabel& label, const QFont& font) {
    QString widest;
    for (int column = 0; column < kFieldSize; ++column) {
        for (int row = 0; row < kFieldSize; ++row) {
            const QString caption = QStringLiteral("Ходов - 225, последний: %1-%2  [%3]")
                                        .arg(QString::fromStdString(ColumnLetter(column)))
                                        .arg(row + 1)
                                        .arg(QString::fromStdString(BlockText(column, row)));
            if (Needed(label, font, caption) > Needed(label, font, widest)) widest = caption;
        }
    }
    return widest;
}

void Hover(QWidget& widget, bool inside) {
    if (inside) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&widget, &leave);
    }
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT
    testing::WindowFixture fixture_;
    MainWindow* window_ = nullptr;

  private slots:
    void initTestCase() {
        ApplyProgramFont();
        // Without its face the game falls back to a wider one: the set-up scripts install it.
        QVERIFY2(ProgramFontInstalled(), "DejaVu Sans Condensed is missing (fonts-dejavu-extra)");
        window_ = &fixture_.Open();
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        const double expected = factor.isEmpty() ? 1.0 : factor.toDouble();
        QCOMPARE(window_->devicePixelRatioF(), expected);
        qInfo("scale %.2f, status line %d px wide", window_->devicePixelRatioF(),
              window_->StatusLine().width());
    }

    void EveryStatusMessageShowsWhole() {
        auto* line = qobject_cast<MessageLine*>(&window_->StatusLine());
        QVERIFY(line != nullptr);
        QCOMPARE(line->width(), kClientWidth);
        QCOMPARE(line->font().family(), QString::fromLatin1(kProgramFontFamily));
        const double base = QApplication::font().pointSizeF();
        QStringList failures;
        int widest = 0;
        QStringList shrunk;
        for (const Shown& shown : StatusTexts()) {
            window_->ShowStatusText(shown.Text);
            const int width = Needed(*line, line->font(), shown.Text);
            widest = std::max(widest, Needed(*line, QApplication::font(), shown.Text));
            if (line->font().pointSizeF() < base) {
                shrunk
                    << QStringLiteral("%1 at %2 pt").arg(shown.Name).arg(line->font().pointSizeF());
            }
            // Qt's own idea of the room the label needs, not the line's arithmetic.
            const bool whole = line->text() == shown.Text && !line->Shortened() &&
                               line->sizeHint().width() <= line->width() &&
                               width <= line->contentsRect().width() - line->indent();
            if (!whole || line->font().pointSizeF() < MessageLine::kSmallestPoints) {
                failures << QStringLiteral("%1: %2 px at %3 pt in %4 px")
                                .arg(shown.Name)
                                .arg(width)
                                .arg(line->font().pointSizeF())
                                .arg(line->TextRoom());
            }
        }
        qInfo("widest message %d px in the program's font, %d px of room; set smaller: %s", widest,
              line->TextRoom(), qPrintable(shrunk.join(QStringLiteral(", "))));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n"))));
    }

    void AMessageTooLongForTheLineIsShortenedVisiblyWithItsTextAsTooltip() {
        auto* line = qobject_cast<MessageLine*>(&window_->StatusLine());
        const QString message33 =
            QString::fromUtf8(MessageText(Msg::RadarDestroyedByComputerChoosesBlock).data());
        const QRect place = line->geometry();
        window_->ShowStatusText(message33);
        QVERIFY(line->toolTip().isEmpty());

        // Somewhat narrow: the message is set smaller but stays whole and readable.
        const int needed = Needed(*line, QApplication::font(), message33);
        line->setGeometry(place.x(), place.y(), needed - 20, place.height());
        QCOMPARE(line->text(), message33);
        QVERIFY(!line->Shortened());
        QVERIFY(line->font().pointSizeF() < QApplication::font().pointSizeF());
        QVERIFY(line->font().pointSizeF() >= MessageLine::kSmallestPoints);
        QVERIFY(line->sizeHint().width() <= line->width());

        // Far too narrow: shortened with a visible mark, the whole text one hover away.
        line->setGeometry(place.x(), place.y(), 250, place.height());
        QVERIFY(line->Shortened());
        QVERIFY(line->text().endsWith(QChar(0x2026)));
        QVERIFY(message33.startsWith(line->text().chopped(1)));
        QCOMPARE(line->toolTip(), message33);
        QCOMPARE(line->FullText(), message33);
        QCOMPARE(line->font().pointSizeF(), QApplication::font().pointSizeF());
        QVERIFY(line->sizeHint().width() <= line->width());

        // The next message that fits clears the tooltip; the old width brings the whole back.
        window_->ShowStatusText(QStringLiteral("Ранил."));
        QVERIFY(line->toolTip().isEmpty());
        window_->ShowStatusText(message33);
        line->setGeometry(place);
        QCOMPARE(line->text(), message33);
        QVERIFY(line->toolTip().isEmpty());
        QVERIFY(line->font().pointSizeF() >= MessageLine::kSmallestPoints);
        window_->ShowStatusText(QStringLiteral("Ранил."));
        QCOMPARE(line->font().pointSizeF(), QApplication::font().pointSizeF());
    }

    void AWiderSubstituteFaceNeverCutsAMessage() {
        // Where the program's face is missing (another system) a wider one stands in.
        auto* line = qobject_cast<MessageLine*>(&window_->StatusLine());
        const QFont before = window_->Client().font();
        QFont wide(QStringLiteral("DejaVu Sans"), kProgramFontPoints);
        wide.setStretch(QFont::SemiExpanded);
        window_->Client().setFont(wide);
        QStringList failures;
        for (const Shown& shown : StatusTexts()) {
            window_->ShowStatusText(shown.Text);
            const bool whole = line->text() == shown.Text && !line->Shortened();
            const bool marked = line->Shortened() && line->toolTip() == shown.Text &&
                                line->text().endsWith(QChar(0x2026));
            if (!(whole || marked) || line->sizeHint().width() > line->width()) {
                failures << shown.Name;
            }
        }
        window_->Client().setFont(before);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral(", "))));
        window_->ShowStatusText(
            QString::fromUtf8(MessageText(Msg::BaseDestroyedByComputerChoosesBlock).data()));
        QVERIFY(!line->Shortened());
    }

    void EveryCaptionAndLabelFitsWhereItIsShown() {
        QStringList failures;
        for (Side side : {Side::Player, Side::Computer}) {
            ExpectLabelFits(window_->Title(side), window_->Title(side).text(), failures);
            ExpectLabelFits(window_->TurnMarker(side), QStringLiteral(">>"), failures);
            for (const QString& block :
                 {QStringLiteral("??"), QStringLiteral("25"), QStringLiteral("08")}) {
                ExpectLabelFits(window_->BlockIndicator(side), block, failures);
            }
            for (LabelStrip strip : {LabelStrip::Column, LabelStrip::Row}) {
                LabelStripView& view = window_->Strip(side, strip);
                for (int index = 0; index < kFieldSize; ++index) {
                    const QString text = LabelText(strip, index);
                    const QRect cell = view.CellRect(index);
                    if (Needed(view, view.font(), text) > cell.width() ||
                        InkHeight(view, view.font(), text) > cell.height()) {
                        failures << QStringLiteral("label \"%1\"").arg(text);
                    }
                }
            }
            // The box title sits on the frame, 7 pixels in and padded by one on each side.
            InfoPanel& box = window_->InfoBox(side);
            if (8 + Needed(box, box.font(), box.title()) + 1 > box.width()) {
                failures << QStringLiteral("box title \"%1\"").arg(box.title());
            }
        }

        // The information labels with their longest captions, at rest and under the mouse.
        InfoLabel& probe = window_->InfoBox(Side::Player).Label(0);
        Hover(probe, true);
        const QString shots = WidestShotsCaption(probe, probe.font());
        Hover(probe, false);
        InfoLabels labels;
        for (size_t side = 0; side < 2; ++side) {
            labels.Captions[side * 3] = shots.toStdString();
            labels.Captions[side * 3 + 1] = "Осталось с/о: 22.";
            labels.Captions[side * 3 + 2] = "Убито с/о: 22.";
        }
        window_->SetInfoLabels(labels);
        for (Side side : {Side::Player, Side::Computer}) {
            InfoPanel& box = window_->InfoBox(side);
            for (int index = 0; index < 3; ++index) {
                InfoLabel& label = box.Label(index);
                for (bool hovered : {false, true}) {
                    Hover(label, hovered);
                    const QString text = label.text();
                    const QRect inside = box.contentsRect();
                    const bool inBox = label.geometry().right() <= inside.right() &&
                                       label.geometry().bottom() <= inside.bottom();
                    // The remaining count never runs into the destroyed count beside it.
                    const bool clear =
                        index != 1 || label.geometry().right() < box.Label(2).geometry().left();
                    if (!inBox || !clear || label.sizeHint().width() > label.width()) {
                        failures << QStringLiteral(
                                        "information \"%1\"%2: %3 px wide, right %4 "
                                        "in %5")
                                        .arg(text,
                                             hovered ? QStringLiteral(" (hovered)") : QString())
                                        .arg(Needed(label, label.font(), text))
                                        .arg(label.geometry().right())
                                        .arg(inside.right());
                    }
                    Hover(label, false);
                }
            }
        }

        // The ship-project dialog with its longest values.
        window_->CurrentGame().State.ProjectRotation = 270;
        window_->OpenProjectDialog();
        QCoreApplication::processEvents();
        ProjectDialog* dialog = window_->ProjectWindow();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        const auto dialogLabels = dialog->findChildren<QLabel*>();
        for (QLabel* label : dialogLabels) {
            if (!label->text().isEmpty()) ExpectLabelFits(*label, label->text(), failures);
        }
        const auto buttons = dialog->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            const QString text = WithoutMnemonic(button->text());
            if (!text.isEmpty() && Needed(*button, button->font(), text) + 8 > button->width()) {
                failures << QStringLiteral("button \"%1\"").arg(text);
            }
        }
        dialog->reject();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
