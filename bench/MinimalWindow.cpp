#include <QApplication>
#include <QWidget>

// The smallest Qt Widgets program with a window: the yardstick the start-up
// benchmark measures the program against on the same machine in the same run.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal-qt-window"));
    window.resize(640, 450);
    window.show();
    return QApplication::exec();
}
