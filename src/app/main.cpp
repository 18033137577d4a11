#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hakoron"));
    QApplication::setOrganizationName(QStringLiteral("Hakoron"));

    // The title screen takes this window's place once it exists.
    QWidget window;
    window.setWindowTitle(QStringLiteral("ハコロン？--【タイトル】"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
