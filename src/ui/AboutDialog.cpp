#include "ui/AboutDialog.h"

#include "core/Backdrop.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenFont.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace hakoron {

namespace {

    // Places are given in twips, 15 to a pixel.
    constexpr int Twips(int twips) { return (twips + 7) / 15; }

    QLabel* AddLabel(QWidget* parent, const QString& text, QPoint place, int pixelSize, bool bold, const char* colour)
    {
        auto* label = new QLabel(text, parent);
        label->setFont(ScreenFont(pixelSize, bold ? QFont::Bold : QFont::Normal));
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
        label->move(place);
        label->adjustSize();
        return label;
    }

} // namespace

AboutDialog::AboutDialog(RandomSource& random, const Surface& spriteSheet, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , backdrop_(Twips(6195), Twips(3465))
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFixedSize(backdrop_.size());
    DrawBackdrop(backdrop_, RandomBackdropPalette(random), Lettering::Without);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setGeometry(Twips(360), Twips(240), Twips(5535), Twips(2415));
    panel->setStyleSheet(QStringLiteral("QFrame#Picture1 { background: white; }"));

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setGeometry(Twips(105), Twips(105), Twips(1125), Twips(1020));
    icon->setFrameShape(QFrame::Box);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap::fromImage(MakeProgramIcon(spriteSheet).image()));

    AddLabel(panel, QStringLiteral("ハコロン？"), { Twips(1560), Twips(480) }, PixelsFromPoints(20.25), false, "red")
        ->setObjectName(QStringLiteral("Label1"));
    AddLabel(panel, QStringLiteral("立体図形知覚教育用ソフト"), { Twips(1200), Twips(120) }, PixelsFromPoints(11.25),
             true, "black")
        ->setObjectName(QStringLiteral("Label2_0"));
    AddLabel(panel, QStringLiteral("Version 1.00"), { Twips(3840), Twips(960) }, PixelsFromPoints(11.25), true, "blue")
        ->setObjectName(QStringLiteral("Label2_1"));

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(0, Twips(2880), width(), 1);
    line->setStyleSheet(QStringLiteral("background: black;"));

    auto* ok = new QPushButton(QStringLiteral("ＯＫ"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(ScreenFont(13, QFont::Normal));
    ok->setGeometry(Twips(2520), Twips(3000), Twips(1455), Twips(375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, backdrop_.image());
}

} // namespace hakoron
