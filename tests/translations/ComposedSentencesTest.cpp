// Sentences put together from a translated text and real values (counts 1, 2,
// 5 and 21, dates with and without their weekday, several signs), read as a
// reader of each language expects them. The expected texts are written out
// here by hand, not taken from the catalogues: a wrong article, a case the
// language does not use, a doubled full stop or an English word shows as a
// difference.

#include "DataExchange.h"
#include "GlView.h"
#include "HoroscopeReport.h"
#include "HumanText.h"
#include "ReadingWheel.h"
#include "ReadingWords.h"
#include "SkyWords.h"

#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

namespace {

// Signs are numbered from 0 in the order of the scene's constellations, Aquarius first, so
// Capricorn, the twelfth, is 11.
constexpr int kGemini = 4;
constexpr int kVirgo = 7;
constexpr int kScorpio = 9;
constexpr int kCapricorn = 11;

// A reading of made-up ratings: only the words around them are tested here.
SReading Reading(int sign, int count)
{
    // The birth date stays 15 June 1980 whatever sign is passed, so "born 5" calls that day
    // Scorpio: sign and date are independent here, and the expected texts follow the sign given.
    SReading reading;
    reading.birth = CCalendarDate(15, 6, 1980);
    reading.sign = sign;
    // One day is 14 December 2002, the date the single-day sentences name. A longer period starts
    // on 1 December and counts its first day, so 5 days run to 5 December and 21 to 21 December.
    reading.days = {count == 1 ? CCalendarDate(14, 12, 2002) : CCalendarDate(1, 12, 2002), count};
    // Luck, love and money differ, so two ratings put in each other's place would change the
    // sentence.
    reading.ratings = {19, 7, 88};
    return reading;
}

QString FirstLine(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0);
}

// The Sun of one sign and Mars of another, with their numbers chosen.
SRatingTerms Terms()
{
    // Just two bodies are filled in, so the result serves for the sentences of the Sun and Mars;
    // the other entries keep what SRatingTerms starts with. The values carry more decimals than
    // the texts show, which tests the rounding too: 101.21 is read as 101.2, -0.5015 as -0.50,
    // -0.9068 as -0.91 and 1.24 as 1.2.
    SRatingTerms terms;
    SBodyTerm& sun = terms.bodies[static_cast<int>(ERatedBody::Sun)];
    sun.separation = 101.21;
    sun.factor = -0.5015;
    sun.term = -12;
    SBodyTerm& mars = terms.bodies[static_cast<int>(ERatedBody::Mars)];
    mars.separation = 92.1;
    mars.factor = -0.9068;
    mars.latitude = 1.24;
    mars.latitudeRatio = -0.3024;
    mars.term = -30;
    // This latitude belongs to the sign's centre, not to a body. The Mars sentence sets it against
    // the planet's own: 1.2 degrees against -0.5.
    terms.centreLatitude = -0.51;
    return terms;
}

// The text report's period line, for a week or the rest of a month.
QString PeriodLine(ERatingPeriod period, int day)
{
    // The period is counted from request.on, that day included. A week from 14 December ends on
    // the 20th, while ThisMonth stops at the 31st, so the starting day chooses the count: 30 gives
    // 2 days, 27 gives 5 and 11 gives 21.
    SHoroscopeRequest request;
    request.on = {day, 12, 2002};
    request.hasPeriod = true;
    request.period = period;
    CHoroscopeReporter reporter(request);
    const QString report = QString::fromStdString(reporter.Report({15, 6, 1980}, false));
    // The sections count from 0, so this is the report's third line. A report with fewer lines
    // would give an empty string, which then fails the comparison.
    return report.section(QLatin1Char('\n'), 2, 2);
}

// A line of a batch of birth dates, as the text report prints it: 15 June
// 1980 on 14 December 2002 (luck 19, love 0, money 0, as the README's
// example gives them).
QString BatchLine()
{
    // No period is asked for, so the ratings are those of the one day. Unlike the made-up numbers
    // in Reading they are computed, so a change in the rating itself would also alter the expected
    // batch lines.
    SHoroscopeRequest request;
    request.on = {14, 12, 2002};
    CHoroscopeReporter reporter(request);
    // Passing true asks for the single line of a batch, where PeriodLine passes false for the full
    // report. White space at either end is dropped, so the expected text is the bare line.
    return QString::fromStdString(reporter.Report({15, 6, 1980}, true)).trimmed();
}

// Every composed sentence the table names, in the language installed.
std::map<std::string, QString> Compose()
{
    // The texts follow the translator and default locale in force during the call, so it must run
    // after SetUp, and its result must not be kept for another language. A key used in a
    // language's table has to be set here; a key without a row in that table is simply not
    // compared for that language.
    std::map<std::string, QString> out;
    out["born 1"] = FirstLine(ReadingText(Reading(kGemini, 1)));
    // The counts reach different plural forms: Russian has "2 дня" and "5 дней" but returns to the
    // singular in "21 день", and Arabic writes 2 as a dual, 5 with a plural and 21 with yet
    // another form.
    for (int count : {2, 5, 21}) {
        const std::string n = std::to_string(count);
        out["born " + n] = FirstLine(ReadingText(Reading(count == 5 ? kScorpio : kCapricorn, count)));
        // The opening sentence of the breakdown names the days but neither sign nor rating, so the
        // Virgo and Luck passed here leave no mark in the expected texts.
        out["mean " + n] = FirstLine(RatingBreakdownText(Reading(kVirgo, count), ERating::Luck));
    }
    // 14 December 2002 is a Saturday. The languages place the weekday differently: German has it
    // before the date, Russian in brackets after it.
    out["sky weekday"] = CGlView::DescribeSky(QDate(2002, 12, 14), TranslatedConstellationName(kCapricorn));
    // A default QDate is null. It stands for a sky whose day is not chosen yet, which has a
    // sentence of its own without a date.
    out["sky no day"] = CGlView::DescribeSky(QDate(), TranslatedConstellationName(kCapricorn));
    // Each sentence names the sign passed with it, Capricorn here and Scorpio for Mars. Both
    // separations, 101.21 and 92.1, are put down to the square aspect at 90 degrees.
    out["sun"] = BodyText(Terms(), ERatedBody::Sun, kCapricorn);
    out["mars"] = BodyText(Terms(), ERatedBody::Mars, kScorpio);
    // The week's 7 days and today's 1 stand beside the counts 2, 5 and 21, which the month lines
    // below reach by starting that many days before the month is over.
    out["week"] = PeriodLine(ERatingPeriod::ThisWeek, 14);
    out["today"] = PeriodLine(ERatingPeriod::Today, 14);
    out["month 2"] = PeriodLine(ERatingPeriod::ThisMonth, 30);
    out["month 5"] = PeriodLine(ERatingPeriod::ThisMonth, 27);
    out["month 21"] = PeriodLine(ERatingPeriod::ThisMonth, 11);
    // The word stays as it is in each language, so the marks around it are what is tested: German
    // has „bogus“, and French adds a no-break space inside each mark.
    out["quoted"] = Quoted(QStringLiteral("bogus"));
    out["batch line"] = BatchLine();
    // What a screen reader hears once the bars settle, and the wheel's title.
    const SReading one = Reading(kGemini, 1);
    const SReading five = Reading(kScorpio, 5);
    out["notice 1"] = RatingsNoticeText(one.sign, one.days, one.ratings);
    out["notice 5"] = RatingsNoticeText(five.sign, five.days, five.ratings);
    out["wheel title"] = CReadingWheel(one).Title();
    // A refused birth field, named as a screen reader names it.
    const QString month = QCoreApplication::translate("CHoroscopeDlg", "Birth month");
    // The field's name is translated first and passed in, and the message puts it before a colon.
    // translate returns the source text when it finds no translation, so a missing entry would
    // show as the English "Birth month".
    out["field range"] = CDataExchange::RangeMessage(1, 12, month);
    out["field integer"] = CDataExchange::IntegerMessage(month);
    // The wheel's line for a body, and its legend's line, as the wheel puts it together.
    out["wheel body"] = CReadingWheel(Reading(kGemini, 1)).BodyText(0);
    // One call of arg fills %1 and %2 in a single pass. The pattern is translated as well, since
    // French needs a no-break space before the colon.
    out["wheel legend"] = QCoreApplication::translate("CReadingWheel", "%1: %2")
                              .arg(CReadingWheel::BodyWord(ERatedBody::Mercury),
                                   TranslatedRatingsOfBody(ERatedBody::Mercury));
    // A refused birth day, as the form says it: the field's name and the
    // month's length (28, 29 or 30 days: a refused day is past the month's
    // last, so never in a month of 31).
    const QString birthDay = QCoreApplication::translate("CHoroscopeDlg", "Birth day");
    // The key names the refused date, while the text gives the month's length. February 1980 lies
    // in a leap year and has 29 days, February 1981 has 28, and April has 30 in every year.
    out["no 31 February"] = CDataExchange::MonthLengthMessage(2, 1980, birthDay);
    out["no 29 February"] = CDataExchange::MonthLengthMessage(2, 1981, birthDay);
    out["no 31 April"] = CDataExchange::MonthLengthMessage(4, 2003, birthDay);
    return out;
}

// A row pairs a key of the map from Compose with the whole expected sentence, except in the "sky"
// rows, which hold just its beginning.
struct SExpected
{
    const char* key;
    const char* text;
};

struct SLanguage
{
    // Chooses the QLocale and the catalogue, and also ends the test's name, where GoogleTest
    // accepts letters, digits and underscores: pt_BR will do, pt-BR would not.
    const char* locale;
    // The tables need not hold the same keys: "mean 5" is listed for French, Russian and Arabic
    // but not for German. A sentence left out here is not compared for that language.
    std::vector<SExpected> sentences;
};

// clang-format off
const SLanguage kLanguages[] = {
    {"de_DE", {
        {"field range", "Geburtsmonat: Bitte eine ganze Zahl zwischen 1 und 12 eingeben."},
        {"born 1", "Geboren am 15. Juni 1980 (Zwillinge), bewertet für den Himmel vom 14. Dezember 2002: Glück 19, Liebe 7, Geld 88."},
        {"born 2", "Geboren am 15. Juni 1980 (Steinbock), bewertet für die 2 Tage vom 1. Dezember 2002 bis zum 2. Dezember 2002: Glück 19, Liebe 7, Geld 88."},
        {"born 5", "Geboren am 15. Juni 1980 (Skorpion), bewertet für die 5 Tage vom 1. Dezember 2002 bis zum 5. Dezember 2002: Glück 19, Liebe 7, Geld 88."},
        {"born 21", "Geboren am 15. Juni 1980 (Steinbock), bewertet für die 21 Tage vom 1. Dezember 2002 bis zum 21. Dezember 2002: Glück 19, Liebe 7, Geld 88."},
        {"mean 2", "Der Mittelwert über die 2 Tage vom 1. Dezember 2002 bis zum 2. Dezember 2002."},
        {"mean 21", "Der Mittelwert über die 21 Tage vom 1. Dezember 2002 bis zum 21. Dezember 2002."},
        {"sky weekday", "Der Himmel am Samstag, 14. Dezember 2002, Blick auf Steinbock."},
        {"sky no day", "Der Himmel, noch ohne Tag, mit Blick auf Steinbock."},
        {"sun", "Sonne: 101,2 Grad von der Mitte des Sternbilds Steinbock entfernt; der Aspekt Quadrat (90 Grad) bestimmt den Faktor, -0,50; Glied -12."},
        {"mars", "Mars: 92,1 Grad von der Mitte des Sternbilds Skorpion entfernt; der Aspekt Quadrat (90 Grad) bestimmt den Faktor, -0,91; Breite 1,2 Grad gegenüber -0,5 der Mitte, Verhältnis -0,30; Glied -30."},
        {"week", "Zeitraum:     Woche, 7 Tage vom 2002-12-14 bis 2002-12-20 (Mittelwert jeder Bewertung)"},
        {"today", "Zeitraum:     heute, 1 Tag vom 2002-12-14 bis 2002-12-14 (Mittelwert jeder Bewertung)"},
        {"month 2", "Zeitraum:     Monat, 2 Tage vom 2002-12-30 bis 2002-12-31 (Mittelwert jeder Bewertung)"},
        {"month 21", "Zeitraum:     Monat, 21 Tage vom 2002-12-11 bis 2002-12-31 (Mittelwert jeder Bewertung)"},
        {"quoted", "„bogus“"},
        {"no 31 February", "Geburtstag: Der Februar 1980 hat 29 Tage."},
        {"no 29 February", "Geburtstag: Der Februar 1981 hat 28 Tage."},
        {"no 31 April", "Geburtstag: Der April 2003 hat 30 Tage."},
    }},
    {"fr_FR", {
        {"wheel legend", "Mercure\u00a0: chance, amour et argent"},
        {"field range", "Mois de naissance\u00a0: veuillez saisir un nombre entier entre 1 et 12."},
        {"field integer", "Mois de naissance\u00a0: veuillez saisir un nombre entier."},
        {"born 1", "Date de naissance\u00a0: 15 juin 1980 (Gémeaux), notée pour le ciel du 14 décembre 2002\u00a0: chance 19, amour 7, argent 88."},
        {"born 2", "Date de naissance\u00a0: 15 juin 1980 (Capricorne), notée sur les 2 jours du 1 décembre 2002 au 2 décembre 2002\u00a0: chance 19, amour 7, argent 88."},
        {"born 5", "Date de naissance\u00a0: 15 juin 1980 (Scorpion), notée sur les 5 jours du 1 décembre 2002 au 5 décembre 2002\u00a0: chance 19, amour 7, argent 88."},
        {"born 21", "Date de naissance\u00a0: 15 juin 1980 (Capricorne), notée sur les 21 jours du 1 décembre 2002 au 21 décembre 2002\u00a0: chance 19, amour 7, argent 88."},
        {"mean 5", "La moyenne sur les 5 jours du 1 décembre 2002 au 5 décembre 2002."},
        {"sky weekday", "Le ciel du samedi 14 décembre 2002, tourné vers la constellation Capricorne."},
        {"sky no day", "Le ciel, encore sans jour, tourné vers la constellation Capricorne."},
        {"sun", "Soleil\u00a0: à 101,2° du centre de la constellation Capricorne\u00a0; l’aspect carré (90°) fixe le facteur, -0,50\u00a0; terme -12."},
        {"week", "Période\u00a0:   semaine, 7 jours du 2002-12-14 au 2002-12-20 (moyenne de chaque note)"},
        {"today", "Période\u00a0:   aujourd’hui, 1 jour du 2002-12-14 au 2002-12-14 (moyenne de chaque note)"},
        {"month 21", "Période\u00a0:   mois, 21 jours du 2002-12-11 au 2002-12-31 (moyenne de chaque note)"},
        {"batch line", "1980-06-15 GÉMEAUX chance 19 amour 0 argent 0"},
        {"quoted", "«\u00a0bogus\u00a0»"},
        {"no 31 February", "Jour de naissance\u00a0: février 1980 compte 29 jours."},
        {"no 29 February", "Jour de naissance\u00a0: février 1981 compte 28 jours."},
        {"no 31 April", "Jour de naissance\u00a0: avril 2003 compte 30 jours."},
    }},
    {"es_ES", {
        {"field range", "Mes de nacimiento: introduzca un número entero entre 1 y 12."},
        {"field integer", "Mes de nacimiento: introduzca un número entero."},
        {"born 1", "Fecha de nacimiento: 15 de junio de 1980 (Géminis); valoración para el cielo del 14 de diciembre de 2002: suerte 19, amor 7, dinero 88."},
        {"born 21", "Fecha de nacimiento: 15 de junio de 1980 (Capricornio); valoración media de los 21 días del 1 de diciembre de 2002 al 21 de diciembre de 2002: suerte 19, amor 7, dinero 88."},
        {"mean 2", "La media de los 2 días del 1 de diciembre de 2002 al 2 de diciembre de 2002."},
        {"sky weekday", "El cielo del sábado, 14 de diciembre de 2002, orientado hacia Capricornio."},
        {"sky no day", "El cielo, aún sin día, orientado hacia Capricornio."},
        {"mars", "Marte: a 92,1 grados del centro de la constelación Escorpio; el aspecto cuadratura (90 grados) decide el factor, -0,91; latitud 1,2 grados frente a -0,5 del centro, razón -0,30; término -30."},
        {"week", "Periodo:    semana, 7 días del 2002-12-14 al 2002-12-20 (media de cada valoración)"},
        {"month 5", "Periodo:    mes, 5 días del 2002-12-27 al 2002-12-31 (media de cada valoración)"},
        {"batch line", "1980-06-15 GÉMINIS suerte 19 amor 0 dinero 0"},
        {"notice 1", "Géminis, 14 de diciembre de 2002: suerte 19, amor 7, dinero 88."},
        {"notice 5", "Escorpio, del 1 de diciembre de 2002 al 5 de diciembre de 2002: suerte 19, amor 7, dinero 88."},
        {"wheel title", "Géminis, nacimiento el 15 de junio de 1980: el cielo del 14 de diciembre de 2002"},
        {"quoted", "«bogus»"},
        {"no 31 February", "Día de nacimiento: febrero de 1980 tiene 29 días."},
        {"no 29 February", "Día de nacimiento: febrero de 1981 tiene 28 días."},
        {"no 31 April", "Día de nacimiento: abril de 2003 tiene 30 días."},
    }},
    {"it_IT", {
        {"field range", "Mese di nascita: inserire un numero intero tra 1 e 12."},
        {"born 1", "Data di nascita: 15 giugno 1980 (Gemelli); punteggi per il cielo del 14 dicembre 2002: fortuna 19, amore 7, denaro 88."},
        {"born 2", "Data di nascita: 15 giugno 1980 (Capricorno); media dei 2 giorni dal 1 dicembre 2002 al 2 dicembre 2002: fortuna 19, amore 7, denaro 88."},
        {"born 5", "Data di nascita: 15 giugno 1980 (Scorpione); media dei 5 giorni dal 1 dicembre 2002 al 5 dicembre 2002: fortuna 19, amore 7, denaro 88."},
        {"mean 21", "La media dei 21 giorni dal 1 dicembre 2002 al 21 dicembre 2002."},
        {"sky weekday", "Il cielo di sabato 14 dicembre 2002, rivolto verso la costellazione Capricorno."},
        {"sky no day", "Il cielo, ancora senza giorno, rivolto verso la costellazione Capricorno."},
        {"sun", "Sole: a 101,2 gradi dal centro della costellazione Capricorno; l’aspetto quadrato (90 gradi) ne decide il fattore, -0,50; termine -12."},
        {"week", "Periodo:   settimana, 7 giorni dal 2002-12-14 al 2002-12-20 (media di ogni punteggio)"},
        {"month 2", "Periodo:   mese, 2 giorni dal 2002-12-30 al 2002-12-31 (media di ogni punteggio)"},
        {"batch line", "1980-06-15 GEMELLI fortuna 19 amore 0 denaro 0"},
        {"quoted", "«bogus»"},
        {"no 31 February", "Giorno di nascita: febbraio 1980 ha 29 giorni."},
        {"no 29 February", "Giorno di nascita: febbraio 1981 ha 28 giorni."},
        {"no 31 April", "Giorno di nascita: aprile 2003 ha 30 giorni."},
    }},
    {"pt_BR", {
        {"field range", "Mês de nascimento: digite um número inteiro entre 1 e 12."},
        {"born 1", "Data de nascimento: 15 de junho de 1980 (Gêmeos); notas para o céu de 14 de dezembro de 2002: sorte 19, amor 7, dinheiro 88."},
        {"born 5", "Data de nascimento: 15 de junho de 1980 (Escorpião); média dos 5 dias de 1 de dezembro de 2002 a 5 de dezembro de 2002: sorte 19, amor 7, dinheiro 88."},
        {"born 21", "Data de nascimento: 15 de junho de 1980 (Capricórnio); média dos 21 dias de 1 de dezembro de 2002 a 21 de dezembro de 2002: sorte 19, amor 7, dinheiro 88."},
        {"mean 2", "A média dos 2 dias de 1 de dezembro de 2002 a 2 de dezembro de 2002."},
        {"sky weekday", "O céu de sábado, 14 de dezembro de 2002, voltado para Capricórnio."},
        {"sky no day", "O céu, ainda sem dia, voltado para Capricórnio."},
        {"mars", "Marte: a 92,1° do centro da constelação Escorpião; o aspecto quadratura (90°) decide o fator, -0,91; latitude 1,2° contra -0,5° do centro, razão -0,30; termo -30."},
        {"week", "Período:    semana, 7 dias de 2002-12-14 a 2002-12-20 (média de cada nota)"},
        {"month 21", "Período:    mês, 21 dias de 2002-12-11 a 2002-12-31 (média de cada nota)"},
        {"batch line", "1980-06-15 GÊMEOS sorte 19 amor 0 dinheiro 0"},
        {"quoted", "“bogus”"},
        {"no 31 February", "Dia de nascimento: fevereiro de 1980 tem 29 dias."},
        {"no 29 February", "Dia de nascimento: fevereiro de 1981 tem 28 dias."},
        {"no 31 April", "Dia de nascimento: abril de 2003 tem 30 dias."},
    }},
    {"ru_RU", {
        {"wheel legend", "Меркурий: удача, любовь и деньги"},
        {"field range", "Месяц рождения: введите целое число от 1 до 12."},
        {"field integer", "Месяц рождения: введите целое число."},
        {"born 1", "Дата рождения: 15 июня 1980 г. (Близнецы); небо на 14 декабря 2002 г.; оценки: удача 19, любовь 7, деньги 88."},
        {"born 2", "Дата рождения: 15 июня 1980 г. (Козерог); средние оценки за 2 дня с 1 декабря 2002 г. по 2 декабря 2002 г.: удача 19, любовь 7, деньги 88."},
        {"born 5", "Дата рождения: 15 июня 1980 г. (Скорпион); средние оценки за 5 дней с 1 декабря 2002 г. по 5 декабря 2002 г.: удача 19, любовь 7, деньги 88."},
        {"born 21", "Дата рождения: 15 июня 1980 г. (Козерог); средние оценки за 21 день с 1 декабря 2002 г. по 21 декабря 2002 г.: удача 19, любовь 7, деньги 88."},
        {"mean 2", "Среднее за 2 дня с 1 декабря 2002 г. по 2 декабря 2002 г."},
        {"mean 5", "Среднее за 5 дней с 1 декабря 2002 г. по 5 декабря 2002 г."},
        {"mean 21", "Среднее за 21 день с 1 декабря 2002 г. по 21 декабря 2002 г."},
        {"sky weekday", "Небо на 14 декабря 2002 г. (суббота), вид в сторону созвездия Козерог."},
        {"sky no day", "Небо, день ещё не выбран; вид в сторону созвездия Козерог."},
        {"sun", "Солнце стоит в 101,2° от центра созвездия Козерог; аспект «квадрат» (90°) задаёт множитель -0,50; слагаемое -12."},
        {"week", "Период:        неделя, 7 дней с 2002-12-14 по 2002-12-20 (среднее каждой оценки)"},
        {"today", "Период:        сегодня, 1 день с 2002-12-14 по 2002-12-14 (среднее каждой оценки)"},
        {"month 2", "Период:        месяц, 2 дня с 2002-12-30 по 2002-12-31 (среднее каждой оценки)"},
        {"month 5", "Период:        месяц, 5 дней с 2002-12-27 по 2002-12-31 (среднее каждой оценки)"},
        {"month 21", "Период:        месяц, 21 день с 2002-12-11 по 2002-12-31 (среднее каждой оценки)"},
        {"batch line", "1980-06-15 БЛИЗНЕЦЫ удача 19 любовь 0 деньги 0"},
        {"quoted", "«bogus»"},
        {"no 31 February", "День рождения: февраль 1980 г. насчитывает 29 дней."},
        {"no 29 February", "День рождения: февраль 1981 г. насчитывает 28 дней."},
        {"no 31 April", "День рождения: апрель 2003 г. насчитывает 30 дней."},
    }},
    {"ar_EG", {
        {"field range", "شهر الميلاد: يُرجى إدخال عدد صحيح بين ١ و١٢."},
        {"born 1", "تاريخ الميلاد: ١٥ يونيو ١٩٨٠ (الجوزاء)، والتقييم لسماء يوم ١٤ ديسمبر ٢٠٠٢: الحظ ١٩، الحب ٧، المال ٨٨."},
        {"born 2", "تاريخ الميلاد: ١٥ يونيو ١٩٨٠ (الجدي)، والتقييم متوسط الأيام من ١ ديسمبر ٢٠٠٢ إلى ٢ ديسمبر ٢٠٠٢ (يومان): الحظ ١٩، الحب ٧، المال ٨٨."},
        {"born 5", "تاريخ الميلاد: ١٥ يونيو ١٩٨٠ (العقرب)، والتقييم متوسط الأيام من ١ ديسمبر ٢٠٠٢ إلى ٥ ديسمبر ٢٠٠٢ (٥ أيام): الحظ ١٩، الحب ٧، المال ٨٨."},
        {"born 21", "تاريخ الميلاد: ١٥ يونيو ١٩٨٠ (الجدي)، والتقييم متوسط الأيام من ١ ديسمبر ٢٠٠٢ إلى ٢١ ديسمبر ٢٠٠٢ (٢١ يومًا): الحظ ١٩، الحب ٧، المال ٨٨."},
        {"mean 2", "متوسط الأيام من ١ ديسمبر ٢٠٠٢ إلى ٢ ديسمبر ٢٠٠٢ (يومان)."},
        {"mean 5", "متوسط الأيام من ١ ديسمبر ٢٠٠٢ إلى ٥ ديسمبر ٢٠٠٢ (٥ أيام)."},
        {"mean 21", "متوسط الأيام من ١ ديسمبر ٢٠٠٢ إلى ٢١ ديسمبر ٢٠٠٢ (٢١ يومًا)."},
        {"sky weekday", "سماء يوم السبت، ١٤ ديسمبر ٢٠٠٢، باتجاه كوكبة الجدي."},
        {"sky no day", "السماء، ولم يُختر يوم بعد، باتجاه كوكبة الجدي."},
        {"week", "الفترة:        الأسبوع، ٧ أيام من 2002-12-14 إلى 2002-12-20 (متوسط كل تقييم)"},
        {"today", "الفترة:        اليوم، يوم واحد من 2002-12-14 إلى 2002-12-14 (متوسط كل تقييم)"},
        {"month 2", "الفترة:        الشهر، يومان من 2002-12-30 إلى 2002-12-31 (متوسط كل تقييم)"},
        {"month 5", "الفترة:        الشهر، ٥ أيام من 2002-12-27 إلى 2002-12-31 (متوسط كل تقييم)"},
        {"month 21", "الفترة:        الشهر، ٢١ يومًا من 2002-12-11 إلى 2002-12-31 (متوسط كل تقييم)"},
        {"quoted", "«bogus»"},
        {"no 31 February", "يوم الميلاد: عدد أيام فبراير ١٩٨٠ هو ٢٩ يومًا."},
        {"no 29 February", "يوم الميلاد: عدد أيام فبراير ١٩٨١ هو ٢٨ يومًا."},
        {"no 31 April", "يوم الميلاد: عدد أيام أبريل ٢٠٠٣ هو ٣٠ يومًا."},
    }},
    {"ja_JP", {
        {"field range", "生年月日の月：1から12までの整数を入力してください。"},
        {"born 1", "1980年6月15日生まれ（ふたご座）、2002年12月14日の空での評価：幸運 19、恋愛 7、金運 88。"},
        {"born 2", "1980年6月15日生まれ（やぎ座）、2002年12月1日から2002年12月2日までの2日間の評価：幸運 19、恋愛 7、金運 88。"},
        {"born 5", "1980年6月15日生まれ（さそり座）、2002年12月1日から2002年12月5日までの5日間の評価：幸運 19、恋愛 7、金運 88。"},
        {"born 21", "1980年6月15日生まれ（やぎ座）、2002年12月1日から2002年12月21日までの21日間の評価：幸運 19、恋愛 7、金運 88。"},
        {"mean 2", "2002年12月1日から2002年12月2日までの2日間の平均。"},
        {"mean 21", "2002年12月1日から2002年12月21日までの21日間の平均。"},
        {"sky weekday", "2002年12月14日土曜日の空、やぎ座の方角を向いています。"},
        {"sky no day", "まだ日付のない空、やぎ座の方角を向いています。"},
        {"sun", "太陽：やぎ座の中心から101.2度。スクエア（90度）により係数は-0.50。項 -12。"},
        {"mars", "火星：さそり座の中心から92.1度。スクエア（90度）により係数は-0.91。黄緯は1.2度（中心は-0.5度）で比は-0.30。項 -30。"},
        {"week", "期間　　：週、2002-12-14から2002-12-20までの7日間（各評価の平均）"},
        {"today", "期間　　：今日、2002-12-14から2002-12-14までの1日間（各評価の平均）"},
        {"month 5", "期間　　：月、2002-12-27から2002-12-31までの5日間（各評価の平均）"},
        {"quoted", "「bogus」"},
        {"no 31 February", "生年月日の日：1980年2月は29日までです。"},
        {"no 29 February", "生年月日の日：1981年2月は28日までです。"},
        {"no 31 April", "生年月日の日：2003年4月は30日までです。"},
    }},
    {"zh_CN", {
        {"field range", "出生月份：请输入 1 到 12 之间的整数。"},
        {"born 1", "出生日期：1980年6月15日（双子座），按2002年12月14日的天空评分：运气 19，爱情 7，财运 88。"},
        {"born 2", "出生日期：1980年6月15日（摩羯座），按2002年12月1日至2002年12月2日这 2 天评分的平均值：运气 19，爱情 7，财运 88。"},
        {"born 5", "出生日期：1980年6月15日（天蝎座），按2002年12月1日至2002年12月5日这 5 天评分的平均值：运气 19，爱情 7，财运 88。"},
        {"born 21", "出生日期：1980年6月15日（摩羯座），按2002年12月1日至2002年12月21日这 21 天评分的平均值：运气 19，爱情 7，财运 88。"},
        {"mean 2", "2002年12月1日至2002年12月2日这 2 天的平均值。"},
        {"mean 21", "2002年12月1日至2002年12月21日这 21 天的平均值。"},
        {"sky weekday", "2002年12月14日（星期六）的天空，朝向摩羯座。"},
        {"sky no day", "尚未选定日期的天空，朝向摩羯座。"},
        {"sun", "太阳距摩羯座中心 101.2 度；四分相（90 度）决定其系数 -0.50；项 -12。"},
        {"mars", "火星距天蝎座中心 92.1 度；四分相（90 度）决定其系数 -0.91；黄纬 1.2 度，中心为 -0.5 度，比值 -0.30；项 -30。"},
        {"week", "时段　　：一周，2002-12-14 至 2002-12-20 共 7 天（各评分的平均值）"},
        {"today", "时段　　：今天，2002-12-14 至 2002-12-14 共 1 天（各评分的平均值）"},
        {"month 2", "时段　　：至月底，2002-12-30 至 2002-12-31 共 2 天（各评分的平均值）"},
        {"month 21", "时段　　：至月底，2002-12-11 至 2002-12-31 共 21 天（各评分的平均值）"},
        {"quoted", "“bogus”"},
        {"no 31 February", "出生日：1980年二月只有 29 天。"},
        {"no 29 February", "出生日：1981年二月只有 28 天。"},
        {"no 31 April", "出生日：2003年四月只有 30 天。"},
    }},
};
// clang-format on

class ComposedSentences : public ::testing::TestWithParam<SLanguage>
{
protected:
    void SetUp() override
    {
        const QLocale locale(QString::fromLatin1(GetParam().locale));
        // From here on a default-constructed QLocale is this one, so dates and numbers follow the
        // language: 101.2 is written 101,2 in German, and Arabic gets its own digits.
        QLocale::setDefault(locale);
        m_translator = std::make_unique<QTranslator>();
        // The catalogues built into the program, as it loads them.
        ASSERT_TRUE(
            m_translator->load(locale, QStringLiteral("orvessa"), QStringLiteral("_"), QStringLiteral(":/i18n")));
        // Reached only when the catalogue was loaded, because a failed ASSERT_TRUE leaves SetUp at
        // once. GoogleTest then skips the test's body but still runs TearDown.
        QCoreApplication::installTranslator(m_translator.get());
    }
    void TearDown() override
    {
        // The translator and the default locale belong to the whole process, so both are undone
        // before the next language. A translator left installed would go on supplying its texts
        // wherever the next catalogue lacks one.
        QCoreApplication::removeTranslator(m_translator.get());
        QLocale::setDefault(QLocale::c());
    }

    // The fixture owns the translator, since installTranslator does not take it over. It has to
    // live as long as it is installed, that is from SetUp to TearDown.
    std::unique_ptr<QTranslator> m_translator;
};

TEST_P(ComposedSentences, ReadAsTheLanguageWrites)
{
    const std::map<std::string, QString> composed = Compose();
    for (const SExpected& sentence : GetParam().sentences) {
        SCOPED_TRACE(sentence.key);
        // A key that Compose does not set, a misspelt one for instance, ends the test here with
        // the trace naming it; the call of at below would throw instead.
        ASSERT_EQ(composed.count(sentence.key), 1u);
        // Values in a right-to-left sentence stand in bidi isolates, which
        // show nothing: the words around them are what is read here (the
        // isolates have tests of their own).
        QString shown = composed.at(sentence.key);
        // U+2068 opens an isolate and U+2069 closes it. Both are taken out in every language,
        // because the expected texts are written without them.
        shown.remove(QChar(0x2068)).remove(QChar(0x2069));
        // toStdString gives UTF-8, so the comparison and the cut below work on bytes, not
        // characters. strlen counts bytes as well, so equal beginnings end at the same place. A
        // text shorter than the expected one is left whole by substr and fails the comparison.
        std::string text = shown.toStdString();
        // The sky's description goes on with how to turn it.
        if (std::string(sentence.key).starts_with("sky "))
            text = text.substr(0, std::strlen(sentence.text));
        EXPECT_EQ(text, sentence.text);
    }
}

// A language's writing direction comes with the program's own catalogue:
// Qt's, which would say it too, is missing on Windows and on a desktop
// without Qt's translations, and the command line's pictures would then run
// left to right in Arabic.
TEST_P(ComposedSentences, TheCatalogueGivesTheLanguagesDirection)
{
    // Qt reads the direction from the translation of its text QT_LAYOUT_DIRECTION and looks again
    // when a translator is installed. SetUp installs the program's catalogue and no other, so the
    // right-to-left answer for ar_EG has to come from there; the other eight languages expect left
    // to right.
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    EXPECT_EQ(QGuiApplication::layoutDirection(), locale.textDirection());
}

// French, Spanish, Italian, Portuguese and Russian go on after a colon in
// small letters: a sentence put after a name and a colon must not start
// with a capital as if it stood alone.
class SmallLettersAfterAColon : public ComposedSentences
{
};

// The derived fixture gives this test a shorter list of languages while keeping SetUp and
// TearDown. German has to stay out: "Geburtstag: Der Februar 1980 hat 29 Tage." has a capital
// after its colon and is expected so.
TEST_P(SmallLettersAfterAColon, EveryComposedSentence)
{
    // A match needs a colon, at least one ordinary or no-break space, and a capital followed by a
    // small letter. A number after the colon passes, and so does a word all in capitals;
    // "nacimiento: Introduzca" would match.
    static const QRegularExpression capital(QStringLiteral("[:][ \u00a0]+\\p{Lu}\\p{Ll}"));
    // Goes through the whole map, so sentences that a language's table leaves out are checked too,
    // among them "wheel body", which no table lists.
    for (const auto& [key, text] : Compose()) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(capital.match(text).hasMatch()) << text.toStdString();
    }
}

// Returns copies in the table's order: fr_FR, es_ES, it_IT, pt_BR and ru_RU. A locale begins with
// at most one of the prefixes, so no language is added twice, which would give two tests the same
// name.
std::vector<SLanguage> LanguagesWithSmallLettersAfterAColon()
{
    std::vector<SLanguage> languages;
    for (const SLanguage& language : kLanguages) {
        for (const char* prefix : {"fr", "es", "it", "pt", "ru"}) {
            if (std::string(language.locale).starts_with(prefix))
                languages.push_back(language);
        }
    }
    return languages;
}

// Without this function GoogleTest would number the languages. With it a failure ends in a name
// such as fr_FR, and one language can be picked with --gtest_filter. Names must be unique within a
// suite, so a locale may stand in kLanguages once.
std::string LanguageName(const ::testing::TestParamInfo<SLanguage>& info)
{
    return info.param.locale;
}

// Both tests of ComposedSentences run for each of the nine languages, 18 runs in all. The derived
// fixture below adds five runs of its own test and does not repeat these.
INSTANTIATE_TEST_SUITE_P(Languages, ComposedSentences, ::testing::ValuesIn(kLanguages), LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, SmallLettersAfterAColon,
                         ::testing::ValuesIn(LanguagesWithSmallLettersAfterAColon()), LanguageName);

} // namespace

// The tests need a main of their own because translators are installed on an application object,
// which has to exist before the first SetUp.
int main(int argc, char** argv)
{
    // Offscreen: the sky's description names a key, and needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is constructed, so the variable above must be set
    // first. The constructor also takes Qt's own options out of argc and argv before GoogleTest
    // reads what is left.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The application object is still alive while the tests run, and a failed test makes the
    // result, and so the exit code, non-zero.
    return RUN_ALL_TESTS();
}
