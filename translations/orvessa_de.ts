<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Orvessa Version %1</source>
        <translation>Orvessa Version %1</translation>
    </message>
    <message>
        <source>The name Orvessa in green capitals over the Twins on an orange-brown glow</source>
        <translation>Der Name Orvessa in grünen Großbuchstaben über den Zwillingen auf orangebraunem Schein</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer between %2 and %3.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: Bitte eine ganze Zahl zwischen %2 und %3 eingeben.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 has %n days.</source>
        <comment>a month&apos;s name (%1) and its year (%2)</comment>
        <translation>
            <numerusform>Der %1 %2 hat %n Tag.</numerusform>
            <numerusform>Der %1 %2 hat %n Tage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 %3 has %n days.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it; a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: Der %2 %3 hat %n Tag.</numerusform>
            <numerusform>%1: Der %2 %3 hat %n Tage.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDatePanel</name>
    <message>
        <source>Today&apos;s date</source>
        <translation>Heutiges Datum</translation>
    </message>
    <message>
        <source>Todays date: %1</source>
        <translation>Heute: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the strip&apos;s name, then the date</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CForecastChart</name>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (heute)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1 (bester Tag)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, geboren am %2</translation>
    </message>
    <message>
        <source>best day</source>
        <translation>bester Tag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>CForecastChartWidget</name>
    <message>
        <source>Forecast chart</source>
        <translation>Vorhersagediagramm</translation>
    </message>
    <message numerus="yes">
        <source>Luck, Love and Money for %n days; the arrow keys move from day to day.</source>
        <translation>
            <numerusform>Glück, Liebe und Geld für %n Tag; die Pfeiltasten wechseln von Tag zu Tag.</numerusform>
            <numerusform>Glück, Liebe und Geld für %n Tage; die Pfeiltasten wechseln von Tag zu Tag.</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Tag %1 von %2</translation>
    </message>
</context>
<context>
    <name>CForecastView</name>
    <message>
        <source>There is no chart to take: the birth date is not valid.</source>
        <translation>Kein Diagramm zum Speichern oder Kopieren: Das Geburtsdatum ist ungültig.</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Vorhersage</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Bild &amp;speichern …</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Save Chart Picture...</source>
        <translation>Diagramm als Bild &amp;speichern …</translation>
    </message>
    <message>
        <source>&amp;Copy Chart Picture</source>
        <translation>Diagramm als Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>Forecast for %1</source>
        <translation>Vorhersage für %1</translation>
    </message>
    <message>
        <source>No forecast: the birth date in the fields is not valid.
Correct it and press Submit.</source>
        <translation>Keine Vorhersage: Das Geburtsdatum in den Feldern ist ungültig.
Korrigieren Sie es und klicken Sie auf „Berechnen“.</translation>
    </message>
    <message>
        <source>forecast chart</source>
        <translation>Das Vorhersagediagramm</translation>
    </message>
    <message>
        <source>Save Forecast Chart</source>
        <translation>Vorhersagediagramm speichern</translation>
    </message>
</context>
<context>
    <name>CGlView</name>
    <message>
        <source>Sky</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>The sky of %1, facing %2.</source>
        <translation>Der Himmel am %1, Blick auf %2.</translation>
    </message>
    <message>
        <source>The left and right arrow keys or a drag sideways turn it, the up and down arrow keys or a drag up and down tilt it; a double-click turns it back to the chosen sign; %1 copies the picture.</source>
        <translation>Die Pfeiltasten links und rechts oder Ziehen zur Seite drehen ihn, die Pfeiltasten hoch und runter oder Ziehen nach oben und unten neigen ihn; ein Doppelklick dreht ihn zum gewählten Sternzeichen zurück; %1 kopiert das Bild.</translation>
    </message>
    <message>
        <source>The 3-D sky cannot be shown: OpenGL is not available on this display.</source>
        <translation>Der 3D-Himmel kann nicht angezeigt werden: OpenGL ist auf diesem Bildschirm nicht verfügbar.</translation>
    </message>
    <message>
        <source>The sky of no day yet, facing %1.</source>
        <translation>Der Himmel, noch ohne Tag, mit Blick auf %1.</translation>
    </message>
    <message>
        <source>%1: facing %2, turn %3°, tilt %4°</source>
        <translation>%1: in Richtung Sternbild %2, Drehung %3°, Neigung %4°</translation>
    </message>
</context>
<context>
    <name>CGoToDateDlg</name>
    <message>
        <source>Go to Date</source>
        <translation>Gehe zu Datum</translation>
    </message>
    <message>
        <source>Show the sky of &amp;day:</source>
        <translation>Himmel zeigen am &amp;Tag:</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Kalender …</translation>
    </message>
    <message>
        <source>Opens a calendar to choose the day; Alt+Down in the field does too.</source>
        <translation>Öffnet einen Kalender, um den Tag zu wählen; Alt+Nach-unten im Feld tut es auch.</translation>
    </message>
    <message>
        <source>Its parts in order: %1, %2, %3.</source>
        <translation>Reihenfolge der Teile: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>CHoroscopeApp</name>
    <message>
        <source>the stored birth date (day %1, month %2, year %3) is out of range; the window starts with %4</source>
        <translation>Das gespeicherte Geburtsdatum (Tag %1, Monat %2, Jahr %3) liegt außerhalb des Bereichs; das Fenster beginnt mit %4</translation>
    </message>
    <message>
        <source>Orvessa could not save its settings to %1 (%2). The next start opens with the settings saved before.</source>
        <translation>Orvessa konnte seine Einstellungen nicht in %1 speichern (%2). Der nächste Start öffnet mit den zuvor gespeicherten Einstellungen.</translation>
    </message>
    <message>
        <source>Orvessa cannot keep its settings in %1 (%2): the window opens with the defaults, and nothing is saved there.</source>
        <translation>Orvessa kann seine Einstellungen nicht in %1 speichern (%2): Das Fenster öffnet sich mit den Vorgaben, und dort wird nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>CHoroscopeDlg</name>
    <message>
        <source>&amp;Forecast...</source>
        <translation>&amp;Vorhersage …</translation>
    </message>
    <message>
        <source>&amp;Save Sky Picture...</source>
        <translation>Himmel als Bild &amp;speichern …</translation>
    </message>
    <message>
        <source>&amp;Copy Sky Picture</source>
        <translation>Himmel als Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;About Orvessa...</source>
        <translation>&amp;Über Orvessa …</translation>
    </message>
    <message>
        <source>&amp;Reading...</source>
        <translation>&amp;Deutung …</translation>
    </message>
    <message>
        <source>Today&apos;s date, %1, lies outside the years %2 to %3 that the sky of Orvessa covers. The sky and the ratings are shown for %4.</source>
        <translation>Das heutige Datum, %1, liegt außerhalb der Jahre %2 bis %3, die der Himmel von Orvessa abdeckt. Himmel und Bewertungen werden für den %4 gezeigt.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Himmel bei &amp;Geburt</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>Gehe &amp;zu Datum …</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Eine ganze Zahl von %1 bis %2.</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Degrees, from %1, looking along the ecliptic, to %2, looking down on it.</source>
        <translation>Grad, von %1 (Blick entlang der Ekliptik) bis %2 (Blick von oben auf sie).</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Degrees, from %1 to %2, turning the sky about the ecliptic&apos;s pole.</source>
        <translation>Grad, von %1 bis %2; dreht den Himmel um den Pol der Ekliptik.</translation>
    </message>
    <message>
        <source>Trace date: none yet</source>
        <translation>Himmelsdatum: noch keines</translation>
    </message>
    <message>
        <source>Trace date: %1</source>
        <translation>Himmelsdatum: %1</translation>
    </message>
    <message>
        <source>Trace date</source>
        <translation>Himmelsdatum</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sternzeichen</translation>
    </message>
    <message>
        <source>Legend: Sun orange, Mercury lavender, Venus green, Earth cyan, Mars red, Jupiter blue</source>
        <translation>Legende: Sonne orange, Merkur lavendel, Venus grün, Erde cyan, Mars rot, Jupiter blau</translation>
    </message>
    <message>
        <source>The sky shows %1.</source>
        <translation>Der Himmel zeigt den %1.</translation>
    </message>
    <message>
        <source>Trace started.</source>
        <translation>Abspielen gestartet.</translation>
    </message>
    <message>
        <source>Trace stopped at %1.</source>
        <translation>Abspielen angehalten am %1.</translation>
    </message>
</context>
<context>
    <name>CRatingBar</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 von %3</translation>
    </message>
</context>
<context>
    <name>CReadingDlg</name>
    <message>
        <source>Reading</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>Chosen body</source>
        <translation>Gewählter Himmelskörper</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Bild &amp;speichern …</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Save Wheel Picture...</source>
        <translation>Rad als Bild &amp;speichern …</translation>
    </message>
    <message>
        <source>&amp;Copy Wheel Picture</source>
        <translation>Rad als Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>reading wheel</source>
        <translation>Das Deutungsrad</translation>
    </message>
    <message>
        <source>Save Reading Wheel</source>
        <translation>Deutungsrad speichern</translation>
    </message>
</context>
<context>
    <name>CReadingWheel</name>
    <message>
        <source>Luck, Love and Money</source>
        <translation>Glück, Liebe und Geld</translation>
    </message>
    <message>
        <source>%1 degrees east of the centre of %2</source>
        <translation>%1 Grad östlich der Mitte des Sternzeichens %2</translation>
    </message>
    <message>
        <source>%1 degrees west of the centre of %2</source>
        <translation>%1 Grad westlich der Mitte des Sternzeichens %2</translation>
    </message>
    <message>
        <source>the %1 (%2 degrees) decides its factor</source>
        <translation>der Aspekt %1 (%2 Grad) bestimmt den Faktor</translation>
    </message>
    <message>
        <source>term %1 helps %2</source>
        <translation>Glied %1 hebt %2</translation>
    </message>
    <message>
        <source>term %1 hurts %2</source>
        <translation>Glied %1 senkt %2</translation>
    </message>
    <message>
        <source>term 0 leaves %1 as it is</source>
        <translation>Glied 0 lässt %1 unverändert</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1: %2; %3; %4.</translation>
    </message>
    <message>
        <source>%1, born %2: the sky of %3</source>
        <translation>%1, geboren am %2: der Himmel vom %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2°</source>
        <translation>%1 %2°</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>helps</source>
        <translation>hilft</translation>
    </message>
    <message>
        <source>hurts</source>
        <translation>schadet</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>ohne Wirkung</translation>
    </message>
    <message>
        <source>favourable (multiples of 30°)</source>
        <translation>günstig (Vielfache von 30°)</translation>
    </message>
    <message>
        <source>unfavourable (multiples of 45°)</source>
        <translation>ungünstig (Vielfache von 45°)</translation>
    </message>
    <message>
        <source>deciding aspect</source>
        <translation>entscheidender Aspekt</translation>
    </message>
    <message>
        <source>Love</source>
        <comment>the rating, inside a phrase</comment>
        <translation>Liebe</translation>
    </message>
    <message>
        <source>Money</source>
        <comment>the rating, inside a phrase</comment>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Luck</source>
        <comment>the rating, inside a phrase</comment>
        <translation>Glück</translation>
    </message>
</context>
<context>
    <name>CReadingWheelWidget</name>
    <message>
        <source>Wheel of the reading</source>
        <translation>Rad der Deutung</translation>
    </message>
    <message>
        <source>The five bodies round the sign, clockwise from the top; the arrow keys move from body to body.</source>
        <translation>Die fünf Himmelskörper rund um das Zeichen, im Uhrzeigersinn von oben; die Pfeiltasten gehen von Körper zu Körper.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one JSON object.</source>
        <translation>Ein JSON-Objekt ausgeben.</translation>
    </message>
    <message>
        <source>The bodies and the zodiac constellations at DATE.</source>
        <translation>Die Himmelskörper und die Tierkreissternbilder am DATUM.</translation>
    </message>
    <message>
        <source>cannot render: no picture drawing in this process</source>
        <translation>Zeichnen nicht möglich: Dieser Prozess kann keine Bilder zeichnen</translation>
    </message>
    <message>
        <source>Usage: orvessa [COMMAND [ARGS]]</source>
        <translation>Aufruf: orvessa [BEFEHL [ARGUMENTE]]</translation>
    </message>
    <message>
        <source>%1 (see &apos;orvessa --help&apos;)</source>
        <translation>%1 (siehe „orvessa --help“)</translation>
    </message>
    <message>
        <source>The sky of DATE (YYYY-MM-DD, %1); default today.</source>
        <translation>Der Himmel am DATUM (JJJJ-MM-TT, %1); Vorgabe: heute.</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 mehrfach angegeben</translation>
    </message>
    <message>
        <source>today&apos;s date lies outside the sky&apos;s %1; the sky of %2 is used</source>
        <translation>das heutige Datum liegt außerhalb des Himmels (%1); der Himmel vom %2 wird verwendet</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>Luck, Love and Money for each of N days from DATE, for the sign of BIRTH.
--on DATE is taken as --from DATE.</source>
        <translation>Glück, Liebe und Geld für jeden von N Tagen ab DATUM, für das Sternzeichen von GEBURT.
--on DATUM gilt als --from DATUM.</translation>
    </message>
    <message>
        <source>Print CSV: date,luck,love,money.</source>
        <translation>CSV ausgeben: date,luck,love,money.</translation>
    </message>
    <message>
        <source>Also draw the forecast as a chart into a PNG picture.</source>
        <translation>Die Vorhersage zusätzlich als Diagramm in ein PNG-Bild zeichnen.</translation>
    </message>
    <message>
        <source>--from and --on name the same day: give one</source>
        <translation>--from und --on nennen denselben Tag: nur eines angeben</translation>
    </message>
    <message>
        <source>--size is the size of a chart: give --chart FILE.png too</source>
        <translation>--size ist die Größe eines Diagramms: auch --chart DATEI.png angeben</translation>
    </message>
    <message>
        <source>--json and --csv cannot be given together</source>
        <translation>--json und --csv können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>Forecast for %1, born %2: 1 day from %3

</source>
        <translation>Vorhersage für %1, geboren am %2: 1 Tag ab %3

</translation>
    </message>
    <message numerus="yes">
        <source>Forecast for %1, born %2: %n days from %3

</source>
        <translation>
            <numerusform>Vorhersage für %1, geboren am %2: %n Tag ab %3

</numerusform>
            <numerusform>Vorhersage für %1, geboren am %2: %n Tage ab %3

</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>
* the best day for that rating (the first, when several share the top value)
</source>
        <translation>
* der beste Tag dieser Bewertung (der erste, wenn mehrere den Höchstwert teilen)
</translation>
    </message>
    <message>
        <source>--period must be today, tomorrow, week or month (got %1)</source>
        <translation>--period muss today, tomorrow, week oder month sein (erhalten: %1)</translation>
    </message>
    <message>
        <source>--period %1 from %2 reaches past %3</source>
        <translation>--period %1 ab %2 reicht über %3 hinaus</translation>
    </message>
    <message numerus="yes">
        <source>--explain reads one day, but --period %1 has %n days</source>
        <translation>
            <numerusform>--explain deutet einen Tag, aber --period %1 hat %n Tag</numerusform>
            <numerusform>--explain deutet einen Tag, aber --period %1 hat %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>The sign of each BIRTH and the Luck, Love and Money ratings for the sky of DATE, or their means over a period from DATE. Several birth dates give one line each, in their order.</source>
        <translation>Das Sternzeichen jeder GEBURT und die Bewertungen Glück, Liebe und Geld für den Himmel am DATUM oder ihre Mittelwerte über einen Zeitraum ab DATUM. Mehrere Geburtsdaten ergeben je eine Zeile, in ihrer Reihenfolge.</translation>
    </message>
    <message>
        <source>One JSON object per birth date, one per line.</source>
        <translation>Ein JSON-Objekt je Geburtsdatum, eines pro Zeile.</translation>
    </message>
    <message>
        <source>today (the default), tomorrow, week (the seven days from DATE) or month (DATE to the end of its month); each rating is the mean of the days&apos; ratings. A period that reaches past %1 is refused.</source>
        <translation>today (Vorgabe), tomorrow, week (die sieben Tage ab DATUM) oder month (DATUM bis Monatsende); jede Bewertung ist der Mittelwert der Tage. Ein Zeitraum über %1 hinaus wird abgelehnt.</translation>
    </message>
    <message>
        <source>Each rating term by term, and how far each body stands from the sign&apos;s centre and which aspect decided its term. One day only.</source>
        <translation>Jede Bewertung Glied für Glied, dazu der Abstand jedes Himmelskörpers von der Mitte des Sternzeichens und der Aspekt, der sein Glied bestimmt. Nur für einen Tag.</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1); several may be given, and - reads them from standard input, one per line.</source>
        <translation>Geburtsdatum, JJJJ-MM-TT (%1); mehrere sind möglich, - liest sie von der Standardeingabe, eines pro Zeile.</translation>
    </message>
    <message>
        <source>--explain with several birth dates needs --json (one object a line)</source>
        <translation>--explain mit mehreren Geburtsdaten braucht --json (ein Objekt pro Zeile)</translation>
    </message>
    <message>
        <source>argument %1: </source>
        <translation>Argument %1: </translation>
    </message>
    <message>
        <source>%1 %2 Luck %3 Love %4 Money %5
</source>
        <translation>%1 %2 Glück %3 Liebe %4 Geld %5
</translation>
    </message>
    <message>
        <source>
Why, on %1:
</source>
        <translation>
Warum, am %1:
</translation>
    </message>
    <message>
        <source>cannot draw the chart: no fonts without a GUI application</source>
        <translation>Diagramm nicht zeichenbar: ohne GUI-Anwendung keine Schriften</translation>
    </message>
    <message>
        <source>Draws the sky of DATE off-screen into a PNG picture.</source>
        <translation>Zeichnet den Himmel am DATUM ohne Bildschirm in ein PNG-Bild.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>Das zu schreibende Bild.</translation>
    </message>
    <message>
        <source>cannot draw off-screen: %1</source>
        <translation>Zeichnen ohne Bildschirm nicht möglich: %1</translation>
    </message>
    <message>
        <source>Sky of %1 (day number %2)

</source>
        <translation>Himmel vom %1 (Tag Nummer %2)

</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Himmelskörper</translation>
    </message>
    <message>
        <source>x (AU)</source>
        <translation>x (AE)</translation>
    </message>
    <message>
        <source>y (AU)</source>
        <translation>y (AE)</translation>
    </message>
    <message>
        <source>z (AU)</source>
        <translation>z (AE)</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>
Longitude and latitude: degrees, as seen from the Earth.

</source>
        <translation>
Länge und Breite: Grad, von der Erde aus gesehen.

</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sternzeichen</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Sternbild</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>stars</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>%1 stands before the command %2, which must come first</source>
        <translation>%1 steht vor dem Befehl %2, der zuerst kommen muss</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>Orvessa gives a personal horoscope beside an animated 3-D view of the sky.
Run without arguments to open the window.

Commands:
  %1
      The zodiac sign of each BIRTH and the Luck, Love and Money ratings
      (0-100) for the sky of DATE, as the window&apos;s Submit computes them;
      --period rates tomorrow, a week or the rest of the month, and
      --explain shows each rating term by term. BIRTH - reads birth
      dates from standard input, one per line.
  sky [--on DATE] [--json]
      The Earth, the Sun and four planets at DATE, and the twelve
      zodiac constellations.
  render FILE.png [--on DATE] [--birth BIRTH] [--size WxH] [--tilt %4]
         [--turn %5] [--trail-days N]
      Draws the sky of DATE off-screen into a PNG picture.
  forecast BIRTH [--from DATE] [--days N] [--json | --csv]
           [--chart FILE.png [--size WxH]]
      Luck, Love and Money for each of N days (1-%6, default %7) from
      DATE, best days marked; --chart draws them into a PNG picture.

BIRTH is YYYY-MM-DD with %2.
DATE is YYYY-MM-DD from %3; the default is today.
Run &apos;orvessa COMMAND --help&apos; for a command&apos;s options.
</source>
        <translation>Orvessa zeigt ein persönliches Horoskop neben einer animierten 3D-Ansicht des Himmels.
Ohne Argumente öffnet sich das Fenster.

Befehle:
  %1
      Das Sternzeichen jeder GEBURT und die Bewertungen Glück, Liebe
      und Geld (0-100) für den Himmel am DATUM, wie „Berechnen“ im Fenster;
      --period bewertet morgen, eine Woche oder den Rest des Monats,
      --explain zeigt jede Bewertung Glied für Glied. GEBURT - liest
      Geburtsdaten von der Standardeingabe, eines pro Zeile.
  sky [--on DATUM] [--json]
      Die Erde, die Sonne und vier Planeten am DATUM und die zwölf
      Tierkreissternbilder.
  render DATEI.png [--on DATUM] [--birth GEBURT] [--size BxH] [--tilt %4]
         [--turn %5] [--trail-days N]
      Zeichnet den Himmel am DATUM ohne Bildschirm in ein PNG-Bild.
  forecast GEBURT [--from DATUM] [--days N] [--json | --csv]
           [--chart DATEI.png [--size BxH]]
      Glück, Liebe und Geld für jeden von N Tagen (1-%6, Vorgabe %7) ab
      DATUM, beste Tage markiert; --chart zeichnet sie in ein PNG-Bild.

GEBURT ist JJJJ-MM-TT mit %2.
DATUM ist JJJJ-MM-TT von %3; Vorgabe ist heute.
„orvessa BEFEHL --help“ zeigt die Optionen eines Befehls.
</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1).</source>
        <translation>Geburtsdatum, JJJJ-MM-TT (%1).</translation>
    </message>
    <message>
        <source>The first day (YYYY-MM-DD, %1); default today.</source>
        <translation>Der erste Tag (JJJJ-MM-TT, %1); Vorgabe: heute.</translation>
    </message>
    <message>
        <source>How many days, 1 to %1 (default %2); the last must not pass %3.</source>
        <translation>Wie viele Tage, 1 bis %1 (Vorgabe %2); der letzte darf nicht nach %3 liegen.</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels (default %1x%2).</source>
        <translation>Größe des Diagramms in Pixeln (Vorgabe %1x%2).</translation>
    </message>
    <message>
        <source>Turn toward the sign of BIRTH (YYYY-MM-DD).</source>
        <translation>Zum Sternzeichen von GEBURT drehen (JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>Picture size in pixels, each side 1 to %1 (default %2x%3).</source>
        <translation>Bildgröße in Pixeln, jede Seite 1 bis %1 (Vorgabe %2x%3).</translation>
    </message>
    <message>
        <source>View from above the ecliptic, %1..%2 (default %3).</source>
        <translation>Blick von oberhalb der Ekliptik, %1..%2 (Vorgabe %3).</translation>
    </message>
    <message>
        <source>Ecliptic longitude facing the viewer, %1..%2 degrees.</source>
        <translation>Ekliptikale Länge zum Betrachter hin, %1..%2 Grad.</translation>
    </message>
    <message>
        <source>Days of planet trails before DATE, 0..%1 (default %2).</source>
        <translation>Tage der Planetenspuren vor DATUM, 0..%1 (Vorgabe %2).</translation>
    </message>
    <message>
        <source>day %1-%2, month %3-%4, year %5-%6</source>
        <translation>Tag %1-%2, Monat %3-%4, Jahr %5-%6</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD with %2 (got %3)</source>
        <translation>%1 muss ein Datum JJJJ-MM-TT mit %2 sein (erhalten: %3)</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD from %2 to %3 (got %4)</source>
        <translation>%1 muss ein Datum JJJJ-MM-TT von %2 bis %3 sein (erhalten: %4)</translation>
    </message>
    <message>
        <source>%1 day must be %2 to %3 (got %4)</source>
        <translation>%1: der Tag muss zwischen %2 und %3 liegen (erhalten: %4)</translation>
    </message>
    <message>
        <source>%1 month must be %2 to %3 (got %4)</source>
        <translation>%1: der Monat muss zwischen %2 und %3 liegen (erhalten: %4)</translation>
    </message>
    <message>
        <source>%1 year must be %2 to %3 (got %4)</source>
        <translation>%1: das Jahr muss zwischen %2 und %3 liegen (erhalten: %4)</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3 (got %4)</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein (erhalten: %4)</translation>
    </message>
    <message>
        <source>%1 must be WIDTHxHEIGHT, each 1 to %2 pixels (got %3)</source>
        <translation>%1 muss BREITExHÖHE sein, jede Seite 1 bis %2 Pixel (erhalten: %3)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>Schreiben in die Standardausgabe nicht möglich: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>Schreiben in die Standardausgabe nicht möglich</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4)</source>
        <translation>--days muss ab %2 eine ganze Zahl von 1 bis %1 sein, damit der letzte Tag nicht nach %3 liegt (erhalten: %4)</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4, the default)</source>
        <translation>--days muss ab %2 eine ganze Zahl von 1 bis %1 sein, damit der letzte Tag nicht nach %3 liegt (erhalten: %4, die Vorgabe)</translation>
    </message>
    <message>
        <source>--chart is empty: give the name of the picture to write</source>
        <translation>--chart ist leer: den Namen des zu schreibenden Bildes angeben</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>Lesen der Standardeingabe nicht möglich: %1</translation>
    </message>
    <message>
        <source>cannot write the chart to %1: %2</source>
        <translation>Diagramm kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>FILE.png is empty: give the name of the picture to write</source>
        <translation>DATEI.png ist leer: den Namen des zu schreibenden Bildes angeben</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes, which no birth date is</source>
        <translation>
            <numerusform>Zeile %1 ist länger als %n Byte; so lang ist kein Geburtsdatum</numerusform>
            <numerusform>Zeile %1 ist länger als %n Byte; so lang ist kein Geburtsdatum</numerusform>
        </translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>BIRTH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>GEBURT</translation>
    </message>
    <message>
        <source>N</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>FILE.png</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>DATEI.png</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>BxH</translation>
    </message>
    <message>
        <source>P</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>BIRTH...</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>GEBURT...</translation>
    </message>
    <message>
        <source>Birth date:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Sky of:</source>
        <translation>Himmel vom:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>%1, 1 day from %2 to %3 (the mean of each rating)</source>
        <translation>%1, 1 Tag vom %2 bis %3 (Mittelwert jeder Bewertung)</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n days from %2 to %3 (the mean of each rating)</source>
        <translation>
            <numerusform>%1, %n Tag vom %2 bis %3 (Mittelwert jeder Bewertung)</numerusform>
            <numerusform>%1, %n Tage vom %2 bis %3 (Mittelwert jeder Bewertung)</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign:</source>
        <translation>Sternzeichen:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Glück:</translation>
    </message>
    <message>
        <source>Love:</source>
        <translation>Liebe:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>TILT</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>NEIGUNG</translation>
    </message>
    <message>
        <source>TURN</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>DREHUNG</translation>
    </message>
    <message>
        <source>horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
            [--wheel FILE.png [--size WxH]]</source>
        <extracomment>The command&apos;s synopsis in --help: the value names as the help names them, the command and its options as typed.</extracomment>
        <translation>horoscope GEBURT... [--on DATUM] [--period Z] [--explain] [--json]
            [--wheel DATEI.png [--size BxH]]</translation>
    </message>
    <message>
        <source>Also draw the reading of one BIRTH as a wheel into a PNG picture: the bodies around the sign, their aspects and terms (the first day&apos;s, with --period).</source>
        <translation>Die Deutung einer GEBURT zusätzlich als Rad in ein PNG-Bild zeichnen: die Himmelskörper rund um das Sternzeichen, ihre Aspekte und Glieder (mit --period die des ersten Tages).</translation>
    </message>
    <message>
        <source>The wheel&apos;s size in pixels (default %1x%2).</source>
        <translation>Größe des Rades in Pixeln (Vorgabe %1x%2).</translation>
    </message>
    <message>
        <source>--size is the size of a wheel: give --wheel FILE.png too</source>
        <translation>--size ist die Größe eines Rades: auch --wheel DATEI.png angeben</translation>
    </message>
    <message>
        <source>--wheel is empty: give the name of the picture to write</source>
        <translation>--wheel ist leer: den Namen des zu schreibenden Bildes angeben</translation>
    </message>
    <message>
        <source>--wheel draws one birth date: give one BIRTH, not several or -</source>
        <translation>--wheel zeichnet ein Geburtsdatum: eine GEBURT angeben, nicht mehrere oder -</translation>
    </message>
    <message>
        <source>cannot draw the wheel: no fonts without a GUI application</source>
        <translation>Rad nicht zeichenbar: ohne GUI-Anwendung keine Schriften</translation>
    </message>
    <message>
        <source>cannot write the wheel to %1: %2</source>
        <translation>Rad kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>not enough memory to finish; nothing more was done</source>
        <translation>Nicht genug Speicher, um abzuschließen; sonst wurde nichts getan</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>Bild kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 day: %2 %3 has %n days (got %4)</source>
        <comment>a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: der %2 %3 hat %n Tag (erhalten: %4)</numerusform>
            <numerusform>%1: der %2 %3 hat %n Tage (erhalten: %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8 text</source>
        <translation>Argument %1 ist kein gültiger UTF-8-Text</translation>
    </message>
</context>
<context>
    <name>Constellations</name>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
</context>
<context>
    <name>ForecastChart</name>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name (%1) and its year (%2) over the chart&apos;s days</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>TT</translation>
    </message>
    <message>
        <source>YY</source>
        <translation>JJ</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>Horoskop</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Trace Date:</source>
        <translation>Himmelsdatum:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Orvessa</source>
        <translation>Über Orvessa</translation>
    </message>
    <message>
        <source>&amp;Forecast</source>
        <translation>Vor&amp;hersage</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>He&amp;ute</translation>
    </message>
    <message>
        <source>This &amp;Week</source>
        <translation>Diese &amp;Woche</translation>
    </message>
    <message>
        <source>This Mo&amp;nth</source>
        <translation>Dieser Mo&amp;nat</translation>
    </message>
    <message>
        <source>Tomo&amp;rrow</source>
        <translation>M&amp;orgen</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Himmel bei &amp;Geburt</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Monat</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Berechnen</translation>
    </message>
</context>
<context>
    <name>HumanText</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>quotation marks around a value the user gave</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>LocaleDates</name>
    <message>
        <source>%1, %2</source>
        <comment>a weekday (%1) and a date (%2) inside a sentence</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a short weekday (%1) and a short date (%2) labelling one day of a chart</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PrivateLibrary</name>
    <message>
        <source>orvessa: cannot load part of the program: %1</source>
        <translation>orvessa: Ein Teil des Programms lässt sich nicht laden: %1</translation>
    </message>
    <message>
        <source>orvessa: %1 is not part of this program: %2</source>
        <translation>orvessa: %1 gehört nicht zu diesem Programm: %2</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>orvessa: no display for the window (neither WAYLAND_DISPLAY nor DISPLAY is set); the command line works without one: orvessa --help</source>
        <translation>orvessa: keine Anzeige für das Fenster (weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt); die Befehlszeile funktioniert auch ohne: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: cannot open the display %1 for the window; the command line works without one: orvessa --help</source>
        <translation>orvessa: Die Anzeige %1 lässt sich für das Fenster nicht öffnen; die Befehlszeile funktioniert auch ohne: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: Qt has no platform plugin %1 for the window (-platform or QT_QPA_PLATFORM); installed: %2; the command line works without one: orvessa --help</source>
        <translation>orvessa: Qt hat kein Plattform-Plugin %1 für das Fenster (-platform oder QT_QPA_PLATFORM); vorhanden: %2; die Befehlszeile funktioniert ohne: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: lost the connection to the display %1 (%2)</source>
        <translation>orvessa: Die Verbindung zur Anzeige %1 ist abgebrochen (%2)</translation>
    </message>
    <message>
        <source>orvessa: %1=%2 is no scale factor for the window: each must be a number from %3 to %4</source>
        <translation>orvessa: %1=%2 ist kein Skalierungsfaktor für das Fenster: Jeder muss eine Zahl von %3 bis %4 sein</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>RTL for a language written from right to left, LTR otherwise.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RatingExplanation</name>
    <message>
        <source>conjunction</source>
        <translation>Konjunktion</translation>
    </message>
    <message>
        <source>semi-sextile</source>
        <translation>Halbsextil</translation>
    </message>
    <message>
        <source>semi-square</source>
        <translation>Halbquadrat</translation>
    </message>
    <message>
        <source>sextile</source>
        <translation>Sextil</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>trine</source>
        <translation>Trigon</translation>
    </message>
    <message>
        <source>sesquiquadrate</source>
        <translation>Anderthalbquadrat</translation>
    </message>
    <message>
        <source>quincunx</source>
        <translation>Quincunx</translation>
    </message>
    <message>
        <source>opposition</source>
        <translation>Opposition</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Liebe</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>Geburt</translation>
    </message>
    <message>
        <source>
Seen from the Sun (the Sun itself counts as longitude 0):
</source>
        <translation>
Von der Sonne aus gesehen (die Sonne selbst zählt als Länge 0):
</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, angezeigt als %2</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; term %7.</source>
        <translation>%1: %2 Grad von der Mitte des Sternbilds %3 entfernt; der Aspekt %4 (%5 Grad) bestimmt den Faktor, %6; Glied %7.</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; latitude %7 degrees against the centre&apos;s %8, ratio %9; term %10.</source>
        <translation>%1: %2 Grad von der Mitte des Sternbilds %3 entfernt; der Aspekt %4 (%5 Grad) bestimmt den Faktor, %6; Breite %7 Grad gegenüber %8 der Mitte, Verhältnis %9; Glied %10.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a term of a sum: its number (%1) and its name (%2)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>Am %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The mean of the %n days from %1 to %2.
</source>
        <translation>
            <numerusform>Der Mittelwert über %n Tag vom %1 bis zum %2.
</numerusform>
            <numerusform>Der Mittelwert über die %n Tage vom %1 bis zum %2.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Day by day: %1.
</source>
        <translation>Tag für Tag: %1.
</translation>
    </message>
    <message>
        <source>On %1, the first day: %2</source>
        <translation>Am %1, dem ersten Tag: %2</translation>
    </message>
    <message>
        <source>Each bar shows the mean of the days&apos; ratings; here is how the first day&apos;s came about.
</source>
        <translation>Jeder Balken zeigt den Mittelwert der Tage; so kam der Wert des ersten Tages zustande.
</translation>
    </message>
    <message>
        <source>
On %1:
</source>
        <translation>
Am %1:
</translation>
    </message>
    <message>
        <source>Born %1 (%2), rated for the sky of %3: Luck %4, Love %5, Money %6.
</source>
        <translation>Geboren am %1 (%2), bewertet für den Himmel vom %3: Glück %4, Liebe %5, Geld %6.
</translation>
    </message>
    <message numerus="yes">
        <source>Born %1 (%2), rated for the %n days from %3 to %4: Luck %5, Love %6, Money %7.
</source>
        <translation>
            <numerusform>Geboren am %1 (%2), bewertet für %n Tag vom %3 bis zum %4: Glück %5, Liebe %6, Geld %7.
</numerusform>
            <numerusform>Geboren am %1 (%2), bewertet für die %n Tage vom %3 bis zum %4: Glück %5, Liebe %6, Geld %7.
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: Luck %3, Love %4, Money %5.</source>
        <comment>the sign, the day rated, the three ratings</comment>
        <translation>%1, %2: Glück %3, Liebe %4, Geld %5.</translation>
    </message>
    <message>
        <source>%1, %2 to %3: Luck %4, Love %5, Money %6.</source>
        <comment>the sign, the first and last day rated, the three ratings</comment>
        <translation>%1, %2 bis %3: Glück %4, Liebe %5, Geld %6.</translation>
    </message>
</context>
<context>
    <name>RatingPeriod</name>
    <message>
        <source>today</source>
        <comment>the period of the text report</comment>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>the period of the text report</comment>
        <translation>morgen</translation>
    </message>
    <message>
        <source>week</source>
        <comment>the period of the text report</comment>
        <translation>Woche</translation>
    </message>
    <message>
        <source>month</source>
        <comment>the period of the text report</comment>
        <translation>Monat</translation>
    </message>
</context>
<context>
    <name>SkyBodies</name>
    <message>
        <source>EARTH</source>
        <translation>ERDE</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>SONNE</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>MERKUR</translation>
    </message>
    <message>
        <source>VENUS</source>
        <translation>VENUS</translation>
    </message>
    <message>
        <source>MARS</source>
        <translation>MARS</translation>
    </message>
    <message>
        <source>JUPITER</source>
        <translation>JUPITER</translation>
    </message>
</context>
<context>
    <name>SkyPictureExport</name>
    <message>
        <source>There is no sky picture to take: the 3-D view is not shown.</source>
        <translation>Kein Himmelsbild zum Speichern oder Kopieren: Die 3D-Ansicht wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>Das Himmelsbild</translation>
    </message>
    <message>
        <source>Save Sky Picture</source>
        <translation>Himmelsbild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The %1 could not be saved to %2: %3.</source>
        <translation>%1 konnte nicht unter %2 gespeichert werden: %3.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which is more than settings ever take</source>
        <translation>größer als 1 MiB, mehr als Einstellungen je brauchen</translation>
    </message>
    <message>
        <source>another program (%1, process %2) held the lock file %3 for over 10 seconds</source>
        <translation>ein anderes Programm (%1, Prozess %2) hielt die Sperrdatei %3 länger als 10 Sekunden</translation>
    </message>
    <message>
        <source>another program held the lock file %1 for over 10 seconds</source>
        <translation>ein anderes Programm hielt die Sperrdatei %1 länger als 10 Sekunden</translation>
    </message>
    <message>
        <source>no permission to make the lock file %1</source>
        <translation>keine Berechtigung, die Sperrdatei %1 anzulegen</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>die Sperrdatei %1 ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>the written file did not read back as written</source>
        <translation>die geschriebene Datei las sich nicht so zurück, wie sie geschrieben wurde</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 ließ sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>ZodiacSigns</name>
    <message>
        <source>AQUARIUS </source>
        <translation>WASSERMANN</translation>
    </message>
    <message>
        <source>PISCES </source>
        <translation>FISCHE</translation>
    </message>
    <message>
        <source>ARIES </source>
        <translation>WIDDER</translation>
    </message>
    <message>
        <source>TAURUS </source>
        <translation>STIER</translation>
    </message>
    <message>
        <source>GEMINI </source>
        <translation>ZWILLINGE</translation>
    </message>
    <message>
        <source>CANCER </source>
        <translation>KREBS</translation>
    </message>
    <message>
        <source>LEO </source>
        <translation>LÖWE</translation>
    </message>
    <message>
        <source>VIRGO </source>
        <translation>JUNGFRAU</translation>
    </message>
    <message>
        <source>LIBRA </source>
        <translation>WAAGE</translation>
    </message>
    <message>
        <source>SCORPIO </source>
        <translation>SKORPION</translation>
    </message>
    <message>
        <source>SAGGITTARIUS </source>
        <translation>SCHÜTZE</translation>
    </message>
    <message>
        <source>CAPRICORN </source>
        <translation>STEINBOCK</translation>
    </message>
</context>
</TS>
