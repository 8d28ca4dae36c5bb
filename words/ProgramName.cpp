/*
 * Gives Qt the program's name and version; ORVESSA_VERSION must be a string literal.
 */
#include "ProgramName.h"

#include "OrvessaVersion.h"

#include <QCoreApplication>
#include <QString>

void NameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Orvessa"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVESSA_VERSION));
}
