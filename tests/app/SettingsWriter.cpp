// One of many programs saving the user's settings at once, as windows do:
// saves its own keys one by one, under the name given (argument 1), in the
// settings XDG_CONFIG_HOME leads to. Status 1 when a save failed.

#include "UserSettings.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OrvessaTest"));
    const QString name = QCoreApplication::arguments().value(1);
    constexpr int kSaves = 2;
    for (int i = 0; i < kSaves; ++i) {
        QString why;
        if (!UpdateSettings([&](QSettings& settings) { settings.setValue(name + u'/' + QString::number(i), i); },
                            &why)) {
            std::fprintf(stderr, "%s\n", qPrintable(why));
            return 1;
        }
    }
    return 0;
}
