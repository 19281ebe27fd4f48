// Tavrimo: an editor for animated, coloured player names in Return To
// Castle Wolfenstein.

#include <QApplication>

#include "app/module1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrimo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavrimo"));
    QApplication::setApplicationVersion(QStringLiteral(TAVRIMO_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Tavrimo"));
    const auto program = tavrimo::Module1::Main();
    return application.exec();
}
