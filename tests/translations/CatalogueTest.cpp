// A source text without a translation in a shipped language fails here: each
// catalogue is brought up to date with lupdate over the program's sources (as
// `update_translations` does) in a scratch copy, and every message of the
// copy must then carry a finished translation with the source's placeholders.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct SMessage
{
    QString context;
    QString source;
    bool unfinished = false;
    QStringList translations; // one, or one a plural form
};

QList<SMessage> ReadCatalogue(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<SMessage> messages;
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.append({context, {}, false, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!numerus) {
                const QString text = xml.readElementText();
                if (!text.isEmpty())
                    messages.last().translations << text;
            }
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.last().translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Qt's %1 and %n in any order; printf's conversions (the reading's texts
// are printf formats) in the order of their arguments.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)|%[-+ ]?\\d*(\\.\\d+)?[sdf]"));
    QStringList qt, printf;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        (match.captured().back().isLetter() && match.captured() != QLatin1String("%n") ? printf : qt)
            << match.captured();
    qt.sort();
    qt.removeDuplicates();
    return qt + printf;
}

// The catalogue as lupdate leaves it after reading today's sources.
QString UpdatedCopy(const QString& catalogue, const QTemporaryDir& scratch)
{
    const QString copy = scratch.filePath(QFileInfo(catalogue).fileName());
    EXPECT_TRUE(QFile::copy(catalogue, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QStringList arguments = {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                             QStringLiteral("-no-ui-lines")};
    for (const QString& layer : QStringLiteral(ORVESSA_LAYERS).split(QLatin1Char(',')))
        arguments << QDir(QStringLiteral(ORVESSA_SOURCE_DIR)).filePath(layer);
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(ORVESSA_LUPDATE), arguments);
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return copy;
}

TEST(Translations, EveryTextOfTheSourcesIsTranslatedInEveryLanguage)
{
    const QStringList catalogues = QStringLiteral(ORVESSA_TS_FILES).split(QLatin1Char(','));
    ASSERT_EQ(catalogues.size(), 6);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const QString& catalogue : catalogues) {
        SCOPED_TRACE(QFileInfo(catalogue).fileName().toStdString());
        const QList<SMessage> messages = ReadCatalogue(UpdatedCopy(catalogue, scratch));
        EXPECT_GT(messages.size(), 100);
        for (const SMessage& message : messages) {
            SCOPED_TRACE((message.context + QStringLiteral(": ") + message.source).toStdString());
            EXPECT_FALSE(message.unfinished) << "unfinished, new or no longer in the sources";
            ASSERT_FALSE(message.translations.isEmpty()) << "no translation";
            for (const QString& translation : message.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty());
                EXPECT_EQ(Placeholders(translation), Placeholders(message.source)) << translation.toStdString();
            }
        }
    }
}

} // namespace
