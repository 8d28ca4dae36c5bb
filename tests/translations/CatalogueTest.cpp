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

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

namespace {

struct SMessage
{
    QString context;
    QString source;
    QString comment; // what tells two uses of one source apart
    bool unfinished = false;
    bool numerus = false;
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
            messages.append({context, {}, {}, false, numerus, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            messages.last().comment = xml.readElementText();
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
// are printf formats) in the order of their arguments. %L1 and %Ln, the
// number in the locale's digits, stand where %1 and %n do.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+|n)|%[-+ ]?\\d*(\\.\\d+)?[sdf]"));
    QStringList qt, printf;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) {
        QString found = match.captured();
        if (found.startsWith(QLatin1String("%L")))
            found.remove(1, 1);
        (found.back().isLetter() && found != QLatin1String("%n") ? printf : qt) << found;
    }
    qt.sort();
    qt.removeDuplicates();
    return qt + printf;
}

// Arabic's plural forms for exactly one and exactly two carry the count in
// the word itself ("يوم واحد", "يومان"), as its readers write it, so those
// two forms may leave %n out; every other form of every language keeps it.
bool FormMayNameItsCount(const QString& catalogue, qsizetype form)
{
    return catalogue.endsWith(QLatin1String("_ar.ts")) && (form == 1 || form == 2);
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
    ASSERT_EQ(catalogues.size(), 9);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const QString& catalogue : catalogues) {
        SCOPED_TRACE(QFileInfo(catalogue).fileName().toStdString());
        const QList<SMessage> messages = ReadCatalogue(UpdatedCopy(catalogue, scratch));
        EXPECT_GT(messages.size(), 100);
        for (const SMessage& message : messages) {
            SCOPED_TRACE((message.context + QStringLiteral(": ") + message.source).toStdString());
            EXPECT_FALSE(message.unfinished) << "unfinished, new or no longer in the sources";
            // One language's gap must not hide the next language's.
            if (message.translations.isEmpty()) {
                ADD_FAILURE() << "no translation";
                continue;
            }
            for (qsizetype form = 0; form < message.translations.size(); ++form) {
                const QString& translation = message.translations[form];
                EXPECT_FALSE(translation.trimmed().isEmpty());
                const QStringList found = Placeholders(translation);
                QStringList expected = Placeholders(message.source);
                if (message.numerus && FormMayNameItsCount(catalogue, form) && !found.contains(QLatin1String("%n")))
                    expected.removeAll(QStringLiteral("%n"));
                EXPECT_EQ(found, expected) << translation.toStdString();
            }
        }
    }
}

// A rating's name is translated once, in one context, wherever the program
// shows it alone (the bars' titles, the forecast's legend, the explanation):
// a second home would let one view drift from another. Only a form of
// another use, told apart by its comment (inside a phrase), has its own.
TEST(Translations, EachRatingNameHasOneHome)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString catalogue = QStringLiteral(ORVESSA_TS_FILES).split(QLatin1Char(',')).first();
    const QList<SMessage> messages = ReadCatalogue(UpdatedCopy(catalogue, scratch));
    for (const char* name : {"Luck", "Love", "Money"}) {
        SCOPED_TRACE(name);
        QStringList contexts;
        for (const SMessage& message : messages) {
            if (message.source == QLatin1String(name) && message.comment.isEmpty())
                contexts << message.context;
        }
        EXPECT_EQ(contexts.size(), 1) << contexts.join(u' ').toStdString();
    }
}

// Each language's typography, as its glossary (translations/glossary_*.md)
// sets it: its own quotation marks, balanced; the typographic apostrophe
// where the language has one; "…" for an ellipsis; and French spacing, a
// no-break space before : ; ? ! » and after «, so that a wrapped line never
// starts with the mark. Machine syntax (--options, YYYY-MM-DD) has none of
// these marks; a value that may be repeated (BIRTH...) keeps the command
// line's three full stops, and the program's name before an error line
// ("orvessa: ") is the prefix every command-line tool prints, as in C.
struct STypography
{
    const char* language;
    QString marks; // the quotation marks and apostrophe it uses
    QString pairs; // opening and closing marks, two by two
    bool french; // a no-break space before : ; ? ! » and after «
};

// clang-format off
const STypography kTypography[] = {
    {"de", QStringLiteral("„“"), QStringLiteral("„“"), false},
    {"fr", QStringLiteral("«»’"), QStringLiteral("«»"), true},
    {"es", QStringLiteral("«»"), QStringLiteral("«»"), false},
    {"it", QStringLiteral("«»’"), QStringLiteral("«»"), false},
    {"pt_BR", QStringLiteral("“”"), QStringLiteral("“”"), false},
    {"ru", QStringLiteral("«»„“"), QStringLiteral("«»„“"), false},
    {"ja", QStringLiteral("「」『』"), QStringLiteral("「」『』"), false},
    {"zh_CN", QStringLiteral("“”‘’"), QStringLiteral("“”‘’"), false},
    {"ar", QStringLiteral("«»"), QStringLiteral("«»"), false},
};
// clang-format on

void ExpectTypography(const STypography& rules, const QString& text)
{
    static const QString kAllMarks = QStringLiteral("\"'„“”‘’‚«»‹›");
    static const QRegularExpression frenchMark(QStringLiteral("(?<!\u00a0)[:;?!»]|«(?!\u00a0)"));
    static const QRegularExpression spacedMark(QStringLiteral("[ \u00a0\u202f][:;?!]"));
    for (const QChar mark : kAllMarks)
        EXPECT_TRUE(!text.contains(mark) || rules.marks.contains(mark)) << "mark " << QString(mark).toStdString();
    for (qsizetype i = 0; i + 1 < rules.pairs.size(); i += 2)
        EXPECT_EQ(text.count(rules.pairs[i]), text.count(rules.pairs[i + 1]))
            << "unbalanced " << QString(rules.pairs[i]).toStdString();
    // A value name in a script without capitals (Japanese 生年月日...) keeps
    // the stops too: a caseless letter before them, and a space, a bracket or
    // the end after them, as the command line writes a repeated value.
    static const QRegularExpression ellipsis(
        QStringLiteral("(?<![\\p{Lu}\\p{Lo}])\\.\\.\\.|(?<=\\p{Lo})\\.\\.\\.(?![\\s\\]]|$)"));
    EXPECT_FALSE(ellipsis.match(text).hasMatch()) << "three full stops for an ellipsis";
    EXPECT_FALSE(text.contains(QChar(0x202f))) << "narrow no-break space: the catalogues use U+00A0";
    static const QString kToolPrefix = QStringLiteral("orvessa:");
    const QString prose = text.startsWith(kToolPrefix) ? text.mid(kToolPrefix.size()) : text;
    if (rules.french)
        EXPECT_FALSE(frenchMark.match(prose).hasMatch())
            << "no no-break space at " << frenchMark.match(prose).capturedStart();
    else
        EXPECT_FALSE(spacedMark.match(text).hasMatch()) << "a space before a mark";
}

TEST(Translations, EachLanguageKeepsItsTypography)
{
    const QStringList catalogues = QStringLiteral(ORVESSA_TS_FILES).split(QLatin1Char(','));
    ASSERT_EQ(catalogues.size(), std::size(kTypography));
    for (const STypography& rules : kTypography) {
        SCOPED_TRACE(rules.language);
        const QString name = QStringLiteral("orvessa_%1.ts").arg(QLatin1String(rules.language));
        const auto catalogue = std::find_if(catalogues.begin(), catalogues.end(),
                                            [&](const QString& path) { return path.endsWith(name); });
        ASSERT_NE(catalogue, catalogues.end());
        for (const SMessage& message : ReadCatalogue(*catalogue)) {
            for (const QString& translation : message.translations) {
                SCOPED_TRACE(translation.toStdString());
                ExpectTypography(rules, translation);
            }
        }
    }
}

} // namespace
