// The baseline of the process figures: a Qt Widgets program that opens one
// window and nothing else (no timer, no splash, no settings).

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(433, 433);
    window.show();
    return application.exec();
}
