<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Orvessa Version %1</source>
        <translation>Orvessa version %1</translation>
    </message>
    <message>
        <source>The name Orvessa in green capitals over the Twins on an orange-brown glow</source>
        <translation>Le nom Orvessa en capitales vertes au-dessus des Gémeaux sur un halo brun orangé</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1&#xa0;: veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer between %2 and %3.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1&#xa0;: veuillez saisir un nombre entier entre %2 et %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 has %n days.</source>
        <comment>a month&apos;s name (%1) and its year (%2)</comment>
        <translation>
            <numerusform>Le mois de %1 %2 compte %n jour.</numerusform>
            <numerusform>Le mois de %1 %2 compte %n jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 %3 has %n days.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it; a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1&#xa0;: %2 %3 compte %n jour.</numerusform>
            <numerusform>%1&#xa0;: %2 %3 compte %n jours.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDatePanel</name>
    <message>
        <source>Today&apos;s date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Todays date: %1</source>
        <translation>Aujourd’hui&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the strip&apos;s name, then the date</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CForecastChart</name>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (aujourd’hui)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1 (meilleur jour)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, date de naissance&#xa0;: %2</translation>
    </message>
    <message>
        <source>best day</source>
        <translation>meilleur jour</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
</context>
<context>
    <name>CForecastChartWidget</name>
    <message>
        <source>Forecast chart</source>
        <translation>Graphique des prévisions</translation>
    </message>
    <message numerus="yes">
        <source>Luck, Love and Money for %n days; the arrow keys move from day to day.</source>
        <translation>
            <numerusform>Chance, amour et argent sur %n jour&#xa0;; les flèches passent d’un jour à l’autre.</numerusform>
            <numerusform>Chance, amour et argent sur %n jours&#xa0;; les flèches passent d’un jour à l’autre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Jour %1 sur %2</translation>
    </message>
</context>
<context>
    <name>CForecastView</name>
    <message>
        <source>There is no chart to take: the birth date is not valid.</source>
        <translation>Aucun graphique à enregistrer ni à copier&#xa0;: la date de naissance n’est pas valide.</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Prévisions</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l’image…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Save Chart Picture...</source>
        <translation>&amp;Enregistrer le graphique en image…</translation>
    </message>
    <message>
        <source>&amp;Copy Chart Picture</source>
        <translation>&amp;Copier le graphique en image</translation>
    </message>
    <message>
        <source>Forecast for %1</source>
        <translation>Prévisions pour %1</translation>
    </message>
    <message>
        <source>No forecast: the birth date in the fields is not valid.
Correct it and press Submit.</source>
        <translation>Pas de prévisions&#xa0;: la date de naissance saisie n’est pas valide.
Corrigez-la puis cliquez sur «&#xa0;Valider&#xa0;».</translation>
    </message>
    <message>
        <source>forecast chart</source>
        <translation>le graphique des prévisions</translation>
    </message>
    <message>
        <source>Save Forecast Chart</source>
        <translation>Enregistrer le graphique des prévisions</translation>
    </message>
</context>
<context>
    <name>CGlView</name>
    <message>
        <source>Sky</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>The sky of %1, facing %2.</source>
        <translation>Le ciel du %1, tourné vers la constellation %2.</translation>
    </message>
    <message>
        <source>The left and right arrow keys or a drag sideways turn it, the up and down arrow keys or a drag up and down tilt it; a double-click turns it back to the chosen sign; %1 copies the picture.</source>
        <translation>Les flèches gauche et droite ou un glissement latéral le font tourner, les flèches haut et bas ou un glissement vertical l’inclinent&#xa0;; un double-clic le ramène au signe choisi&#xa0;; %1 copie l’image.</translation>
    </message>
    <message>
        <source>The 3-D sky cannot be shown: OpenGL is not available on this display.</source>
        <translation>Impossible d’afficher le ciel en 3D&#xa0;: OpenGL n’est pas disponible sur cet écran.</translation>
    </message>
    <message>
        <source>The sky of no day yet, facing %1.</source>
        <translation>Le ciel, encore sans jour, tourné vers la constellation %1.</translation>
    </message>
    <message>
        <source>%1: facing %2, turn %3°, tilt %4°</source>
        <translation>%1&#xa0;: face à la constellation %2, rotation %3°, inclinaison %4°</translation>
    </message>
</context>
<context>
    <name>CGoToDateDlg</name>
    <message>
        <source>Go to Date</source>
        <translation>Aller à la date</translation>
    </message>
    <message>
        <source>Show the sky of &amp;day:</source>
        <translation>Afficher le ciel du &amp;jour&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendrier…</translation>
    </message>
    <message>
        <source>Opens a calendar to choose the day; Alt+Down in the field does too.</source>
        <translation>Ouvre un calendrier pour choisir le jour&#xa0;; Alt+Bas dans le champ aussi.</translation>
    </message>
    <message>
        <source>Its parts in order: %1, %2, %3.</source>
        <translation>Ordre des parties&#xa0;: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>CHoroscopeApp</name>
    <message>
        <source>the stored birth date (day %1, month %2, year %3) is out of range; the window starts with %4</source>
        <translation>la date de naissance enregistrée (jour %1, mois %2, année %3) est hors limites&#xa0;; la fenêtre s’ouvre sur %4</translation>
    </message>
    <message>
        <source>Orvessa could not save its settings to %1 (%2). The next start opens with the settings saved before.</source>
        <translation>Orvessa n’a pas pu enregistrer ses réglages dans %1 (%2). Au prochain démarrage, il s’ouvrira avec les réglages enregistrés auparavant.</translation>
    </message>
    <message>
        <source>Orvessa cannot keep its settings in %1 (%2): the window opens with the defaults, and nothing is saved there.</source>
        <translation>Orvessa ne peut pas conserver ses réglages dans %1 (%2)&#xa0;: la fenêtre s’ouvre avec les valeurs par défaut et rien n’y est enregistré.</translation>
    </message>
</context>
<context>
    <name>CHoroscopeDlg</name>
    <message>
        <source>&amp;Forecast...</source>
        <translation>&amp;Prévisions…</translation>
    </message>
    <message>
        <source>&amp;Save Sky Picture...</source>
        <translation>&amp;Enregistrer l’image du ciel…</translation>
    </message>
    <message>
        <source>&amp;Copy Sky Picture</source>
        <translation>&amp;Copier l’image du ciel</translation>
    </message>
    <message>
        <source>&amp;About Orvessa...</source>
        <translation>À propos d’&amp;Orvessa…</translation>
    </message>
    <message>
        <source>&amp;Reading...</source>
        <translation>&amp;Interprétation…</translation>
    </message>
    <message>
        <source>Today&apos;s date, %1, lies outside the years %2 to %3 that the sky of Orvessa covers. The sky and the ratings are shown for %4.</source>
        <translation>La date du jour, %1, est en dehors des années %2 à %3 que couvre le ciel d’Orvessa. Le ciel et les notes sont affichés pour le %4.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Ciel de &amp;naissance</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>&amp;Aller à la date…</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Degrees, from %1, looking along the ecliptic, to %2, looking down on it.</source>
        <translation>Degrés, de %1, vue dans le plan de l’écliptique, à %2, vue d’en haut.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Degrees, from %1 to %2, turning the sky about the ecliptic&apos;s pole.</source>
        <translation>Degrés, de %1 à %2&#xa0;; fait tourner le ciel autour du pôle de l’écliptique.</translation>
    </message>
    <message>
        <source>Trace date: none yet</source>
        <translation>Date du ciel&#xa0;: aucune pour l’instant</translation>
    </message>
    <message>
        <source>Trace date: %1</source>
        <translation>Date du ciel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Trace date</source>
        <translation>Date du ciel</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signe</translation>
    </message>
    <message>
        <source>Legend: Sun orange, Mercury lavender, Venus green, Earth cyan, Mars red, Jupiter blue</source>
        <translation>Légende&#xa0;: Soleil orange, Mercure lavande, Vénus vert, Terre cyan, Mars rouge, Jupiter bleu</translation>
    </message>
    <message>
        <source>The sky shows %1.</source>
        <translation>Le ciel montre le %1.</translation>
    </message>
    <message>
        <source>Trace started.</source>
        <translation>Défilement lancé.</translation>
    </message>
    <message>
        <source>Trace stopped at %1.</source>
        <translation>Défilement arrêté au %1.</translation>
    </message>
</context>
<context>
    <name>CRatingBar</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
</context>
<context>
    <name>CReadingDlg</name>
    <message>
        <source>Reading</source>
        <translation>Interprétation</translation>
    </message>
    <message>
        <source>Chosen body</source>
        <translation>Astre choisi</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l’image…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Save Wheel Picture...</source>
        <translation>&amp;Enregistrer la roue en image…</translation>
    </message>
    <message>
        <source>&amp;Copy Wheel Picture</source>
        <translation>&amp;Copier la roue en image</translation>
    </message>
    <message>
        <source>reading wheel</source>
        <translation>la roue de l’interprétation</translation>
    </message>
    <message>
        <source>Save Reading Wheel</source>
        <translation>Enregistrer la roue de l’interprétation</translation>
    </message>
</context>
<context>
    <name>CReadingWheel</name>
    <message>
        <source>Luck, Love and Money</source>
        <translation>chance, amour et argent</translation>
    </message>
    <message>
        <source>%1 degrees east of the centre of %2</source>
        <translation>à %1 degrés à l’est du centre du signe %2</translation>
    </message>
    <message>
        <source>%1 degrees west of the centre of %2</source>
        <translation>à %1 degrés à l’ouest du centre du signe %2</translation>
    </message>
    <message>
        <source>the %1 (%2 degrees) decides its factor</source>
        <translation>l’aspect %1 (%2 degrés) fixe le facteur</translation>
    </message>
    <message>
        <source>term %1 helps %2</source>
        <translation>terme %1&#xa0;: augmente %2</translation>
    </message>
    <message>
        <source>term %1 hurts %2</source>
        <translation>terme %1&#xa0;: diminue %2</translation>
    </message>
    <message>
        <source>term 0 leaves %1 as it is</source>
        <translation>terme 0&#xa0;: ne change pas %1</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1&#xa0;: %2&#xa0;; %3&#xa0;; %4.</translation>
    </message>
    <message>
        <source>%1, born %2: the sky of %3</source>
        <translation>%1, naissance le %2&#xa0;: le ciel du %3</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>helps</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>hurts</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>sans effet</translation>
    </message>
    <message>
        <source>favourable (multiples of 30°)</source>
        <translation>favorable (multiples de 30°)</translation>
    </message>
    <message>
        <source>unfavourable (multiples of 45°)</source>
        <translation>défavorable (multiples de 45°)</translation>
    </message>
    <message>
        <source>deciding aspect</source>
        <translation>aspect décisif</translation>
    </message>
    <message>
        <source>Love</source>
        <comment>the rating, inside a phrase</comment>
        <translation>amour</translation>
    </message>
    <message>
        <source>Money</source>
        <comment>the rating, inside a phrase</comment>
        <translation>argent</translation>
    </message>
    <message>
        <source>Luck</source>
        <comment>the rating, inside a phrase</comment>
        <translation>chance</translation>
    </message>
</context>
<context>
    <name>CReadingWheelWidget</name>
    <message>
        <source>Wheel of the reading</source>
        <translation>Roue de l’interprétation</translation>
    </message>
    <message>
        <source>The five bodies round the sign, clockwise from the top; the arrow keys move from body to body.</source>
        <translation>Les cinq astres autour du signe, dans le sens des aiguilles d’une montre depuis le haut&#xa0;; les flèches passent d’un astre à l’autre.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one JSON object.</source>
        <translation>Affiche un objet JSON.</translation>
    </message>
    <message>
        <source>The bodies and the zodiac constellations at DATE.</source>
        <translation>Les astres et les constellations du zodiaque à la DATE.</translation>
    </message>
    <message>
        <source>cannot render: no picture drawing in this process</source>
        <translation>rendu impossible&#xa0;: ce processus ne dessine pas d’images</translation>
    </message>
    <message>
        <source>Usage: orvessa [COMMAND [ARGS]]</source>
        <translation>Utilisation&#xa0;: orvessa [COMMANDE [ARGUMENTS]]</translation>
    </message>
    <message>
        <source>%1 (see &apos;orvessa --help&apos;)</source>
        <translation>%1 (voir «&#xa0;orvessa --help&#xa0;»)</translation>
    </message>
    <message>
        <source>The sky of DATE (YYYY-MM-DD, %1); default today.</source>
        <translation>Le ciel à la DATE (AAAA-MM-JJ, %1), par défaut aujourd’hui.</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 donné plusieurs fois</translation>
    </message>
    <message>
        <source>today&apos;s date lies outside the sky&apos;s %1; the sky of %2 is used</source>
        <translation>la date du jour est hors du ciel (%1)&#xa0;; le ciel du %2 est utilisé</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 manquant</translation>
    </message>
    <message>
        <source>Luck, Love and Money for each of N days from DATE, for the sign of BIRTH.
--on DATE is taken as --from DATE.</source>
        <translation>Chance, amour et argent pour chacun des N jours à partir de la DATE, pour le signe de NAISSANCE.
--on DATE vaut --from DATE.</translation>
    </message>
    <message>
        <source>Print CSV: date,luck,love,money.</source>
        <translation>Affiche du CSV&#xa0;: date,luck,love,money.</translation>
    </message>
    <message>
        <source>Also draw the forecast as a chart into a PNG picture.</source>
        <translation>Dessine aussi les prévisions en graphique dans une image PNG.</translation>
    </message>
    <message>
        <source>--from and --on name the same day: give one</source>
        <translation>--from et --on désignent le même jour&#xa0;: n’en donnez qu’un</translation>
    </message>
    <message>
        <source>--size is the size of a chart: give --chart FILE.png too</source>
        <translation>--size est la taille d’un graphique&#xa0;: donnez aussi --chart FICHIER.png</translation>
    </message>
    <message>
        <source>--json and --csv cannot be given together</source>
        <translation>--json et --csv ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>Forecast for %1, born %2: 1 day from %3

</source>
        <translation>Prévisions pour %1 (naissance&#xa0;: %2)&#xa0;: 1 jour à partir du %3

</translation>
    </message>
    <message numerus="yes">
        <source>Forecast for %1, born %2: %n days from %3

</source>
        <translation>
            <numerusform>Prévisions pour %1 (naissance&#xa0;: %2)&#xa0;: %n jour à partir du %3

</numerusform>
            <numerusform>Prévisions pour %1 (naissance&#xa0;: %2)&#xa0;: %n jours à partir du %3

</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>
* the best day for that rating (the first, when several share the top value)
</source>
        <translation>
* le meilleur jour pour cette note (le premier, si plusieurs partagent la valeur maximale)
</translation>
    </message>
    <message>
        <source>--period must be today, tomorrow, week or month (got %1)</source>
        <translation>--period doit être today, tomorrow, week ou month (reçu&#xa0;: %1)</translation>
    </message>
    <message>
        <source>--period %1 from %2 reaches past %3</source>
        <translation>--period %1 à partir du %2 dépasse le %3</translation>
    </message>
    <message numerus="yes">
        <source>--explain reads one day, but --period %1 has %n days</source>
        <translation>
            <numerusform>--explain n’interprète qu’un seul jour, mais --period %1 en compte %n</numerusform>
            <numerusform>--explain n’interprète qu’un seul jour, mais --period %1 en compte %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The sign of each BIRTH and the Luck, Love and Money ratings for the sky of DATE, or their means over a period from DATE. Several birth dates give one line each, in their order.</source>
        <translation>Le signe de chaque NAISSANCE et les notes chance, amour et argent pour le ciel à la DATE, ou leurs moyennes sur une période à partir de la DATE. Plusieurs dates de naissance donnent une ligne chacune, dans leur ordre.</translation>
    </message>
    <message>
        <source>One JSON object per birth date, one per line.</source>
        <translation>Un objet JSON par date de naissance, un par ligne.</translation>
    </message>
    <message>
        <source>today (the default), tomorrow, week (the seven days from DATE) or month (DATE to the end of its month); each rating is the mean of the days&apos; ratings. A period that reaches past %1 is refused.</source>
        <translation>today (par défaut), tomorrow, week (les sept jours à partir de la DATE) ou month (de la DATE à la fin de son mois)&#xa0;; chaque note est la moyenne des notes des jours. Une période qui dépasse le %1 est refusée.</translation>
    </message>
    <message>
        <source>Each rating term by term, and how far each body stands from the sign&apos;s centre and which aspect decided its term. One day only.</source>
        <translation>Chaque note terme à terme, la distance de chaque astre au centre du signe et l’aspect qui a décidé de son terme. Un seul jour.</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1); several may be given, and - reads them from standard input, one per line.</source>
        <translation>Date de naissance, AAAA-MM-JJ (%1)&#xa0;; on peut en donner plusieurs, et - les lit sur l’entrée standard, une par ligne.</translation>
    </message>
    <message>
        <source>--explain with several birth dates needs --json (one object a line)</source>
        <translation>--explain avec plusieurs dates de naissance exige --json (un objet par ligne)</translation>
    </message>
    <message>
        <source>argument %1: </source>
        <translation>argument %1&#xa0;: </translation>
    </message>
    <message>
        <source>%1 %2 Luck %3 Love %4 Money %5
</source>
        <translation>%1 %2 chance %3 amour %4 argent %5
</translation>
    </message>
    <message>
        <source>
Why, on %1:
</source>
        <translation>
Pourquoi, le %1&#xa0;:
</translation>
    </message>
    <message>
        <source>cannot draw the chart: no fonts without a GUI application</source>
        <translation>impossible de dessiner le graphique&#xa0;: pas de polices sans application graphique</translation>
    </message>
    <message>
        <source>Draws the sky of DATE off-screen into a PNG picture.</source>
        <translation>Dessine le ciel à la DATE hors écran dans une image PNG.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>L’image à écrire.</translation>
    </message>
    <message>
        <source>cannot draw off-screen: %1</source>
        <translation>impossible de dessiner hors écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sky of %1 (day number %2)

</source>
        <translation>Ciel du %1 (jour numéro %2)

</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Astre</translation>
    </message>
    <message>
        <source>x (AU)</source>
        <translation>x (ua)</translation>
    </message>
    <message>
        <source>y (AU)</source>
        <translation>y (ua)</translation>
    </message>
    <message>
        <source>z (AU)</source>
        <translation>z (ua)</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitude</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>latitude</translation>
    </message>
    <message>
        <source>
Longitude and latitude: degrees, as seen from the Earth.

</source>
        <translation>
Longitude et latitude&#xa0;: degrés, vues depuis la Terre.

</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signe</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Constellation</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>rayon</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>anneau</translation>
    </message>
    <message>
        <source>stars</source>
        <translation>étoiles</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>%1 stands before the command %2, which must come first</source>
        <translation>%1 précède la commande %2, qui doit venir en premier</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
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
        <translation>Orvessa donne un horoscope personnel à côté d’une vue 3D animée du ciel.
Sans argument, la fenêtre s’ouvre.

Commandes&#xa0;:
  %1
      Le signe du zodiaque de chaque NAISSANCE et les notes chance,
      amour et argent (0-100) pour le ciel à la DATE, comme «&#xa0;Valider&#xa0;»&#xa0;;
      --period note demain, une semaine ou le reste du mois, et
      --explain détaille chaque note terme à terme. NAISSANCE - lit les
      dates de naissance sur l’entrée standard, une par ligne.
  sky [--on DATE] [--json]
      La Terre, le Soleil et quatre planètes à la DATE, et les douze
      constellations du zodiaque.
  render FICHIER.png [--on DATE] [--birth NAISSANCE] [--size LxH] [--tilt %4]
         [--turn %5] [--trail-days N]
      Dessine le ciel à la DATE hors écran dans une image PNG.
  forecast NAISSANCE [--from DATE] [--days N] [--json | --csv]
           [--chart FICHIER.png [--size LxH]]
      Chance, amour et argent pour chacun des N jours (1-%6, %7 par défaut)
      à partir de la DATE, meilleurs jours marqués&#xa0;; --chart les dessine
      dans une image PNG.

NAISSANCE s’écrit AAAA-MM-JJ avec %2.
DATE s’écrit AAAA-MM-JJ, %3&#xa0;; par défaut aujourd’hui.
«&#xa0;orvessa COMMANDE --help&#xa0;» affiche les options d’une commande.
</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1).</source>
        <translation>Date de naissance, AAAA-MM-JJ (%1).</translation>
    </message>
    <message>
        <source>The first day (YYYY-MM-DD, %1); default today.</source>
        <translation>Le premier jour (AAAA-MM-JJ, %1), par défaut aujourd’hui.</translation>
    </message>
    <message>
        <source>How many days, 1 to %1 (default %2); the last must not pass %3.</source>
        <translation>Nombre de jours, de 1 à %1 (%2 par défaut)&#xa0;; le dernier ne doit pas dépasser le %3.</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels (default %1x%2).</source>
        <translation>Taille du graphique en pixels (%1x%2 par défaut).</translation>
    </message>
    <message>
        <source>Turn toward the sign of BIRTH (YYYY-MM-DD).</source>
        <translation>Tourner vers le signe de NAISSANCE (AAAA-MM-JJ).</translation>
    </message>
    <message>
        <source>Picture size in pixels, each side 1 to %1 (default %2x%3).</source>
        <translation>Taille de l’image en pixels, chaque côté de 1 à %1 (%2x%3 par défaut).</translation>
    </message>
    <message>
        <source>View from above the ecliptic, %1..%2 (default %3).</source>
        <translation>Vue au-dessus de l’écliptique, %1..%2 (%3 par défaut).</translation>
    </message>
    <message>
        <source>Ecliptic longitude facing the viewer, %1..%2 degrees.</source>
        <translation>Longitude écliptique face à l’observateur, %1..%2 degrés.</translation>
    </message>
    <message>
        <source>Days of planet trails before DATE, 0..%1 (default %2).</source>
        <translation>Jours de traînées des planètes avant la DATE, 0..%1 (%2 par défaut).</translation>
    </message>
    <message>
        <source>day %1-%2, month %3-%4, year %5-%6</source>
        <translation>jour %1-%2, mois %3-%4, année %5-%6</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD with %2 (got %3)</source>
        <translation>%1 doit être une date AAAA-MM-JJ avec %2 (reçu&#xa0;: %3)</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD from %2 to %3 (got %4)</source>
        <translation>%1 doit être une date AAAA-MM-JJ du %2 au %3 (reçu&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1 day must be %2 to %3 (got %4)</source>
        <translation>%1&#xa0;: le jour doit être compris entre %2 et %3 (reçu&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1 month must be %2 to %3 (got %4)</source>
        <translation>%1&#xa0;: le mois doit être compris entre %2 et %3 (reçu&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1 year must be %2 to %3 (got %4)</source>
        <translation>%1&#xa0;: l’année doit être comprise entre %2 et %3 (reçu&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3 (got %4)</source>
        <translation>%1 doit être un nombre entier de %2 à %3 (reçu&#xa0;: %4)</translation>
    </message>
    <message>
        <source>%1 must be WIDTHxHEIGHT, each 1 to %2 pixels (got %3)</source>
        <translation>%1 doit être LARGEURxHAUTEUR, chacune de 1 à %2 pixels (reçu&#xa0;: %3)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4)</source>
        <translation>--days doit être un nombre entier de 1 à %1 à partir du %2, pour que le dernier jour ne dépasse pas le %3 (reçu&#xa0;: %4)</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4, the default)</source>
        <translation>--days doit être un nombre entier de 1 à %1 à partir du %2, pour que le dernier jour ne dépasse pas le %3 (reçu&#xa0;: %4, la valeur par défaut)</translation>
    </message>
    <message>
        <source>--chart is empty: give the name of the picture to write</source>
        <translation>--chart est vide&#xa0;: donnez le nom de l’image à écrire</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1&#xa0;: </translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>impossible de lire l’entrée standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write the chart to %1: %2</source>
        <translation>impossible d’écrire le graphique dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>FILE.png is empty: give the name of the picture to write</source>
        <translation>FICHIER.png est vide&#xa0;: donnez le nom de l’image à écrire</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes, which no birth date is</source>
        <translation>
            <numerusform>la ligne %1 dépasse %n octet&#xa0;: ce n’est pas une date de naissance</numerusform>
            <numerusform>la ligne %1 dépasse %n octets&#xa0;: ce n’est pas une date de naissance</numerusform>
        </translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>DATE</translation>
    </message>
    <message>
        <source>BIRTH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>NAISSANCE</translation>
    </message>
    <message>
        <source>N</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>FILE.png</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>FICHIER.png</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>LxH</translation>
    </message>
    <message>
        <source>P</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>BIRTH...</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>NAISSANCE...</translation>
    </message>
    <message>
        <source>Birth date:</source>
        <translation>Naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Sky of:</source>
        <translation>Ciel du&#xa0;:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>%1, 1 day from %2 to %3 (the mean of each rating)</source>
        <translation>%1, 1 jour du %2 au %3 (moyenne de chaque note)</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n days from %2 to %3 (the mean of each rating)</source>
        <translation>
            <numerusform>%1, %n jour du %2 au %3 (moyenne de chaque note)</numerusform>
            <numerusform>%1, %n jours du %2 au %3 (moyenne de chaque note)</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign:</source>
        <translation>Signe&#xa0;:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Chance&#xa0;:</translation>
    </message>
    <message>
        <source>Love:</source>
        <translation>Amour&#xa0;:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Argent&#xa0;:</translation>
    </message>
    <message>
        <source>TILT</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>INCLINAISON</translation>
    </message>
    <message>
        <source>TURN</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>ROTATION</translation>
    </message>
    <message>
        <source>horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
            [--wheel FILE.png [--size WxH]]</source>
        <extracomment>The command&apos;s synopsis in --help: the value names as the help names them, the command and its options as typed.</extracomment>
        <translation>horoscope NAISSANCE... [--on DATE] [--period P] [--explain] [--json]
            [--wheel FICHIER.png [--size LxH]]</translation>
    </message>
    <message>
        <source>Also draw the reading of one BIRTH as a wheel into a PNG picture: the bodies around the sign, their aspects and terms (the first day&apos;s, with --period).</source>
        <translation>Dessine aussi l’interprétation d’une NAISSANCE en roue dans une image PNG&#xa0;: les astres autour du signe, leurs aspects et leurs termes (ceux du premier jour avec --period).</translation>
    </message>
    <message>
        <source>The wheel&apos;s size in pixels (default %1x%2).</source>
        <translation>Taille de la roue en pixels (%1x%2 par défaut).</translation>
    </message>
    <message>
        <source>--size is the size of a wheel: give --wheel FILE.png too</source>
        <translation>--size est la taille d’une roue&#xa0;: donnez aussi --wheel FICHIER.png</translation>
    </message>
    <message>
        <source>--wheel is empty: give the name of the picture to write</source>
        <translation>--wheel est vide&#xa0;: donnez le nom de l’image à écrire</translation>
    </message>
    <message>
        <source>--wheel draws one birth date: give one BIRTH, not several or -</source>
        <translation>--wheel dessine une seule date de naissance&#xa0;: donnez une NAISSANCE, pas plusieurs ni -</translation>
    </message>
    <message>
        <source>cannot draw the wheel: no fonts without a GUI application</source>
        <translation>impossible de dessiner la roue&#xa0;: pas de polices sans application graphique</translation>
    </message>
    <message>
        <source>cannot write the wheel to %1: %2</source>
        <translation>impossible d’écrire la roue dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not enough memory to finish; nothing more was done</source>
        <translation>mémoire insuffisante pour terminer&#xa0;; rien de plus n’a été fait</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>impossible d’écrire l’image dans %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 day: %2 %3 has %n days (got %4)</source>
        <comment>a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1&#xa0;: %2 %3 compte %n jour (reçu&#xa0;: %4)</numerusform>
            <numerusform>%1&#xa0;: %2 %3 compte %n jours (reçu&#xa0;: %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8 text</source>
        <translation>l’argument %1 n’est pas un texte UTF-8 valide</translation>
    </message>
</context>
<context>
    <name>Constellations</name>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>JJ</translation>
    </message>
    <message>
        <source>YY</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>Horoscope</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Trace Date:</source>
        <translation>Date du ciel&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Orvessa</source>
        <translation>À propos d’Orvessa</translation>
    </message>
    <message>
        <source>&amp;Forecast</source>
        <translation>&amp;Prévisions</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>&amp;Aujourd’hui</translation>
    </message>
    <message>
        <source>This &amp;Week</source>
        <translation>&amp;Cette semaine</translation>
    </message>
    <message>
        <source>This Mo&amp;nth</source>
        <translation>Ce m&amp;ois-ci</translation>
    </message>
    <message>
        <source>Tomo&amp;rrow</source>
        <translation>&amp;Demain</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>Dé&amp;filer</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Ciel de &amp;naissance</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mois</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Jour</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>Anné&amp;e</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Valider</translation>
    </message>
</context>
<context>
    <name>HumanText</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>quotation marks around a value the user gave</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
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
        <translation>orvessa: impossible de charger une partie du programme&#xa0;: %1</translation>
    </message>
    <message>
        <source>orvessa: %1 is not part of this program: %2</source>
        <translation>orvessa: %1 ne fait pas partie de ce programme&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>orvessa: no display for the window (neither WAYLAND_DISPLAY nor DISPLAY is set); the command line works without one: orvessa --help</source>
        <translation>orvessa: aucun écran pour la fenêtre (ni WAYLAND_DISPLAY ni DISPLAY n’est défini)&#xa0;; la ligne de commande fonctionne sans écran&#xa0;: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: cannot open the display %1 for the window; the command line works without one: orvessa --help</source>
        <translation>orvessa: impossible d’ouvrir l’écran %1 pour la fenêtre&#xa0;; la ligne de commande fonctionne sans écran&#xa0;: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: Qt has no platform plugin %1 for the window (-platform or QT_QPA_PLATFORM); installed: %2; the command line works without one: orvessa --help</source>
        <translation>orvessa: Qt n’a pas de module de plateforme %1 pour la fenêtre (-platform ou QT_QPA_PLATFORM)&#xa0;; modules installés&#xa0;: %2&#xa0;; la ligne de commande fonctionne sans écran&#xa0;: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: lost the connection to the display %1 (%2)</source>
        <translation>orvessa: connexion perdue avec l’écran %1 (%2)</translation>
    </message>
    <message>
        <source>orvessa: %1=%2 is no scale factor for the window: each must be a number from %3 to %4</source>
        <translation>orvessa: %1=%2 n’est pas un facteur d’échelle pour la fenêtre&#xa0;: chacun doit être un nombre de %3 à %4</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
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
        <translation>conjonction</translation>
    </message>
    <message>
        <source>semi-sextile</source>
        <translation>semi-sextile</translation>
    </message>
    <message>
        <source>semi-square</source>
        <translation>semi-carré</translation>
    </message>
    <message>
        <source>sextile</source>
        <translation>sextile</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>trine</source>
        <translation>trigone</translation>
    </message>
    <message>
        <source>sesquiquadrate</source>
        <translation>sesqui-carré</translation>
    </message>
    <message>
        <source>quincunx</source>
        <translation>quinconce</translation>
    </message>
    <message>
        <source>opposition</source>
        <translation>opposition</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Amour</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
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
        <translation>base</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>naissance</translation>
    </message>
    <message>
        <source>
Seen from the Sun (the Sun itself counts as longitude 0):
</source>
        <translation>
Vu depuis le Soleil (le Soleil lui-même compte comme longitude 0)&#xa0;:
</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, affiché %2</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; term %7.</source>
        <translation>%1&#xa0;: à %2° du centre de la constellation %3&#xa0;; l’aspect %4 (%5°) fixe le facteur, %6&#xa0;; terme %7.</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; latitude %7 degrees against the centre&apos;s %8, ratio %9; term %10.</source>
        <translation>%1&#xa0;: à %2° du centre de la constellation %3&#xa0;; l’aspect %4 (%5°) fixe le facteur, %6&#xa0;; latitude %7° contre %8° au centre, rapport %9&#xa0;; terme %10.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a term of a sum: its number (%1) and its name (%2)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>Le %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>The mean of the %n days from %1 to %2.
</source>
        <translation>
            <numerusform>La moyenne sur %n jour, du %1 au %2.
</numerusform>
            <numerusform>La moyenne sur les %n jours du %1 au %2.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Day by day: %1.
</source>
        <translation>Jour par jour&#xa0;: %1.
</translation>
    </message>
    <message>
        <source>On %1, the first day: %2</source>
        <translation>Le %1, premier jour&#xa0;: %2</translation>
    </message>
    <message>
        <source>Each bar shows the mean of the days&apos; ratings; here is how the first day&apos;s came about.
</source>
        <translation>Chaque barre montre la moyenne des notes des jours&#xa0;; voici comment celle du premier jour a été obtenue.
</translation>
    </message>
    <message>
        <source>
On %1:
</source>
        <translation>
Le %1&#xa0;:
</translation>
    </message>
    <message>
        <source>Born %1 (%2), rated for the sky of %3: Luck %4, Love %5, Money %6.
</source>
        <translation>Date de naissance&#xa0;: %1 (%2), notée pour le ciel du %3&#xa0;: chance %4, amour %5, argent %6.
</translation>
    </message>
    <message numerus="yes">
        <source>Born %1 (%2), rated for the %n days from %3 to %4: Luck %5, Love %6, Money %7.
</source>
        <translation>
            <numerusform>Date de naissance&#xa0;: %1 (%2), notée sur %n jour, du %3 au %4&#xa0;: chance %5, amour %6, argent %7.
</numerusform>
            <numerusform>Date de naissance&#xa0;: %1 (%2), notée sur les %n jours du %3 au %4&#xa0;: chance %5, amour %6, argent %7.
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: Luck %3, Love %4, Money %5.</source>
        <comment>the sign, the day rated, the three ratings</comment>
        <translation>%1, %2&#xa0;: chance %3, amour %4, argent %5.</translation>
    </message>
    <message>
        <source>%1, %2 to %3: Luck %4, Love %5, Money %6.</source>
        <comment>the sign, the first and last day rated, the three ratings</comment>
        <translation>%1, du %2 au %3&#xa0;: chance %4, amour %5, argent %6.</translation>
    </message>
</context>
<context>
    <name>RatingPeriod</name>
    <message>
        <source>today</source>
        <comment>the period of the text report</comment>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>the period of the text report</comment>
        <translation>demain</translation>
    </message>
    <message>
        <source>week</source>
        <comment>the period of the text report</comment>
        <translation>semaine</translation>
    </message>
    <message>
        <source>month</source>
        <comment>the period of the text report</comment>
        <translation>mois</translation>
    </message>
</context>
<context>
    <name>SkyBodies</name>
    <message>
        <source>EARTH</source>
        <translation>TERRE</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>SOLEIL</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>MERCURE</translation>
    </message>
    <message>
        <source>VENUS</source>
        <translation>VÉNUS</translation>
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
        <translation>Aucune image du ciel à enregistrer ni à copier&#xa0;: la vue 3D n’est pas affichée.</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>l’image du ciel</translation>
    </message>
    <message>
        <source>Save Sky Picture</source>
        <translation>Enregistrer l’image du ciel</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The %1 could not be saved to %2: %3.</source>
        <translation>Impossible d’enregistrer %1 dans %2&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which is more than settings ever take</source>
        <translation>plus de 1&#xa0;Mio, bien plus que n’en prennent des réglages</translation>
    </message>
    <message>
        <source>another program (%1, process %2) held the lock file %3 for over 10 seconds</source>
        <translation>un autre programme (%1, processus %2) a gardé le fichier de verrou %3 plus de 10&#xa0;secondes</translation>
    </message>
    <message>
        <source>another program held the lock file %1 for over 10 seconds</source>
        <translation>un autre programme a gardé le fichier de verrou %1 plus de 10&#xa0;secondes</translation>
    </message>
    <message>
        <source>no permission to make the lock file %1</source>
        <translation>pas le droit de créer le fichier de verrou %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>impossible de créer le fichier de verrou %1</translation>
    </message>
    <message>
        <source>the written file did not read back as written</source>
        <translation>le fichier écrit ne se relit pas tel qu’il a été écrit</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>ZodiacSigns</name>
    <message>
        <source>AQUARIUS </source>
        <translation>VERSEAU</translation>
    </message>
    <message>
        <source>PISCES </source>
        <translation>POISSONS</translation>
    </message>
    <message>
        <source>ARIES </source>
        <translation>BÉLIER</translation>
    </message>
    <message>
        <source>TAURUS </source>
        <translation>TAUREAU</translation>
    </message>
    <message>
        <source>GEMINI </source>
        <translation>GÉMEAUX</translation>
    </message>
    <message>
        <source>CANCER </source>
        <translation>CANCER</translation>
    </message>
    <message>
        <source>LEO </source>
        <translation>LION</translation>
    </message>
    <message>
        <source>VIRGO </source>
        <translation>VIERGE</translation>
    </message>
    <message>
        <source>LIBRA </source>
        <translation>BALANCE</translation>
    </message>
    <message>
        <source>SCORPIO </source>
        <translation>SCORPION</translation>
    </message>
    <message>
        <source>SAGGITTARIUS </source>
        <translation>SAGITTAIRE</translation>
    </message>
    <message>
        <source>CAPRICORN </source>
        <translation>CAPRICORNE</translation>
    </message>
</context>
</TS>
