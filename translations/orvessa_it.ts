<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Orvessa Version %1</source>
        <translation>Orvessa versione %1</translation>
    </message>
    <message>
        <source>The name Orvessa in green capitals over the Twins on an orange-brown glow</source>
        <translation>Il nome Orvessa in maiuscole verdi sopra i Gemelli su un bagliore bruno-arancio</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Inserire un numero intero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Inserire un numero intero tra %1 e %2.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: inserire un numero intero.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer between %2 and %3.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: inserire un numero intero tra %2 e %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 has %n days.</source>
        <comment>a month&apos;s name (%1) and its year (%2)</comment>
        <translation>
            <numerusform>Il mese di %1 %2 ha %n giorno.</numerusform>
            <numerusform>Il mese di %1 %2 ha %n giorni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 %3 has %n days.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it; a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: %2 %3 ha %n giorno.</numerusform>
            <numerusform>%1: %2 %3 ha %n giorni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDatePanel</name>
    <message>
        <source>Today&apos;s date</source>
        <translation>Data di oggi</translation>
    </message>
    <message>
        <source>Todays date: %1</source>
        <translation>Oggi: %1</translation>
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
        <translation>%1 (oggi)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1 (giorno migliore)</translation>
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
        <translation>%1, data di nascita: %2</translation>
    </message>
    <message>
        <source>best day</source>
        <translation>giorno migliore</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>CForecastChartWidget</name>
    <message>
        <source>Forecast chart</source>
        <translation>Grafico della previsione</translation>
    </message>
    <message numerus="yes">
        <source>Luck, Love and Money for %n days; the arrow keys move from day to day.</source>
        <translation>
            <numerusform>Fortuna, amore e denaro per %n giorno; le frecce passano da un giorno all’altro.</numerusform>
            <numerusform>Fortuna, amore e denaro per %n giorni; le frecce passano da un giorno all’altro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Giorno %1 di %2</translation>
    </message>
</context>
<context>
    <name>CForecastView</name>
    <message>
        <source>There is no chart to take: the birth date is not valid.</source>
        <translation>Nessun grafico da salvare o copiare: la data di nascita non è valida.</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Previsione</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Salva immagine…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copia immagine</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Save Chart Picture...</source>
        <translation>&amp;Salva il grafico come immagine…</translation>
    </message>
    <message>
        <source>&amp;Copy Chart Picture</source>
        <translation>&amp;Copia il grafico come immagine</translation>
    </message>
    <message>
        <source>Forecast for %1</source>
        <translation>Previsione per %1</translation>
    </message>
    <message>
        <source>No forecast: the birth date in the fields is not valid.
Correct it and press Submit.</source>
        <translation>Nessuna previsione: la data di nascita nei campi non è valida.
Correggila e premi «Calcola».</translation>
    </message>
    <message>
        <source>forecast chart</source>
        <translation>il grafico della previsione</translation>
    </message>
    <message>
        <source>Save Forecast Chart</source>
        <translation>Salva il grafico della previsione</translation>
    </message>
</context>
<context>
    <name>CGlView</name>
    <message>
        <source>Sky</source>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>The sky of %1, facing %2.</source>
        <translation>Il cielo di %1, rivolto verso la costellazione %2.</translation>
    </message>
    <message>
        <source>The left and right arrow keys or a drag sideways turn it, the up and down arrow keys or a drag up and down tilt it; a double-click turns it back to the chosen sign; %1 copies the picture.</source>
        <translation>Le frecce sinistra e destra o un trascinamento laterale lo ruotano, le frecce su e giù o un trascinamento verticale lo inclinano; un doppio clic lo riporta al segno scelto; %1 copia l’immagine.</translation>
    </message>
    <message>
        <source>The 3-D sky cannot be shown: OpenGL is not available on this display.</source>
        <translation>Impossibile mostrare il cielo in 3D: OpenGL non è disponibile su questo schermo.</translation>
    </message>
    <message>
        <source>The sky of no day yet, facing %1.</source>
        <translation>Il cielo, ancora senza giorno, rivolto verso la costellazione %1.</translation>
    </message>
    <message>
        <source>%1: facing %2, turn %3°, tilt %4°</source>
        <translation>%1: rivolto verso la costellazione %2, rotazione %3°, inclinazione %4°</translation>
    </message>
</context>
<context>
    <name>CGoToDateDlg</name>
    <message>
        <source>Go to Date</source>
        <translation>Vai alla data</translation>
    </message>
    <message>
        <source>Show the sky of &amp;day:</source>
        <translation>Mostra il cielo del &amp;giorno:</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendario…</translation>
    </message>
    <message>
        <source>Opens a calendar to choose the day; Alt+Down in the field does too.</source>
        <translation>Apre un calendario per scegliere il giorno; anche Alt+Giù nel campo lo fa.</translation>
    </message>
    <message>
        <source>Its parts in order: %1, %2, %3.</source>
        <translation>Ordine delle parti: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
</context>
<context>
    <name>CHoroscopeApp</name>
    <message>
        <source>the stored birth date (day %1, month %2, year %3) is out of range; the window starts with %4</source>
        <translation>la data di nascita salvata (giorno %1, mese %2, anno %3) è fuori intervallo; la finestra si apre con %4</translation>
    </message>
    <message>
        <source>Orvessa could not save its settings to %1 (%2). The next start opens with the settings saved before.</source>
        <translation>Orvessa non ha potuto salvare le impostazioni in %1 (%2). Al prossimo avvio si aprirà con le impostazioni salvate prima.</translation>
    </message>
    <message>
        <source>Orvessa cannot keep its settings in %1 (%2): the window opens with the defaults, and nothing is saved there.</source>
        <translation>Orvessa non può conservare le impostazioni in %1 (%2): la finestra si apre con i valori predefiniti e lì non viene salvato nulla.</translation>
    </message>
</context>
<context>
    <name>CHoroscopeDlg</name>
    <message>
        <source>&amp;Forecast...</source>
        <translation>&amp;Previsione…</translation>
    </message>
    <message>
        <source>&amp;Save Sky Picture...</source>
        <translation>&amp;Salva immagine del cielo…</translation>
    </message>
    <message>
        <source>&amp;Copy Sky Picture</source>
        <translation>&amp;Copia immagine del cielo</translation>
    </message>
    <message>
        <source>&amp;About Orvessa...</source>
        <translation>&amp;Informazioni su Orvessa…</translation>
    </message>
    <message>
        <source>&amp;Reading...</source>
        <translation>In&amp;terpretazione…</translation>
    </message>
    <message>
        <source>Today&apos;s date, %1, lies outside the years %2 to %3 that the sky of Orvessa covers. The sky and the ratings are shown for %4.</source>
        <translation>La data di oggi, %1, è fuori dagli anni dal %2 al %3 coperti dal cielo di Orvessa. Il cielo e i punteggi sono mostrati per il %4.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Cielo alla &amp;nascita</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>&amp;Vai alla data…</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mese di nascita</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Giorno di nascita</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Anno di nascita</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Degrees, from %1, looking along the ecliptic, to %2, looking down on it.</source>
        <translation>Gradi, da %1, guardando lungo l’eclittica, a %2, guardandola dall’alto.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Degrees, from %1 to %2, turning the sky about the ecliptic&apos;s pole.</source>
        <translation>Gradi, da %1 a %2; ruota il cielo attorno al polo dell’eclittica.</translation>
    </message>
    <message>
        <source>Trace date: none yet</source>
        <translation>Data del cielo: ancora nessuna</translation>
    </message>
    <message>
        <source>Trace date: %1</source>
        <translation>Data del cielo: %1</translation>
    </message>
    <message>
        <source>Trace date</source>
        <translation>Data del cielo</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Legend: Sun orange, Mercury lavender, Venus green, Earth cyan, Mars red, Jupiter blue</source>
        <translation>Legenda: Sole arancione, Mercurio lavanda, Venere verde, Terra ciano, Marte rosso, Giove blu</translation>
    </message>
    <message>
        <source>The sky shows %1.</source>
        <translation>Il cielo mostra il %1.</translation>
    </message>
    <message>
        <source>Trace started.</source>
        <translation>Avanzamento avviato.</translation>
    </message>
    <message>
        <source>Trace stopped at %1.</source>
        <translation>Avanzamento fermato al %1.</translation>
    </message>
</context>
<context>
    <name>CRatingBar</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 su %3</translation>
    </message>
</context>
<context>
    <name>CReadingDlg</name>
    <message>
        <source>Reading</source>
        <translation>Interpretazione</translation>
    </message>
    <message>
        <source>Chosen body</source>
        <translation>Astro scelto</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Salva immagine…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copia immagine</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Save Wheel Picture...</source>
        <translation>&amp;Salva la ruota come immagine…</translation>
    </message>
    <message>
        <source>&amp;Copy Wheel Picture</source>
        <translation>&amp;Copia la ruota come immagine</translation>
    </message>
    <message>
        <source>reading wheel</source>
        <translation>la ruota dell’interpretazione</translation>
    </message>
    <message>
        <source>Save Reading Wheel</source>
        <translation>Salva la ruota dell’interpretazione</translation>
    </message>
</context>
<context>
    <name>CReadingWheel</name>
    <message>
        <source>Luck, Love and Money</source>
        <translation>fortuna, amore e denaro</translation>
    </message>
    <message>
        <source>%1 degrees east of the centre of %2</source>
        <translation>a %1 gradi a est del centro del segno %2</translation>
    </message>
    <message>
        <source>%1 degrees west of the centre of %2</source>
        <translation>a %1 gradi a ovest del centro del segno %2</translation>
    </message>
    <message>
        <source>the %1 (%2 degrees) decides its factor</source>
        <translation>l’aspetto %1 (%2 gradi) ne decide il fattore</translation>
    </message>
    <message>
        <source>term %1 helps %2</source>
        <translation>termine %1: aggiunge a %2</translation>
    </message>
    <message>
        <source>term %1 hurts %2</source>
        <translation>termine %1: toglie a %2</translation>
    </message>
    <message>
        <source>term 0 leaves %1 as it is</source>
        <translation>termine 0: non cambia %1</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1: %2; %3; %4.</translation>
    </message>
    <message>
        <source>%1, born %2: the sky of %3</source>
        <translation>%1, nascita il %2: il cielo del %3</translation>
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
        <translation>aiuta</translation>
    </message>
    <message>
        <source>hurts</source>
        <translation>nuoce</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>nessun effetto</translation>
    </message>
    <message>
        <source>favourable (multiples of 30°)</source>
        <translation>favorevole (multipli di 30°)</translation>
    </message>
    <message>
        <source>unfavourable (multiples of 45°)</source>
        <translation>sfavorevole (multipli di 45°)</translation>
    </message>
    <message>
        <source>deciding aspect</source>
        <translation>aspetto decisivo</translation>
    </message>
    <message>
        <source>Love</source>
        <comment>the rating, inside a phrase</comment>
        <translation>amore</translation>
    </message>
    <message>
        <source>Money</source>
        <comment>the rating, inside a phrase</comment>
        <translation>denaro</translation>
    </message>
    <message>
        <source>Luck</source>
        <comment>the rating, inside a phrase</comment>
        <translation>fortuna</translation>
    </message>
</context>
<context>
    <name>CReadingWheelWidget</name>
    <message>
        <source>Wheel of the reading</source>
        <translation>Ruota dell’interpretazione</translation>
    </message>
    <message>
        <source>The five bodies round the sign, clockwise from the top; the arrow keys move from body to body.</source>
        <translation>I cinque corpi celesti attorno al segno, in senso orario dall’alto; i tasti freccia passano da un corpo celeste all’altro.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one JSON object.</source>
        <translation>Stampa un oggetto JSON.</translation>
    </message>
    <message>
        <source>The bodies and the zodiac constellations at DATE.</source>
        <translation>I corpi celesti e le costellazioni dello zodiaco alla DATA.</translation>
    </message>
    <message>
        <source>cannot render: no picture drawing in this process</source>
        <translation>impossibile disegnare: questo processo non disegna immagini</translation>
    </message>
    <message>
        <source>Usage: orvessa [COMMAND [ARGS]]</source>
        <translation>Uso: orvessa [COMANDO [ARGOMENTI]]</translation>
    </message>
    <message>
        <source>%1 (see &apos;orvessa --help&apos;)</source>
        <translation>%1 (vedi «orvessa --help»)</translation>
    </message>
    <message>
        <source>The sky of DATE (YYYY-MM-DD, %1); default today.</source>
        <translation>Il cielo alla DATA (AAAA-MM-GG, %1); predefinito oggi.</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 indicato più di una volta</translation>
    </message>
    <message>
        <source>today&apos;s date lies outside the sky&apos;s %1; the sky of %2 is used</source>
        <translation>la data di oggi è fuori dal cielo (%1); si usa il cielo del %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>manca %1</translation>
    </message>
    <message>
        <source>Luck, Love and Money for each of N days from DATE, for the sign of BIRTH.
--on DATE is taken as --from DATE.</source>
        <translation>Fortuna, amore e denaro per ciascuno di N giorni dalla DATA, per il segno di NASCITA.
--on DATA vale come --from DATA.</translation>
    </message>
    <message>
        <source>Print CSV: date,luck,love,money.</source>
        <translation>Stampa CSV: date,luck,love,money.</translation>
    </message>
    <message>
        <source>Also draw the forecast as a chart into a PNG picture.</source>
        <translation>Disegna anche la previsione come grafico in un’immagine PNG.</translation>
    </message>
    <message>
        <source>--from and --on name the same day: give one</source>
        <translation>--from e --on indicano lo stesso giorno: indicarne uno solo</translation>
    </message>
    <message>
        <source>--size is the size of a chart: give --chart FILE.png too</source>
        <translation>--size è la dimensione di un grafico: indicare anche --chart FILE.png</translation>
    </message>
    <message>
        <source>--json and --csv cannot be given together</source>
        <translation>--json e --csv non possono essere indicati insieme</translation>
    </message>
    <message>
        <source>Forecast for %1, born %2: 1 day from %3

</source>
        <translation>Previsione per %1 (nascita: %2): 1 giorno dal %3

</translation>
    </message>
    <message numerus="yes">
        <source>Forecast for %1, born %2: %n days from %3

</source>
        <translation>
            <numerusform>Previsione per %1 (nascita: %2): %n giorno dal %3

</numerusform>
            <numerusform>Previsione per %1 (nascita: %2): %n giorni dal %3

</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>
* the best day for that rating (the first, when several share the top value)
</source>
        <translation>
* il giorno migliore per quel punteggio (il primo, se più giorni condividono il massimo)
</translation>
    </message>
    <message>
        <source>--period must be today, tomorrow, week or month (got %1)</source>
        <translation>--period deve essere today, tomorrow, week o month (ricevuto %1)</translation>
    </message>
    <message>
        <source>--period %1 from %2 reaches past %3</source>
        <translation>--period %1 dal %2 va oltre il %3</translation>
    </message>
    <message numerus="yes">
        <source>--explain reads one day, but --period %1 has %n days</source>
        <translation>
            <numerusform>--explain interpreta un solo giorno, ma --period %1 ha %n giorno</numerusform>
            <numerusform>--explain interpreta un solo giorno, ma --period %1 ha %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>The sign of each BIRTH and the Luck, Love and Money ratings for the sky of DATE, or their means over a period from DATE. Several birth dates give one line each, in their order.</source>
        <translation>Il segno di ogni NASCITA e i punteggi di fortuna, amore e denaro per il cielo alla DATA, o le loro medie su un periodo dalla DATA. Più date di nascita danno una riga ciascuna, nel loro ordine.</translation>
    </message>
    <message>
        <source>One JSON object per birth date, one per line.</source>
        <translation>Un oggetto JSON per data di nascita, uno per riga.</translation>
    </message>
    <message>
        <source>today (the default), tomorrow, week (the seven days from DATE) or month (DATE to the end of its month); each rating is the mean of the days&apos; ratings. A period that reaches past %1 is refused.</source>
        <translation>today (predefinito), tomorrow, week (i sette giorni dalla DATA) o month (dalla DATA alla fine del mese); ogni punteggio è la media di quelli dei giorni. Un periodo che va oltre il %1 è rifiutato.</translation>
    </message>
    <message>
        <source>Each rating term by term, and how far each body stands from the sign&apos;s centre and which aspect decided its term. One day only.</source>
        <translation>Ogni punteggio termine per termine, la distanza di ogni corpo celeste dal centro del segno e l’aspetto che ne ha deciso il termine. Un solo giorno.</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1); several may be given, and - reads them from standard input, one per line.</source>
        <translation>Data di nascita, AAAA-MM-GG (%1); se ne possono dare più di una, e - le legge dall’input standard, una per riga.</translation>
    </message>
    <message>
        <source>--explain with several birth dates needs --json (one object a line)</source>
        <translation>--explain con più date di nascita richiede --json (un oggetto per riga)</translation>
    </message>
    <message>
        <source>argument %1: </source>
        <translation>argomento %1: </translation>
    </message>
    <message>
        <source>%1 %2 Luck %3 Love %4 Money %5
</source>
        <translation>%1 %2 fortuna %3 amore %4 denaro %5
</translation>
    </message>
    <message>
        <source>
Why, on %1:
</source>
        <translation>
Perché, il %1:
</translation>
    </message>
    <message>
        <source>cannot draw the chart: no fonts without a GUI application</source>
        <translation>impossibile disegnare il grafico: nessun carattere senza applicazione grafica</translation>
    </message>
    <message>
        <source>Draws the sky of DATE off-screen into a PNG picture.</source>
        <translation>Disegna il cielo alla DATA fuori schermo in un’immagine PNG.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>L’immagine da scrivere.</translation>
    </message>
    <message>
        <source>cannot draw off-screen: %1</source>
        <translation>impossibile disegnare fuori schermo: %1</translation>
    </message>
    <message>
        <source>Sky of %1 (day number %2)

</source>
        <translation>Cielo del %1 (giorno numero %2)

</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corpo celeste</translation>
    </message>
    <message>
        <source>x (AU)</source>
        <translation>x (UA)</translation>
    </message>
    <message>
        <source>y (AU)</source>
        <translation>y (UA)</translation>
    </message>
    <message>
        <source>z (AU)</source>
        <translation>z (UA)</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitudine</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>latitudine</translation>
    </message>
    <message>
        <source>
Longitude and latitude: degrees, as seen from the Earth.

</source>
        <translation>
Longitudine e latitudine: gradi, viste dalla Terra.

</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Costellazione</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>raggio</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>anello</translation>
    </message>
    <message>
        <source>stars</source>
        <translation>stelle</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando sconosciuto %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>%1 stands before the command %2, which must come first</source>
        <translation>%1 precede il comando %2, che deve venire per primo</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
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
        <translation>Orvessa offre un oroscopo personale accanto a una vista 3D animata del cielo.
Senza argomenti apre la finestra.

Comandi:
  %1
      Il segno zodiacale di ogni NASCITA e i punteggi di fortuna,
      amore e denaro (0-100) per il cielo alla DATA, come «Calcola»;
      --period valuta domani, una settimana o il resto del mese, e
      --explain mostra ogni punteggio termine per termine. NASCITA - legge
      le date di nascita dall’input standard, una per riga.
  sky [--on DATA] [--json]
      La Terra, il Sole e quattro pianeti alla DATA, e le dodici
      costellazioni dello zodiaco.
  render FILE.png [--on DATA] [--birth NASCITA] [--size LxA] [--tilt %4]
         [--turn %5] [--trail-days N]
      Disegna il cielo alla DATA fuori schermo in un’immagine PNG.
  forecast NASCITA [--from DATA] [--days N] [--json | --csv]
           [--chart FILE.png [--size LxA]]
      Fortuna, amore e denaro per ciascuno di N giorni (1-%6, predefinito
      %7) dalla DATA, con i giorni migliori segnati; --chart li disegna in
      un’immagine PNG.

NASCITA è AAAA-MM-GG con %2.
DATA è AAAA-MM-GG, %3; predefinito oggi.
«orvessa COMANDO --help» mostra le opzioni di un comando.
</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1).</source>
        <translation>Data di nascita, AAAA-MM-GG (%1).</translation>
    </message>
    <message>
        <source>The first day (YYYY-MM-DD, %1); default today.</source>
        <translation>Il primo giorno (AAAA-MM-GG, %1); predefinito oggi.</translation>
    </message>
    <message>
        <source>How many days, 1 to %1 (default %2); the last must not pass %3.</source>
        <translation>Quanti giorni, da 1 a %1 (predefinito %2); l’ultimo non deve superare il %3.</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels (default %1x%2).</source>
        <translation>Dimensioni del grafico in pixel (predefinite %1x%2).</translation>
    </message>
    <message>
        <source>Turn toward the sign of BIRTH (YYYY-MM-DD).</source>
        <translation>Ruotare verso il segno di NASCITA (AAAA-MM-GG).</translation>
    </message>
    <message>
        <source>Picture size in pixels, each side 1 to %1 (default %2x%3).</source>
        <translation>Dimensioni dell’immagine in pixel, ogni lato da 1 a %1 (predefinite %2x%3).</translation>
    </message>
    <message>
        <source>View from above the ecliptic, %1..%2 (default %3).</source>
        <translation>Vista da sopra l’eclittica, %1..%2 (predefinito %3).</translation>
    </message>
    <message>
        <source>Ecliptic longitude facing the viewer, %1..%2 degrees.</source>
        <translation>Longitudine eclittica rivolta all’osservatore, %1..%2 gradi.</translation>
    </message>
    <message>
        <source>Days of planet trails before DATE, 0..%1 (default %2).</source>
        <translation>Giorni di scie dei pianeti prima della DATA, 0..%1 (predefinito %2).</translation>
    </message>
    <message>
        <source>day %1-%2, month %3-%4, year %5-%6</source>
        <translation>giorno %1-%2, mese %3-%4, anno %5-%6</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD with %2 (got %3)</source>
        <translation>%1 deve essere una data AAAA-MM-GG con %2 (ricevuto %3)</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD from %2 to %3 (got %4)</source>
        <translation>%1 deve essere una data AAAA-MM-GG dal %2 al %3 (ricevuto %4)</translation>
    </message>
    <message>
        <source>%1 day must be %2 to %3 (got %4)</source>
        <translation>%1: il giorno deve essere tra %2 e %3 (ricevuto %4)</translation>
    </message>
    <message>
        <source>%1 month must be %2 to %3 (got %4)</source>
        <translation>%1: il mese deve essere tra %2 e %3 (ricevuto %4)</translation>
    </message>
    <message>
        <source>%1 year must be %2 to %3 (got %4)</source>
        <translation>%1: l’anno deve essere tra %2 e %3 (ricevuto %4)</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3 (got %4)</source>
        <translation>%1 deve essere un numero intero da %2 a %3 (ricevuto %4)</translation>
    </message>
    <message>
        <source>%1 must be WIDTHxHEIGHT, each 1 to %2 pixels (got %3)</source>
        <translation>%1 deve essere LARGHEZZAxALTEZZA, ciascun lato da 1 a %2 pixel (ricevuto %3)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sull’output standard: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossibile scrivere sull’output standard</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4)</source>
        <translation>--days deve essere un numero intero da 1 a %1 dal %2, perché l’ultimo giorno non superi il %3 (ricevuto %4)</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4, the default)</source>
        <translation>--days deve essere un numero intero da 1 a %1 dal %2, perché l’ultimo giorno non superi il %3 (ricevuto %4, il valore predefinito)</translation>
    </message>
    <message>
        <source>--chart is empty: give the name of the picture to write</source>
        <translation>--chart è vuoto: indicare il nome dell’immagine da scrivere</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>riga %1: </translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>impossibile leggere l’input standard: %1</translation>
    </message>
    <message>
        <source>cannot write the chart to %1: %2</source>
        <translation>impossibile scrivere il grafico in %1: %2</translation>
    </message>
    <message>
        <source>FILE.png is empty: give the name of the picture to write</source>
        <translation>FILE.png è vuoto: indicare il nome dell’immagine da scrivere</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes, which no birth date is</source>
        <translation>
            <numerusform>la riga %1 supera %n byte; nessuna data di nascita è così lunga</numerusform>
            <numerusform>la riga %1 supera %n byte; nessuna data di nascita è così lunga</numerusform>
        </translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>DATA</translation>
    </message>
    <message>
        <source>BIRTH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>NASCITA</translation>
    </message>
    <message>
        <source>N</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>FILE.png</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>FILE.png</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>LxA</translation>
    </message>
    <message>
        <source>P</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>BIRTH...</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>NASCITA...</translation>
    </message>
    <message>
        <source>Birth date:</source>
        <translation>Nascita:</translation>
    </message>
    <message>
        <source>Sky of:</source>
        <translation>Cielo del:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>%1, 1 day from %2 to %3 (the mean of each rating)</source>
        <translation>%1, 1 giorno dal %2 al %3 (media di ogni punteggio)</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n days from %2 to %3 (the mean of each rating)</source>
        <translation>
            <numerusform>%1, %n giorno dal %2 al %3 (media di ogni punteggio)</numerusform>
            <numerusform>%1, %n giorni dal %2 al %3 (media di ogni punteggio)</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign:</source>
        <translation>Segno:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Fortuna:</translation>
    </message>
    <message>
        <source>Love:</source>
        <translation>Amore:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Denaro:</translation>
    </message>
    <message>
        <source>TILT</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>INCLINAZIONE</translation>
    </message>
    <message>
        <source>TURN</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>ROTAZIONE</translation>
    </message>
    <message>
        <source>horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
            [--wheel FILE.png [--size WxH]]</source>
        <extracomment>The command&apos;s synopsis in --help: the value names as the help names them, the command and its options as typed.</extracomment>
        <translation>horoscope NASCITA... [--on DATA] [--period P] [--explain] [--json]
            [--wheel FILE.png [--size LxA]]</translation>
    </message>
    <message>
        <source>Also draw the reading of one BIRTH as a wheel into a PNG picture: the bodies around the sign, their aspects and terms (the first day&apos;s, with --period).</source>
        <translation>Disegna anche l’interpretazione di una NASCITA come ruota in un’immagine PNG: i corpi celesti attorno al segno, i loro aspetti e termini (quelli del primo giorno con --period).</translation>
    </message>
    <message>
        <source>The wheel&apos;s size in pixels (default %1x%2).</source>
        <translation>Dimensioni della ruota in pixel (predefinite %1x%2).</translation>
    </message>
    <message>
        <source>--size is the size of a wheel: give --wheel FILE.png too</source>
        <translation>--size è la dimensione di una ruota: indicare anche --wheel FILE.png</translation>
    </message>
    <message>
        <source>--wheel is empty: give the name of the picture to write</source>
        <translation>--wheel è vuoto: indicare il nome dell’immagine da scrivere</translation>
    </message>
    <message>
        <source>--wheel draws one birth date: give one BIRTH, not several or -</source>
        <translation>--wheel disegna una sola data di nascita: indicare una NASCITA, non più d’una né -</translation>
    </message>
    <message>
        <source>cannot draw the wheel: no fonts without a GUI application</source>
        <translation>impossibile disegnare la ruota: nessun carattere senza applicazione grafica</translation>
    </message>
    <message>
        <source>cannot write the wheel to %1: %2</source>
        <translation>impossibile scrivere la ruota in %1: %2</translation>
    </message>
    <message>
        <source>not enough memory to finish; nothing more was done</source>
        <translation>memoria insufficiente per terminare; non è stato fatto altro</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>impossibile scrivere l’immagine in %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 day: %2 %3 has %n days (got %4)</source>
        <comment>a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: %2 %3 ha %n giorno (ricevuto %4)</numerusform>
            <numerusform>%1: %2 %3 ha %n giorni (ricevuto %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8 text</source>
        <translation>l’argomento %1 non è testo UTF-8 valido</translation>
    </message>
</context>
<context>
    <name>Constellations</name>
    <message>
        <source>Aquarius</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Pesci</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Ariete</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Toro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gemelli</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancro</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vergine</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Bilancia</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpione</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorno</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>GG</translation>
    </message>
    <message>
        <source>YY</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Nascita:</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>Oroscopo</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Trace Date:</source>
        <translation>Data del cielo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Orvessa</source>
        <translation>Informazioni su Orvessa</translation>
    </message>
    <message>
        <source>&amp;Forecast</source>
        <translation>&amp;Previsione</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>&amp;Oggi</translation>
    </message>
    <message>
        <source>This &amp;Week</source>
        <translation>Questa se&amp;ttimana</translation>
    </message>
    <message>
        <source>This Mo&amp;nth</source>
        <translation>&amp;Questo mese</translation>
    </message>
    <message>
        <source>Tomo&amp;rrow</source>
        <translation>&amp;Domani</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>A&amp;vanza</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Cielo alla &amp;nascita</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mese</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Giorno</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Anno</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Calcola</translation>
    </message>
</context>
<context>
    <name>HumanText</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>quotation marks around a value the user gave</comment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>LocaleDates</name>
    <message>
        <source>%1, %2</source>
        <comment>a weekday (%1) and a date (%2) inside a sentence</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a short weekday (%1) and a short date (%2) labelling one day of a chart</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>PrivateLibrary</name>
    <message>
        <source>orvessa: cannot load part of the program: %1</source>
        <translation>orvessa: impossibile caricare una parte del programma: %1</translation>
    </message>
    <message>
        <source>orvessa: %1 is not part of this program: %2</source>
        <translation>orvessa: %1 non fa parte di questo programma: %2</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>orvessa: no display for the window (neither WAYLAND_DISPLAY nor DISPLAY is set); the command line works without one: orvessa --help</source>
        <translation>orvessa: nessuno schermo per la finestra (non è impostata né WAYLAND_DISPLAY né DISPLAY); la riga di comando funziona anche senza: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: cannot open the display %1 for the window; the command line works without one: orvessa --help</source>
        <translation>orvessa: impossibile aprire lo schermo %1 per la finestra; la riga di comando funziona anche senza: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: Qt has no platform plugin %1 for the window (-platform or QT_QPA_PLATFORM); installed: %2; the command line works without one: orvessa --help</source>
        <translation>orvessa: Qt non ha il plugin di piattaforma %1 per la finestra (-platform o QT_QPA_PLATFORM); installati: %2; la riga di comando funziona senza: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: lost the connection to the display %1 (%2)</source>
        <translation>orvessa: connessione persa con lo schermo %1 (%2)</translation>
    </message>
    <message>
        <source>orvessa: %1=%2 is no scale factor for the window: each must be a number from %3 to %4</source>
        <translation>orvessa: %1=%2 non è un fattore di scala per la finestra: ognuno deve essere un numero da %3 a %4</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l’aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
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
        <translation>congiunzione</translation>
    </message>
    <message>
        <source>semi-sextile</source>
        <translation>semisestile</translation>
    </message>
    <message>
        <source>semi-square</source>
        <translation>semiquadrato</translation>
    </message>
    <message>
        <source>sextile</source>
        <translation>sestile</translation>
    </message>
    <message>
        <source>square</source>
        <translation>quadrato</translation>
    </message>
    <message>
        <source>trine</source>
        <translation>trigono</translation>
    </message>
    <message>
        <source>sesquiquadrate</source>
        <translation>sesquiquadrato</translation>
    </message>
    <message>
        <source>quincunx</source>
        <translation>quinconce</translation>
    </message>
    <message>
        <source>opposition</source>
        <translation>opposizione</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Fortuna</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Amore</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Denaro</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venere</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
    </message>
    <message>
        <source>base</source>
        <translation>base</translation>
    </message>
    <message>
        <source>today</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>nascita</translation>
    </message>
    <message>
        <source>
Seen from the Sun (the Sun itself counts as longitude 0):
</source>
        <translation>
Visto dal Sole (il Sole stesso conta come longitudine 0):
</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, mostrato come %2</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; term %7.</source>
        <translation>%1: a %2 gradi dal centro della costellazione %3; l’aspetto %4 (%5 gradi) ne decide il fattore, %6; termine %7.</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; latitude %7 degrees against the centre&apos;s %8, ratio %9; term %10.</source>
        <translation>%1: a %2 gradi dal centro della costellazione %3; l’aspetto %4 (%5 gradi) ne decide il fattore, %6; latitudine %7 gradi contro %8 del centro, rapporto %9; termine %10.</translation>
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
        <translation>Il %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The mean of the %n days from %1 to %2.
</source>
        <translation>
            <numerusform>La media di %n giorno, dal %1 al %2.
</numerusform>
            <numerusform>La media dei %n giorni dal %1 al %2.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Day by day: %1.
</source>
        <translation>Giorno per giorno: %1.
</translation>
    </message>
    <message>
        <source>On %1, the first day: %2</source>
        <translation>Il %1, primo giorno: %2</translation>
    </message>
    <message>
        <source>Each bar shows the mean of the days&apos; ratings; here is how the first day&apos;s came about.
</source>
        <translation>Ogni barra mostra la media dei punteggi dei giorni; ecco come si è ottenuto quello del primo giorno.
</translation>
    </message>
    <message>
        <source>
On %1:
</source>
        <translation>
Il %1:
</translation>
    </message>
    <message>
        <source>Born %1 (%2), rated for the sky of %3: Luck %4, Love %5, Money %6.
</source>
        <translation>Data di nascita: %1 (%2); punteggi per il cielo del %3: fortuna %4, amore %5, denaro %6.
</translation>
    </message>
    <message numerus="yes">
        <source>Born %1 (%2), rated for the %n days from %3 to %4: Luck %5, Love %6, Money %7.
</source>
        <translation>
            <numerusform>Data di nascita: %1 (%2); media di %n giorno, dal %3 al %4: fortuna %5, amore %6, denaro %7.
</numerusform>
            <numerusform>Data di nascita: %1 (%2); media dei %n giorni dal %3 al %4: fortuna %5, amore %6, denaro %7.
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: Luck %3, Love %4, Money %5.</source>
        <comment>the sign, the day rated, the three ratings</comment>
        <translation>%1, %2: fortuna %3, amore %4, denaro %5.</translation>
    </message>
    <message>
        <source>%1, %2 to %3: Luck %4, Love %5, Money %6.</source>
        <comment>the sign, the first and last day rated, the three ratings</comment>
        <translation>%1, dal %2 al %3: fortuna %4, amore %5, denaro %6.</translation>
    </message>
</context>
<context>
    <name>RatingPeriod</name>
    <message>
        <source>today</source>
        <comment>the period of the text report</comment>
        <translation>oggi</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>the period of the text report</comment>
        <translation>domani</translation>
    </message>
    <message>
        <source>week</source>
        <comment>the period of the text report</comment>
        <translation>settimana</translation>
    </message>
    <message>
        <source>month</source>
        <comment>the period of the text report</comment>
        <translation>mese</translation>
    </message>
</context>
<context>
    <name>SkyBodies</name>
    <message>
        <source>EARTH</source>
        <translation>TERRA</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>SOLE</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>MERCURIO</translation>
    </message>
    <message>
        <source>VENUS</source>
        <translation>VENERE</translation>
    </message>
    <message>
        <source>MARS</source>
        <translation>MARTE</translation>
    </message>
    <message>
        <source>JUPITER</source>
        <translation>GIOVE</translation>
    </message>
</context>
<context>
    <name>SkyPictureExport</name>
    <message>
        <source>There is no sky picture to take: the 3-D view is not shown.</source>
        <translation>Nessuna immagine del cielo da salvare o copiare: la vista 3D non è mostrata.</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>l’immagine del cielo</translation>
    </message>
    <message>
        <source>Save Sky Picture</source>
        <translation>Salva immagine del cielo</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>The %1 could not be saved to %2: %3.</source>
        <translation>Impossibile salvare %1 in %2: %3.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which is more than settings ever take</source>
        <translation>più grande di 1 MiB, più di quanto occupino mai delle impostazioni</translation>
    </message>
    <message>
        <source>another program (%1, process %2) held the lock file %3 for over 10 seconds</source>
        <translation>un altro programma (%1, processo %2) ha tenuto il file di blocco %3 per oltre 10 secondi</translation>
    </message>
    <message>
        <source>another program held the lock file %1 for over 10 seconds</source>
        <translation>un altro programma ha tenuto il file di blocco %1 per oltre 10 secondi</translation>
    </message>
    <message>
        <source>no permission to make the lock file %1</source>
        <translation>nessun permesso per creare il file di blocco %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>impossibile creare il file di blocco %1</translation>
    </message>
    <message>
        <source>the written file did not read back as written</source>
        <translation>il file scritto non si rilegge come è stato scritto</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
</context>
<context>
    <name>ZodiacSigns</name>
    <message>
        <source>AQUARIUS </source>
        <translation>ACQUARIO</translation>
    </message>
    <message>
        <source>PISCES </source>
        <translation>PESCI</translation>
    </message>
    <message>
        <source>ARIES </source>
        <translation>ARIETE</translation>
    </message>
    <message>
        <source>TAURUS </source>
        <translation>TORO</translation>
    </message>
    <message>
        <source>GEMINI </source>
        <translation>GEMELLI</translation>
    </message>
    <message>
        <source>CANCER </source>
        <translation>CANCRO</translation>
    </message>
    <message>
        <source>LEO </source>
        <translation>LEONE</translation>
    </message>
    <message>
        <source>VIRGO </source>
        <translation>VERGINE</translation>
    </message>
    <message>
        <source>LIBRA </source>
        <translation>BILANCIA</translation>
    </message>
    <message>
        <source>SCORPIO </source>
        <translation>SCORPIONE</translation>
    </message>
    <message>
        <source>SAGGITTARIUS </source>
        <translation>SAGITTARIO</translation>
    </message>
    <message>
        <source>CAPRICORN </source>
        <translation>CAPRICORNO</translation>
    </message>
</context>
</TS>
