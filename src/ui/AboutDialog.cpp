/*
 * Builds the about box once in its constructor: a coloured backdrop, a white panel with icon and
 * labels, a dividing line and an OK button. The backdrop is drawn into a Surface there, and
 * paintEvent() only copies it under the child widgets. Positions are written in twips and turned
 * into whole pixels by twips().
 */
#include "ui/AboutDialog.h"

#include "app/ProgramVersion.h"
#include "core/Backdrop.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenFont.h"
#include "ui/WindowPlacement.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace hakoron {

namespace {

// Places are given in twips, 15 to a pixel.
constexpr int twips(int twips) { return (twips + 7) / 15; }

// The font is set before adjustSize(), which measures the text in it. The label is returned so
// that the caller can give it an object name.
QLabel* addLabel(QWidget* parent, const QString& text, QPoint place, int pixelSize, bool bold, const char* colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(screenFont(pixelSize, bold ? QFont::Bold : QFont::Normal));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
    label->move(place);
    label->adjustSize();
    return label;
}

} // namespace

// The backdrop sets the window's size: 6195 x 3465 twips become 413 x 231 pixels. No close button
// is requested among the window flags.
AboutDialog::AboutDialog(RandomSource& random, const Surface& spriteSheet, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , backdrop_(twips(6195), twips(3465))
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("バージョン情報"));
    setFixedSize(backdrop_.size());
    drawBackdrop(backdrop_, randomBackdropPalette(random), Lettering::Without);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(twips(360), twips(240), twips(5535), twips(2415));
    // The rule names the panel because QLabel is itself a QFrame; a plain QFrame rule would reach
    // the labels inside as well.
    panel->setStyleSheet(QStringLiteral("QFrame#panel { background: white; }"));

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("programIcon"));
    icon->setGeometry(twips(105), twips(105), twips(1125), twips(1020));
    icon->setFrameShape(QFrame::Box);
    // Stretches the icon to fill its 75 x 68 pixel frame, whatever size the picture has.
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap::fromImage(makeProgramIcon(spriteSheet).image()));

    addLabel(panel, tr("ハコロン？"), { twips(1560), twips(480) }, pixelsFromPoints(20.25), false, "red")
        ->setObjectName(QStringLiteral("programName"));
    addLabel(panel, tr("立体図形知覚教育用ソフト"), { twips(1200), twips(120) }, pixelsFromPoints(11.25), true, "black")
        ->setObjectName(QStringLiteral("programKind"));
    // The version the build was made from, which a parent reporting a
    // problem reads out here; set once, in project(... VERSION ...).
    addLabel(panel, QStringLiteral("Version %1").arg(QLatin1String(ProgramVersion)), { twips(3840), twips(960) },
             pixelsFromPoints(11.25), true, "blue")
        ->setObjectName(QStringLiteral("version"));

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("rule"));
    // width() is already final here, thanks to setFixedSize() above. The line lies at 192 pixels,
    // below the panel's end at 177.
    line->setGeometry(0, twips(2880), width(), 1);
    line->setStyleSheet(QStringLiteral("background: black;"));

    auto* ok = new QPushButton(tr("ＯＫ"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setFont(screenFont(13, QFont::Normal));
    ok->setGeometry(twips(2520), twips(3000), twips(1455), twips(375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnItsScreen(*this);
}

void AboutDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, backdrop_.image());
}

} // namespace hakoron
