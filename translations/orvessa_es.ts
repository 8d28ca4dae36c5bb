<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Orvessa Version %1</source>
        <translation>Orvessa versión %1</translation>
    </message>
    <message>
        <source>The name Orvessa in green capitals over the Twins on an orange-brown glow</source>
        <translation>El nombre Orvessa en mayúsculas verdes sobre los Gemelos en un resplandor marrón anaranjado</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: introduzca un número entero.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer between %2 and %3.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: introduzca un número entero entre %2 y %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 has %n days.</source>
        <comment>a month&apos;s name (%1) and its year (%2)</comment>
        <translation>
            <numerusform>El mes de %1 de %2 tiene %n día.</numerusform>
            <numerusform>El mes de %1 de %2 tiene %n días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 %3 has %n days.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it; a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: %2 de %3 tiene %n día.</numerusform>
            <numerusform>%1: %2 de %3 tiene %n días.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDatePanel</name>
    <message>
        <source>Today&apos;s date</source>
        <translation>Fecha de hoy</translation>
    </message>
    <message>
        <source>Todays date: %1</source>
        <translation>Hoy: %1</translation>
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
        <translation>%1 (hoy)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1 (mejor día)</translation>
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
        <translation>%1, fecha de nacimiento: %2</translation>
    </message>
    <message>
        <source>best day</source>
        <translation>mejor día</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>CForecastChartWidget</name>
    <message>
        <source>Forecast chart</source>
        <translation>Gráfico del pronóstico</translation>
    </message>
    <message numerus="yes">
        <source>Luck, Love and Money for %n days; the arrow keys move from day to day.</source>
        <translation>
            <numerusform>Suerte, amor y dinero para %n día; las flechas pasan de un día a otro.</numerusform>
            <numerusform>Suerte, amor y dinero para %n días; las flechas pasan de un día a otro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Día %1 de %2</translation>
    </message>
</context>
<context>
    <name>CForecastView</name>
    <message>
        <source>There is no chart to take: the birth date is not valid.</source>
        <translation>No hay gráfico que guardar ni copiar: la fecha de nacimiento no es válida.</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Pronóstico</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save Chart Picture...</source>
        <translation>&amp;Guardar el gráfico como imagen…</translation>
    </message>
    <message>
        <source>&amp;Copy Chart Picture</source>
        <translation>&amp;Copiar el gráfico como imagen</translation>
    </message>
    <message>
        <source>Forecast for %1</source>
        <translation>Pronóstico para %1</translation>
    </message>
    <message>
        <source>No forecast: the birth date in the fields is not valid.
Correct it and press Submit.</source>
        <translation>Sin pronóstico: la fecha de nacimiento de los campos no es válida.
Corríjala y pulse «Calcular».</translation>
    </message>
    <message>
        <source>forecast chart</source>
        <translation>el gráfico del pronóstico</translation>
    </message>
    <message>
        <source>Save Forecast Chart</source>
        <translation>Guardar el gráfico del pronóstico</translation>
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
        <translation>El cielo del %1, orientado hacia %2.</translation>
    </message>
    <message>
        <source>The left and right arrow keys or a drag sideways turn it, the up and down arrow keys or a drag up and down tilt it; a double-click turns it back to the chosen sign; %1 copies the picture.</source>
        <translation>Las flechas izquierda y derecha o arrastrar de lado lo giran; las flechas arriba y abajo o arrastrar en vertical lo inclinan; un doble clic lo devuelve al signo elegido; %1 copia la imagen.</translation>
    </message>
    <message>
        <source>The 3-D sky cannot be shown: OpenGL is not available on this display.</source>
        <translation>No se puede mostrar el cielo en 3D: OpenGL no está disponible en esta pantalla.</translation>
    </message>
    <message>
        <source>The sky of no day yet, facing %1.</source>
        <translation>El cielo, aún sin día, orientado hacia %1.</translation>
    </message>
    <message>
        <source>%1: facing %2, turn %3°, tilt %4°</source>
        <translation>%1: mirando hacia %2, giro %3°, inclinación %4°</translation>
    </message>
</context>
<context>
    <name>CGoToDateDlg</name>
    <message>
        <source>Go to Date</source>
        <translation>Ir a la fecha</translation>
    </message>
    <message>
        <source>Show the sky of &amp;day:</source>
        <translation>Mostrar el cielo del &amp;día:</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendario…</translation>
    </message>
    <message>
        <source>Opens a calendar to choose the day; Alt+Down in the field does too.</source>
        <translation>Abre un calendario para elegir el día; Alt+Abajo en el campo también lo hace.</translation>
    </message>
    <message>
        <source>Its parts in order: %1, %2, %3.</source>
        <translation>Orden de las partes: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
</context>
<context>
    <name>CHoroscopeApp</name>
    <message>
        <source>the stored birth date (day %1, month %2, year %3) is out of range; the window starts with %4</source>
        <translation>la fecha de nacimiento guardada (día %1, mes %2, año %3) está fuera de rango; la ventana se abre con el %4</translation>
    </message>
    <message>
        <source>Orvessa could not save its settings to %1 (%2). The next start opens with the settings saved before.</source>
        <translation>Orvessa no pudo guardar su configuración en %1 (%2). El próximo inicio se abrirá con la configuración guardada antes.</translation>
    </message>
    <message>
        <source>Orvessa cannot keep its settings in %1 (%2): the window opens with the defaults, and nothing is saved there.</source>
        <translation>Orvessa no puede guardar su configuración en %1 (%2): la ventana se abre con los valores por omisión y no se guarda nada allí.</translation>
    </message>
</context>
<context>
    <name>CHoroscopeDlg</name>
    <message>
        <source>&amp;Forecast...</source>
        <translation>&amp;Pronóstico…</translation>
    </message>
    <message>
        <source>&amp;Save Sky Picture...</source>
        <translation>&amp;Guardar imagen del cielo…</translation>
    </message>
    <message>
        <source>&amp;Copy Sky Picture</source>
        <translation>&amp;Copiar imagen del cielo</translation>
    </message>
    <message>
        <source>&amp;About Orvessa...</source>
        <translation>&amp;Acerca de Orvessa…</translation>
    </message>
    <message>
        <source>&amp;Reading...</source>
        <translation>In&amp;terpretación…</translation>
    </message>
    <message>
        <source>Today&apos;s date, %1, lies outside the years %2 to %3 that the sky of Orvessa covers. The sky and the ratings are shown for %4.</source>
        <translation>La fecha de hoy, %1, está fuera de los años %2 a %3 que abarca el cielo de Orvessa. El cielo y las valoraciones se muestran para el %4.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Cielo al &amp;nacer</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>&amp;Ir a la fecha…</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Degrees, from %1, looking along the ecliptic, to %2, looking down on it.</source>
        <translation>Grados, de %1, mirando a lo largo de la eclíptica, a %2, mirándola desde arriba.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Degrees, from %1 to %2, turning the sky about the ecliptic&apos;s pole.</source>
        <translation>Grados, de %1 a %2; gira el cielo alrededor del polo de la eclíptica.</translation>
    </message>
    <message>
        <source>Trace date: none yet</source>
        <translation>Fecha del cielo: aún ninguna</translation>
    </message>
    <message>
        <source>Trace date: %1</source>
        <translation>Fecha del cielo: %1</translation>
    </message>
    <message>
        <source>Trace date</source>
        <translation>Fecha del cielo</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Legend: Sun orange, Mercury lavender, Venus green, Earth cyan, Mars red, Jupiter blue</source>
        <translation>Leyenda: Sol naranja, Mercurio lavanda, Venus verde, Tierra cian, Marte rojo, Júpiter azul</translation>
    </message>
    <message>
        <source>The sky shows %1.</source>
        <translation>El cielo muestra el %1.</translation>
    </message>
    <message>
        <source>Trace started.</source>
        <translation>Avance iniciado.</translation>
    </message>
    <message>
        <source>Trace stopped at %1.</source>
        <translation>Avance detenido el %1.</translation>
    </message>
</context>
<context>
    <name>CRatingBar</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
</context>
<context>
    <name>CReadingDlg</name>
    <message>
        <source>Reading</source>
        <translation>Interpretación</translation>
    </message>
    <message>
        <source>Chosen body</source>
        <translation>Astro elegido</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save Wheel Picture...</source>
        <translation>&amp;Guardar la rueda como imagen…</translation>
    </message>
    <message>
        <source>&amp;Copy Wheel Picture</source>
        <translation>&amp;Copiar la rueda como imagen</translation>
    </message>
    <message>
        <source>reading wheel</source>
        <translation>la rueda de la interpretación</translation>
    </message>
    <message>
        <source>Save Reading Wheel</source>
        <translation>Guardar la rueda de la interpretación</translation>
    </message>
</context>
<context>
    <name>CReadingWheel</name>
    <message>
        <source>Luck, Love and Money</source>
        <translation>suerte, amor y dinero</translation>
    </message>
    <message>
        <source>%1 degrees east of the centre of %2</source>
        <translation>a %1 grados al este del centro del signo %2</translation>
    </message>
    <message>
        <source>%1 degrees west of the centre of %2</source>
        <translation>a %1 grados al oeste del centro del signo %2</translation>
    </message>
    <message>
        <source>the %1 (%2 degrees) decides its factor</source>
        <translation>el aspecto %1 (%2 grados) decide el factor</translation>
    </message>
    <message>
        <source>term %1 helps %2</source>
        <translation>término %1: suma a %2</translation>
    </message>
    <message>
        <source>term %1 hurts %2</source>
        <translation>término %1: resta a %2</translation>
    </message>
    <message>
        <source>term 0 leaves %1 as it is</source>
        <translation>término 0: no cambia %1</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1: %2; %3; %4.</translation>
    </message>
    <message>
        <source>%1, born %2: the sky of %3</source>
        <translation>%1, nacimiento el %2: el cielo del %3</translation>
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
        <translation>ayuda</translation>
    </message>
    <message>
        <source>hurts</source>
        <translation>perjudica</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>sin efecto</translation>
    </message>
    <message>
        <source>favourable (multiples of 30°)</source>
        <translation>favorable (múltiplos de 30°)</translation>
    </message>
    <message>
        <source>unfavourable (multiples of 45°)</source>
        <translation>desfavorable (múltiplos de 45°)</translation>
    </message>
    <message>
        <source>deciding aspect</source>
        <translation>aspecto decisivo</translation>
    </message>
    <message>
        <source>Love</source>
        <comment>the rating, inside a phrase</comment>
        <translation>amor</translation>
    </message>
    <message>
        <source>Money</source>
        <comment>the rating, inside a phrase</comment>
        <translation>dinero</translation>
    </message>
    <message>
        <source>Luck</source>
        <comment>the rating, inside a phrase</comment>
        <translation>suerte</translation>
    </message>
</context>
<context>
    <name>CReadingWheelWidget</name>
    <message>
        <source>Wheel of the reading</source>
        <translation>Rueda de la interpretación</translation>
    </message>
    <message>
        <source>The five bodies round the sign, clockwise from the top; the arrow keys move from body to body.</source>
        <translation>Los cinco astros alrededor del signo, en el sentido de las agujas del reloj desde arriba; las flechas pasan de un astro a otro.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one JSON object.</source>
        <translation>Imprime un objeto JSON.</translation>
    </message>
    <message>
        <source>The bodies and the zodiac constellations at DATE.</source>
        <translation>Los astros y las constelaciones del zodiaco en FECHA.</translation>
    </message>
    <message>
        <source>cannot render: no picture drawing in this process</source>
        <translation>no se puede dibujar: este proceso no dibuja imágenes</translation>
    </message>
    <message>
        <source>Usage: orvessa [COMMAND [ARGS]]</source>
        <translation>Uso: orvessa [ORDEN [ARGUMENTOS]]</translation>
    </message>
    <message>
        <source>%1 (see &apos;orvessa --help&apos;)</source>
        <translation>%1 (véase «orvessa --help»)</translation>
    </message>
    <message>
        <source>The sky of DATE (YYYY-MM-DD, %1); default today.</source>
        <translation>El cielo en FECHA (AAAA-MM-DD, %1); por omisión, hoy.</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 indicado más de una vez</translation>
    </message>
    <message>
        <source>today&apos;s date lies outside the sky&apos;s %1; the sky of %2 is used</source>
        <translation>la fecha de hoy está fuera del cielo (%1); se usa el cielo del %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>Luck, Love and Money for each of N days from DATE, for the sign of BIRTH.
--on DATE is taken as --from DATE.</source>
        <translation>Suerte, amor y dinero para cada uno de N días desde FECHA, para el signo de NACIMIENTO.
--on FECHA equivale a --from FECHA.</translation>
    </message>
    <message>
        <source>Print CSV: date,luck,love,money.</source>
        <translation>Imprime CSV: date,luck,love,money.</translation>
    </message>
    <message>
        <source>Also draw the forecast as a chart into a PNG picture.</source>
        <translation>Dibuja además el pronóstico como gráfico en una imagen PNG.</translation>
    </message>
    <message>
        <source>--from and --on name the same day: give one</source>
        <translation>--from y --on indican el mismo día: indique solo uno</translation>
    </message>
    <message>
        <source>--size is the size of a chart: give --chart FILE.png too</source>
        <translation>--size es el tamaño de un gráfico: indique también --chart ARCHIVO.png</translation>
    </message>
    <message>
        <source>--json and --csv cannot be given together</source>
        <translation>--json y --csv no pueden indicarse juntos</translation>
    </message>
    <message>
        <source>Forecast for %1, born %2: 1 day from %3

</source>
        <translation>Pronóstico para %1 (nacimiento: %2): 1 día a partir del %3

</translation>
    </message>
    <message numerus="yes">
        <source>Forecast for %1, born %2: %n days from %3

</source>
        <translation>
            <numerusform>Pronóstico para %1 (nacimiento: %2): %n día a partir del %3

</numerusform>
            <numerusform>Pronóstico para %1 (nacimiento: %2): %n días a partir del %3

</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>
* the best day for that rating (the first, when several share the top value)
</source>
        <translation>
* el mejor día de esa valoración (el primero, si varios comparten el valor máximo)
</translation>
    </message>
    <message>
        <source>--period must be today, tomorrow, week or month (got %1)</source>
        <translation>--period debe ser today, tomorrow, week o month (se recibió %1)</translation>
    </message>
    <message>
        <source>--period %1 from %2 reaches past %3</source>
        <translation>--period %1 desde el %2 pasa del %3</translation>
    </message>
    <message numerus="yes">
        <source>--explain reads one day, but --period %1 has %n days</source>
        <translation>
            <numerusform>--explain interpreta un solo día, pero --period %1 tiene %n día</numerusform>
            <numerusform>--explain interpreta un solo día, pero --period %1 tiene %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>The sign of each BIRTH and the Luck, Love and Money ratings for the sky of DATE, or their means over a period from DATE. Several birth dates give one line each, in their order.</source>
        <translation>El signo de cada NACIMIENTO y las valoraciones de suerte, amor y dinero para el cielo en FECHA, o sus medias en un periodo desde FECHA. Varias fechas de nacimiento dan una línea cada una, en su orden.</translation>
    </message>
    <message>
        <source>One JSON object per birth date, one per line.</source>
        <translation>Un objeto JSON por fecha de nacimiento, uno por línea.</translation>
    </message>
    <message>
        <source>today (the default), tomorrow, week (the seven days from DATE) or month (DATE to the end of its month); each rating is the mean of the days&apos; ratings. A period that reaches past %1 is refused.</source>
        <translation>today (por omisión), tomorrow, week (los siete días desde FECHA) o month (de FECHA al final de su mes); cada valoración es la media de las de los días. Se rechaza un periodo que pase del %1.</translation>
    </message>
    <message>
        <source>Each rating term by term, and how far each body stands from the sign&apos;s centre and which aspect decided its term. One day only.</source>
        <translation>Cada valoración término a término, la distancia de cada astro al centro del signo y el aspecto que decidió su término. Solo un día.</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1); several may be given, and - reads them from standard input, one per line.</source>
        <translation>Fecha de nacimiento, AAAA-MM-DD (%1); se pueden dar varias, y - las lee de la entrada estándar, una por línea.</translation>
    </message>
    <message>
        <source>--explain with several birth dates needs --json (one object a line)</source>
        <translation>--explain con varias fechas de nacimiento necesita --json (un objeto por línea)</translation>
    </message>
    <message>
        <source>argument %1: </source>
        <translation>argumento %1: </translation>
    </message>
    <message>
        <source>%1 %2 Luck %3 Love %4 Money %5
</source>
        <translation>%1 %2 suerte %3 amor %4 dinero %5
</translation>
    </message>
    <message>
        <source>
Why, on %1:
</source>
        <translation>
Por qué, el %1:
</translation>
    </message>
    <message>
        <source>cannot draw the chart: no fonts without a GUI application</source>
        <translation>no se puede dibujar el gráfico: no hay fuentes sin aplicación gráfica</translation>
    </message>
    <message>
        <source>Draws the sky of DATE off-screen into a PNG picture.</source>
        <translation>Dibuja el cielo en FECHA fuera de pantalla en una imagen PNG.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>La imagen que se escribe.</translation>
    </message>
    <message>
        <source>cannot draw off-screen: %1</source>
        <translation>no se puede dibujar fuera de pantalla: %1</translation>
    </message>
    <message>
        <source>Sky of %1 (day number %2)

</source>
        <translation>Cielo del %1 (día número %2)

</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Astro</translation>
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
        <translation>longitud</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>latitud</translation>
    </message>
    <message>
        <source>
Longitude and latitude: degrees, as seen from the Earth.

</source>
        <translation>
Longitud y latitud: grados, vistas desde la Tierra.

</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Constelación</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>radio</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>anillo</translation>
    </message>
    <message>
        <source>stars</source>
        <translation>estrellas</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>%1 stands before the command %2, which must come first</source>
        <translation>%1 va antes de la orden %2, que debe ir primero</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ninguna orden</translation>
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
        <translation>Orvessa ofrece un horóscopo personal junto a una vista 3D animada del cielo.
Sin argumentos, abre la ventana.

Órdenes:
  %1
      El signo del zodiaco de cada NACIMIENTO y las valoraciones de
      suerte, amor y dinero (0-100) para el cielo en FECHA, como «Calcular»;
      --period valora mañana, una semana o el resto del mes, y
      --explain muestra cada valoración término a término. NACIMIENTO - lee
      fechas de nacimiento de la entrada estándar, una por línea.
  sky [--on FECHA] [--json]
      La Tierra, el Sol y cuatro planetas en FECHA, y las doce
      constelaciones del zodiaco.
  render ARCHIVO.png [--on FECHA] [--birth NACIMIENTO] [--size ANxAL] [--tilt %4]
         [--turn %5] [--trail-days N]
      Dibuja el cielo en FECHA fuera de pantalla en una imagen PNG.
  forecast NACIMIENTO [--from FECHA] [--days N] [--json | --csv]
           [--chart ARCHIVO.png [--size ANxAL]]
      Suerte, amor y dinero para cada uno de N días (1-%6, %7 por omisión)
      desde FECHA, con los mejores días marcados; --chart los dibuja en
      una imagen PNG.

NACIMIENTO es AAAA-MM-DD con %2.
FECHA es AAAA-MM-DD, %3; por omisión, hoy.
«orvessa ORDEN --help» muestra las opciones de una orden.
</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1).</source>
        <translation>Fecha de nacimiento, AAAA-MM-DD (%1).</translation>
    </message>
    <message>
        <source>The first day (YYYY-MM-DD, %1); default today.</source>
        <translation>El primer día (AAAA-MM-DD, %1); por omisión, hoy.</translation>
    </message>
    <message>
        <source>How many days, 1 to %1 (default %2); the last must not pass %3.</source>
        <translation>Cuántos días, de 1 a %1 (%2 por omisión); el último no debe pasar del %3.</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels (default %1x%2).</source>
        <translation>Tamaño del gráfico en píxeles (%1x%2 por omisión).</translation>
    </message>
    <message>
        <source>Turn toward the sign of BIRTH (YYYY-MM-DD).</source>
        <translation>Girar hacia el signo de NACIMIENTO (AAAA-MM-DD).</translation>
    </message>
    <message>
        <source>Picture size in pixels, each side 1 to %1 (default %2x%3).</source>
        <translation>Tamaño de la imagen en píxeles, cada lado de 1 a %1 (%2x%3 por omisión).</translation>
    </message>
    <message>
        <source>View from above the ecliptic, %1..%2 (default %3).</source>
        <translation>Vista desde encima de la eclíptica, %1..%2 (%3 por omisión).</translation>
    </message>
    <message>
        <source>Ecliptic longitude facing the viewer, %1..%2 degrees.</source>
        <translation>Longitud eclíptica frente al observador, %1..%2 grados.</translation>
    </message>
    <message>
        <source>Days of planet trails before DATE, 0..%1 (default %2).</source>
        <translation>Días de estelas de los planetas antes de FECHA, 0..%1 (%2 por omisión).</translation>
    </message>
    <message>
        <source>day %1-%2, month %3-%4, year %5-%6</source>
        <translation>día %1-%2, mes %3-%4, año %5-%6</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD with %2 (got %3)</source>
        <translation>%1 debe ser una fecha AAAA-MM-DD con %2 (se recibió %3)</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD from %2 to %3 (got %4)</source>
        <translation>%1 debe ser una fecha AAAA-MM-DD del %2 al %3 (se recibió %4)</translation>
    </message>
    <message>
        <source>%1 day must be %2 to %3 (got %4)</source>
        <translation>%1: el día debe estar entre %2 y %3 (se recibió %4)</translation>
    </message>
    <message>
        <source>%1 month must be %2 to %3 (got %4)</source>
        <translation>%1: el mes debe estar entre %2 y %3 (se recibió %4)</translation>
    </message>
    <message>
        <source>%1 year must be %2 to %3 (got %4)</source>
        <translation>%1: el año debe estar entre %2 y %3 (se recibió %4)</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3 (got %4)</source>
        <translation>%1 debe ser un número entero de %2 a %3 (se recibió %4)</translation>
    </message>
    <message>
        <source>%1 must be WIDTHxHEIGHT, each 1 to %2 pixels (got %3)</source>
        <translation>%1 debe ser ANCHOxALTO, cada lado de 1 a %2 píxeles (se recibió %3)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4)</source>
        <translation>--days debe ser un número entero de 1 a %1 desde el %2, para que el último día no pase del %3 (se recibió %4)</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4, the default)</source>
        <translation>--days debe ser un número entero de 1 a %1 desde el %2, para que el último día no pase del %3 (se recibió %4, el valor por omisión)</translation>
    </message>
    <message>
        <source>--chart is empty: give the name of the picture to write</source>
        <translation>--chart está vacío: indique el nombre de la imagen que se escribirá</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>línea %1: </translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>no se puede leer la entrada estándar: %1</translation>
    </message>
    <message>
        <source>cannot write the chart to %1: %2</source>
        <translation>no se puede escribir el gráfico en %1: %2</translation>
    </message>
    <message>
        <source>FILE.png is empty: give the name of the picture to write</source>
        <translation>ARCHIVO.png está vacío: indique el nombre de la imagen que se escribirá</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes, which no birth date is</source>
        <translation>
            <numerusform>la línea %1 supera %n byte; ninguna fecha de nacimiento es tan larga</numerusform>
            <numerusform>la línea %1 supera %n bytes; ninguna fecha de nacimiento es tan larga</numerusform>
        </translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>BIRTH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>NACIMIENTO</translation>
    </message>
    <message>
        <source>N</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>FILE.png</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>ARCHIVO.png</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>ANxAL</translation>
    </message>
    <message>
        <source>P</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>BIRTH...</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>NACIMIENTO...</translation>
    </message>
    <message>
        <source>Birth date:</source>
        <translation>Nacimiento:</translation>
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
        <translation>%1, 1 día del %2 al %3 (media de cada valoración)</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n days from %2 to %3 (the mean of each rating)</source>
        <translation>
            <numerusform>%1, %n día del %2 al %3 (media de cada valoración)</numerusform>
            <numerusform>%1, %n días del %2 al %3 (media de cada valoración)</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign:</source>
        <translation>Signo:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Suerte:</translation>
    </message>
    <message>
        <source>Love:</source>
        <translation>Amor:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Dinero:</translation>
    </message>
    <message>
        <source>TILT</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>INCLINACIÓN</translation>
    </message>
    <message>
        <source>TURN</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>GIRO</translation>
    </message>
    <message>
        <source>horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
            [--wheel FILE.png [--size WxH]]</source>
        <extracomment>The command&apos;s synopsis in --help: the value names as the help names them, the command and its options as typed.</extracomment>
        <translation>horoscope NACIMIENTO... [--on FECHA] [--period P] [--explain] [--json]
            [--wheel ARCHIVO.png [--size ANxAL]]</translation>
    </message>
    <message>
        <source>Also draw the reading of one BIRTH as a wheel into a PNG picture: the bodies around the sign, their aspects and terms (the first day&apos;s, with --period).</source>
        <translation>Dibuja además la interpretación de un NACIMIENTO como rueda en una imagen PNG: los astros alrededor del signo, sus aspectos y términos (los del primer día con --period).</translation>
    </message>
    <message>
        <source>The wheel&apos;s size in pixels (default %1x%2).</source>
        <translation>Tamaño de la rueda en píxeles (%1x%2 por omisión).</translation>
    </message>
    <message>
        <source>--size is the size of a wheel: give --wheel FILE.png too</source>
        <translation>--size es el tamaño de una rueda: indique también --wheel ARCHIVO.png</translation>
    </message>
    <message>
        <source>--wheel is empty: give the name of the picture to write</source>
        <translation>--wheel está vacío: indique el nombre de la imagen que se escribirá</translation>
    </message>
    <message>
        <source>--wheel draws one birth date: give one BIRTH, not several or -</source>
        <translation>--wheel dibuja una sola fecha de nacimiento: indique un NACIMIENTO, no varios ni -</translation>
    </message>
    <message>
        <source>cannot draw the wheel: no fonts without a GUI application</source>
        <translation>no se puede dibujar la rueda: no hay fuentes sin aplicación gráfica</translation>
    </message>
    <message>
        <source>cannot write the wheel to %1: %2</source>
        <translation>no se puede escribir la rueda en %1: %2</translation>
    </message>
    <message>
        <source>not enough memory to finish; nothing more was done</source>
        <translation>no hay memoria suficiente para terminar; no se hizo nada más</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>no se puede escribir la imagen en %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 day: %2 %3 has %n days (got %4)</source>
        <comment>a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: %2 de %3 tiene %n día (se recibió %4)</numerusform>
            <numerusform>%1: %2 de %3 tiene %n días (se recibió %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8 text</source>
        <translation>el argumento %1 no es texto UTF-8 válido</translation>
    </message>
</context>
<context>
    <name>Constellations</name>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
</context>
<context>
    <name>ForecastChart</name>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name (%1) and its year (%2) over the chart&apos;s days</comment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>YY</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Nacimiento:</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>Horóscopo</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Trace Date:</source>
        <translation>Fecha del cielo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Orvessa</source>
        <translation>Acerca de Orvessa</translation>
    </message>
    <message>
        <source>&amp;Forecast</source>
        <translation>&amp;Pronóstico</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>This &amp;Week</source>
        <translation>Esta &amp;semana</translation>
    </message>
    <message>
        <source>This Mo&amp;nth</source>
        <translation>Es&amp;te mes</translation>
    </message>
    <message>
        <source>Tomo&amp;rrow</source>
        <translation>Mañan&amp;a</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>A&amp;vanzar</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Cielo al &amp;nacer</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mes</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Día</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>Añ&amp;o</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Calcular</translation>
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
        <translation>orvessa: no se puede cargar una parte del programa: %1</translation>
    </message>
    <message>
        <source>orvessa: %1 is not part of this program: %2</source>
        <translation>orvessa: %1 no forma parte de este programa: %2</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>orvessa: no display for the window (neither WAYLAND_DISPLAY nor DISPLAY is set); the command line works without one: orvessa --help</source>
        <translation>orvessa: no hay pantalla para la ventana (no está definida ni WAYLAND_DISPLAY ni DISPLAY); la línea de órdenes funciona sin ella: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: cannot open the display %1 for the window; the command line works without one: orvessa --help</source>
        <translation>orvessa: no se puede abrir la pantalla %1 para la ventana; la línea de órdenes funciona sin ella: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: Qt has no platform plugin %1 for the window (-platform or QT_QPA_PLATFORM); installed: %2; the command line works without one: orvessa --help</source>
        <translation>orvessa: Qt no tiene el complemento de plataforma %1 para la ventana (-platform o QT_QPA_PLATFORM); instalados: %2; la línea de órdenes funciona sin él: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: lost the connection to the display %1 (%2)</source>
        <translation>orvessa: se perdió la conexión con la pantalla %1 (%2)</translation>
    </message>
    <message>
        <source>orvessa: %1=%2 is no scale factor for the window: each must be a number from %3 to %4</source>
        <translation>orvessa: %1=%2 no es un factor de escala para la ventana: cada uno debe ser un número de %3 a %4</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RatingExplanation</name>
    <message>
        <source>conjunction</source>
        <translation>conjunción</translation>
    </message>
    <message>
        <source>semi-sextile</source>
        <translation>semisextil</translation>
    </message>
    <message>
        <source>semi-square</source>
        <translation>semicuadratura</translation>
    </message>
    <message>
        <source>sextile</source>
        <translation>sextil</translation>
    </message>
    <message>
        <source>square</source>
        <translation>cuadratura</translation>
    </message>
    <message>
        <source>trine</source>
        <translation>trígono</translation>
    </message>
    <message>
        <source>sesquiquadrate</source>
        <translation>sesquicuadratura</translation>
    </message>
    <message>
        <source>quincunx</source>
        <translation>quincuncio</translation>
    </message>
    <message>
        <source>opposition</source>
        <translation>oposición</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Amor</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>base</source>
        <translation>base</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>nacimiento</translation>
    </message>
    <message>
        <source>
Seen from the Sun (the Sun itself counts as longitude 0):
</source>
        <translation>
Visto desde el Sol (el propio Sol cuenta como longitud 0):
</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, se muestra %2</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; term %7.</source>
        <translation>%1: a %2 grados del centro de la constelación %3; el aspecto %4 (%5 grados) decide el factor, %6; término %7.</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; latitude %7 degrees against the centre&apos;s %8, ratio %9; term %10.</source>
        <translation>%1: a %2 grados del centro de la constelación %3; el aspecto %4 (%5 grados) decide el factor, %6; latitud %7 grados frente a %8 del centro, razón %9; término %10.</translation>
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
        <translation>El %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The mean of the %n days from %1 to %2.
</source>
        <translation>
            <numerusform>La media de %n día, del %1 al %2.
</numerusform>
            <numerusform>La media de los %n días del %1 al %2.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Day by day: %1.
</source>
        <translation>Día a día: %1.
</translation>
    </message>
    <message>
        <source>On %1, the first day: %2</source>
        <translation>El %1, el primer día: %2</translation>
    </message>
    <message>
        <source>Each bar shows the mean of the days&apos; ratings; here is how the first day&apos;s came about.
</source>
        <translation>Cada barra muestra la media de las valoraciones de los días; así se obtuvo la del primer día.
</translation>
    </message>
    <message>
        <source>
On %1:
</source>
        <translation>
El %1:
</translation>
    </message>
    <message>
        <source>Born %1 (%2), rated for the sky of %3: Luck %4, Love %5, Money %6.
</source>
        <translation>Fecha de nacimiento: %1 (%2); valoración para el cielo del %3: suerte %4, amor %5, dinero %6.
</translation>
    </message>
    <message numerus="yes">
        <source>Born %1 (%2), rated for the %n days from %3 to %4: Luck %5, Love %6, Money %7.
</source>
        <translation>
            <numerusform>Fecha de nacimiento: %1 (%2); valoración media de %n día, del %3 al %4: suerte %5, amor %6, dinero %7.
</numerusform>
            <numerusform>Fecha de nacimiento: %1 (%2); valoración media de los %n días del %3 al %4: suerte %5, amor %6, dinero %7.
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: Luck %3, Love %4, Money %5.</source>
        <comment>the sign, the day rated, the three ratings</comment>
        <translation>%1, %2: suerte %3, amor %4, dinero %5.</translation>
    </message>
    <message>
        <source>%1, %2 to %3: Luck %4, Love %5, Money %6.</source>
        <comment>the sign, the first and last day rated, the three ratings</comment>
        <translation>%1, del %2 al %3: suerte %4, amor %5, dinero %6.</translation>
    </message>
</context>
<context>
    <name>RatingPeriod</name>
    <message>
        <source>today</source>
        <comment>the period of the text report</comment>
        <translation>hoy</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>the period of the text report</comment>
        <translation>mañana</translation>
    </message>
    <message>
        <source>week</source>
        <comment>the period of the text report</comment>
        <translation>semana</translation>
    </message>
    <message>
        <source>month</source>
        <comment>the period of the text report</comment>
        <translation>mes</translation>
    </message>
</context>
<context>
    <name>SkyBodies</name>
    <message>
        <source>EARTH</source>
        <translation>TIERRA</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>SOL</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>MERCURIO</translation>
    </message>
    <message>
        <source>VENUS</source>
        <translation>VENUS</translation>
    </message>
    <message>
        <source>MARS</source>
        <translation>MARTE</translation>
    </message>
    <message>
        <source>JUPITER</source>
        <translation>JÚPITER</translation>
    </message>
</context>
<context>
    <name>SkyPictureExport</name>
    <message>
        <source>There is no sky picture to take: the 3-D view is not shown.</source>
        <translation>No hay imagen del cielo que guardar ni copiar: la vista 3D no se muestra.</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>la imagen del cielo</translation>
    </message>
    <message>
        <source>Save Sky Picture</source>
        <translation>Guardar imagen del cielo</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>The %1 could not be saved to %2: %3.</source>
        <translation>No se pudo guardar %1 en %2: %3.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which is more than settings ever take</source>
        <translation>mayor de 1 MiB, más de lo que ocupa nunca una configuración</translation>
    </message>
    <message>
        <source>another program (%1, process %2) held the lock file %3 for over 10 seconds</source>
        <translation>otro programa (%1, proceso %2) retuvo el archivo de bloqueo %3 más de 10 segundos</translation>
    </message>
    <message>
        <source>another program held the lock file %1 for over 10 seconds</source>
        <translation>otro programa retuvo el archivo de bloqueo %1 más de 10 segundos</translation>
    </message>
    <message>
        <source>no permission to make the lock file %1</source>
        <translation>no hay permiso para crear el archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>no se pudo crear el archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>the written file did not read back as written</source>
        <translation>el archivo escrito no se releyó tal como se escribió</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>ZodiacSigns</name>
    <message>
        <source>AQUARIUS </source>
        <translation>ACUARIO</translation>
    </message>
    <message>
        <source>PISCES </source>
        <translation>PISCIS</translation>
    </message>
    <message>
        <source>ARIES </source>
        <translation>ARIES</translation>
    </message>
    <message>
        <source>TAURUS </source>
        <translation>TAURO</translation>
    </message>
    <message>
        <source>GEMINI </source>
        <translation>GÉMINIS</translation>
    </message>
    <message>
        <source>CANCER </source>
        <translation>CÁNCER</translation>
    </message>
    <message>
        <source>LEO </source>
        <translation>LEO</translation>
    </message>
    <message>
        <source>VIRGO </source>
        <translation>VIRGO</translation>
    </message>
    <message>
        <source>LIBRA </source>
        <translation>LIBRA</translation>
    </message>
    <message>
        <source>SCORPIO </source>
        <translation>ESCORPIO</translation>
    </message>
    <message>
        <source>SAGGITTARIUS </source>
        <translation>SAGITARIO</translation>
    </message>
    <message>
        <source>CAPRICORN </source>
        <translation>CAPRICORNIO</translation>
    </message>
</context>
</TS>
