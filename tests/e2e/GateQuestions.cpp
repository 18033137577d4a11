#include "core/ProgramLanguage.h"
#include "core/Random.h"
#include "parent/ParentGateDialog.h"
#include "platform/ProgramTranslation.h"
#include "ui/ScreenFont.h"

#include <QApplication>
#include <QLabel>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

// Hands out the two factors asked for, as the gate draws them.
class ChosenFactors final : public hakoron::RandomSource {
public:
    ChosenFactors(int first, int second)
        : values_ { draw(first), draw(second) }
    {
    }
    double next() override { return values_[taken_++ % 2]; }

private:
    static double draw(int factor) { return (factor - hakoron::ParentGate::Smallest + 0.5) / 4.0; }
    double values_[2];
    int taken_ = 0;
};

// The tool only draws the gate; nobody asks it for help.
class NoHelp final : public hakoron::HelpService {
public:
    void showHelp(QWidget*, hakoron::HelpPage) override { }
};

} // namespace

// Shows the parent's gate once for every pair of factors on the X display the
// journey runs on and saves its question as a PNG (<first>x<second>.png), so
// the journey can tell which question the real program asked. Prints where the
// question stands in the dialog: "x y width height". The gate speaks the
// language the desktop asks for, as the program would with no choice stored.
int main(int argc, char* argv[])
{
    hakoron::ProgramTranslation translation(hakoron::desktopLanguage(QProcessEnvironment::systemEnvironment()));
    QApplication application(argc, argv);
    translation.install(application);
    QApplication::setFont(hakoron::screenFont(13));
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QRect area;
    NoHelp help;
    for (int first = hakoron::ParentGate::Smallest; first <= hakoron::ParentGate::Largest; ++first)
        for (int second = hakoron::ParentGate::Smallest; second <= hakoron::ParentGate::Largest; ++second) {
            ChosenFactors factors(first, second);
            hakoron::ParentGateDialog dialog(factors, help,
                                             QCoreApplication::translate("hakoron::TitleWindow", "おうちのかたへ"),
                                             hakoron::HelpPage::ParentView);
            dialog.show();
            QApplication::processEvents();
            auto* question = dialog.findChild<QLabel*>(QStringLiteral("gateQuestion"));
            if (question == nullptr || dialog.gate().first() != first || dialog.gate().second() != second)
                return 1;
            area = QRect(question->mapTo(&dialog, QPoint(0, 0)), question->size());
            const QString file
                = QStringLiteral("%1/%2x%3.png").arg(QString::fromLocal8Bit(argv[1])).arg(first).arg(second);
            // The dialog draws the label's background; the answer box and its
            // blinking cursor stay out of the picture.
            if (!dialog.grab(area).save(file, "PNG"))
                return 1;
        }
    std::printf("%d %d %d %d\n", area.x(), area.y(), area.width(), area.height());
    return 0;
}
