<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Orvessa Version %1</source>
        <translation>Orvessa, версия %1</translation>
    </message>
    <message>
        <source>The name Orvessa in green capitals over the Twins on an orange-brown glow</source>
        <translation>Название Orvessa зелёными заглавными буквами над Близнецами на оранжево-коричневом сиянии</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: введите целое число.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer between %2 and %3.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: введите целое число от %2 до %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 has %n days.</source>
        <comment>a month&apos;s name (%1) and its year (%2)</comment>
        <translation>
            <numerusform>Месяц %1 %2 г. насчитывает %n день.</numerusform>
            <numerusform>Месяц %1 %2 г. насчитывает %n дня.</numerusform>
            <numerusform>Месяц %1 %2 г. насчитывает %n дней.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 %3 has %n days.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it; a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: %2 %3 г. насчитывает %n день.</numerusform>
            <numerusform>%1: %2 %3 г. насчитывает %n дня.</numerusform>
            <numerusform>%1: %2 %3 г. насчитывает %n дней.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDatePanel</name>
    <message>
        <source>Today&apos;s date</source>
        <translation>Сегодняшняя дата</translation>
    </message>
    <message>
        <source>Todays date: %1</source>
        <translation>Сегодня: %1</translation>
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
        <translation>%1 (сегодня)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1 (лучший день)</translation>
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
        <translation>%1, дата рождения: %2</translation>
    </message>
    <message>
        <source>best day</source>
        <translation>лучший день</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
</context>
<context>
    <name>CForecastChartWidget</name>
    <message>
        <source>Forecast chart</source>
        <translation>График прогноза</translation>
    </message>
    <message numerus="yes">
        <source>Luck, Love and Money for %n days; the arrow keys move from day to day.</source>
        <translation>
            <numerusform>Удача, любовь и деньги на %n день; стрелки переходят с одного дня на другой.</numerusform>
            <numerusform>Удача, любовь и деньги на %n дня; стрелки переходят с одного дня на другой.</numerusform>
            <numerusform>Удача, любовь и деньги на %n дней; стрелки переходят с одного дня на другой.</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>День %1 из %2</translation>
    </message>
</context>
<context>
    <name>CForecastView</name>
    <message>
        <source>There is no chart to take: the birth date is not valid.</source>
        <translation>Нет графика для сохранения или копирования: дата рождения неверна.</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Прогноз</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Сохранить изображение…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Копировать изображение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Save Chart Picture...</source>
        <translation>&amp;Сохранить график как изображение…</translation>
    </message>
    <message>
        <source>&amp;Copy Chart Picture</source>
        <translation>&amp;Копировать график как изображение</translation>
    </message>
    <message>
        <source>Forecast for %1</source>
        <translation>Прогноз для знака %1</translation>
    </message>
    <message>
        <source>No forecast: the birth date in the fields is not valid.
Correct it and press Submit.</source>
        <translation>Прогноза нет: дата рождения в полях неверна.
Исправьте её и нажмите «Рассчитать».</translation>
    </message>
    <message>
        <source>forecast chart</source>
        <translation>график прогноза</translation>
    </message>
    <message>
        <source>Save Forecast Chart</source>
        <translation>Сохранить график прогноза</translation>
    </message>
</context>
<context>
    <name>CGlView</name>
    <message>
        <source>Sky</source>
        <translation>Небо</translation>
    </message>
    <message>
        <source>The sky of %1, facing %2.</source>
        <translation>Небо на %1, вид в сторону созвездия %2.</translation>
    </message>
    <message>
        <source>The left and right arrow keys or a drag sideways turn it, the up and down arrow keys or a drag up and down tilt it; a double-click turns it back to the chosen sign; %1 copies the picture.</source>
        <translation>Стрелки влево и вправо или перетаскивание в сторону поворачивают его, стрелки вверх и вниз или перетаскивание вверх и вниз наклоняют его; двойной щелчок возвращает его к выбранному знаку; %1 копирует изображение.</translation>
    </message>
    <message>
        <source>The 3-D sky cannot be shown: OpenGL is not available on this display.</source>
        <translation>Невозможно показать трёхмерное небо: OpenGL недоступен на этом экране.</translation>
    </message>
    <message>
        <source>The sky of no day yet, facing %1.</source>
        <translation>Небо, день ещё не выбран; вид в сторону созвездия %1.</translation>
    </message>
    <message>
        <source>%1: facing %2, turn %3°, tilt %4°</source>
        <translation>%1: в сторону созвездия %2, поворот %3°, наклон %4°</translation>
    </message>
</context>
<context>
    <name>CGoToDateDlg</name>
    <message>
        <source>Go to Date</source>
        <translation>Перейти к дате</translation>
    </message>
    <message>
        <source>Show the sky of &amp;day:</source>
        <translation>Показать небо на &amp;день:</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Календарь…</translation>
    </message>
    <message>
        <source>Opens a calendar to choose the day; Alt+Down in the field does too.</source>
        <translation>Открывает календарь для выбора дня; то же делает Alt+Вниз в поле.</translation>
    </message>
    <message>
        <source>Its parts in order: %1, %2, %3.</source>
        <translation>Порядок частей: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
</context>
<context>
    <name>CHoroscopeApp</name>
    <message>
        <source>the stored birth date (day %1, month %2, year %3) is out of range; the window starts with %4</source>
        <translation>сохранённая дата рождения (день %1, месяц %2, год %3) вне допустимого диапазона; окно открывается с датой %4</translation>
    </message>
    <message>
        <source>Orvessa could not save its settings to %1 (%2). The next start opens with the settings saved before.</source>
        <translation>Orvessa не удалось сохранить настройки в %1 (%2). При следующем запуске будут действовать настройки, сохранённые раньше.</translation>
    </message>
    <message>
        <source>Orvessa cannot keep its settings in %1 (%2): the window opens with the defaults, and nothing is saved there.</source>
        <translation>Orvessa не может хранить настройки в %1 (%2). Окно откроется с настройками по умолчанию, и туда ничего не сохранится.</translation>
    </message>
</context>
<context>
    <name>CHoroscopeDlg</name>
    <message>
        <source>&amp;Forecast...</source>
        <translation>&amp;Прогноз…</translation>
    </message>
    <message>
        <source>&amp;Save Sky Picture...</source>
        <translation>&amp;Сохранить изображение неба…</translation>
    </message>
    <message>
        <source>&amp;Copy Sky Picture</source>
        <translation>&amp;Копировать изображение неба</translation>
    </message>
    <message>
        <source>&amp;About Orvessa...</source>
        <translation>&amp;О программе Orvessa…</translation>
    </message>
    <message>
        <source>&amp;Reading...</source>
        <translation>&amp;Толкование…</translation>
    </message>
    <message>
        <source>Today&apos;s date, %1, lies outside the years %2 to %3 that the sky of Orvessa covers. The sky and the ratings are shown for %4.</source>
        <translation>Сегодняшняя дата, %1, лежит вне %2–%3 годов, которые охватывает небо Orvessa. На %4 показаны небо и оценки.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестна</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Небо при &amp;рождении</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>Перейти к &amp;дате…</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Месяц рождения</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Год рождения</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Degrees, from %1, looking along the ecliptic, to %2, looking down on it.</source>
        <translation>Градусы: от %1 (взгляд вдоль эклиптики) до %2 (взгляд на неё сверху).</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Degrees, from %1 to %2, turning the sky about the ecliptic&apos;s pole.</source>
        <translation>Градусы, от %1 до %2: поворот неба вокруг полюса эклиптики.</translation>
    </message>
    <message>
        <source>Trace date: none yet</source>
        <translation>Дата неба: пока нет</translation>
    </message>
    <message>
        <source>Trace date: %1</source>
        <translation>Дата неба: %1</translation>
    </message>
    <message>
        <source>Trace date</source>
        <translation>Дата неба</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Знак</translation>
    </message>
    <message>
        <source>Legend: Sun orange, Mercury lavender, Venus green, Earth cyan, Mars red, Jupiter blue</source>
        <translation>Легенда: Солнце оранжевое, Меркурий сиреневый, Венера зелёная, Земля голубая, Марс красный, Юпитер синий</translation>
    </message>
    <message>
        <source>The sky shows %1.</source>
        <translation>Небо показывает %1.</translation>
    </message>
    <message>
        <source>Trace started.</source>
        <translation>Движение вперёд запущено.</translation>
    </message>
    <message>
        <source>Trace stopped at %1.</source>
        <translation>Движение вперёд остановлено на %1.</translation>
    </message>
</context>
<context>
    <name>CRatingBar</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 из %3</translation>
    </message>
</context>
<context>
    <name>CReadingDlg</name>
    <message>
        <source>Reading</source>
        <translation>Толкование</translation>
    </message>
    <message>
        <source>Chosen body</source>
        <translation>Выбранное светило</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Сохранить изображение…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Копировать изображение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Save Wheel Picture...</source>
        <translation>&amp;Сохранить круг как изображение…</translation>
    </message>
    <message>
        <source>&amp;Copy Wheel Picture</source>
        <translation>&amp;Копировать круг как изображение</translation>
    </message>
    <message>
        <source>reading wheel</source>
        <translation>круг толкования</translation>
    </message>
    <message>
        <source>Save Reading Wheel</source>
        <translation>Сохранить круг толкования</translation>
    </message>
</context>
<context>
    <name>CReadingWheel</name>
    <message>
        <source>Luck, Love and Money</source>
        <translation>удача, любовь и деньги</translation>
    </message>
    <message>
        <source>%1 degrees east of the centre of %2</source>
        <translation>в %1° к востоку от центра знака «%2»</translation>
    </message>
    <message>
        <source>%1 degrees west of the centre of %2</source>
        <translation>в %1° к западу от центра знака «%2»</translation>
    </message>
    <message>
        <source>the %1 (%2 degrees) decides its factor</source>
        <translation>аспект «%1» (%2°) задаёт множитель</translation>
    </message>
    <message>
        <source>term %1 helps %2</source>
        <translation>слагаемое %1 повышает: %2</translation>
    </message>
    <message>
        <source>term %1 hurts %2</source>
        <translation>слагаемое %1 понижает: %2</translation>
    </message>
    <message>
        <source>term 0 leaves %1 as it is</source>
        <translation>слагаемое 0 не меняет: %1</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1: %2; %3; %4.</translation>
    </message>
    <message>
        <source>%1, born %2: the sky of %3</source>
        <translation>%1, дата рождения: %2; небо на %3</translation>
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
        <translation>помогает</translation>
    </message>
    <message>
        <source>hurts</source>
        <translation>вредит</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>без влияния</translation>
    </message>
    <message>
        <source>favourable (multiples of 30°)</source>
        <translation>благоприятный (кратные 30°)</translation>
    </message>
    <message>
        <source>unfavourable (multiples of 45°)</source>
        <translation>неблагоприятный (кратные 45°)</translation>
    </message>
    <message>
        <source>deciding aspect</source>
        <translation>решающий аспект</translation>
    </message>
    <message>
        <source>Love</source>
        <comment>the rating, inside a phrase</comment>
        <translation>любовь</translation>
    </message>
    <message>
        <source>Money</source>
        <comment>the rating, inside a phrase</comment>
        <translation>деньги</translation>
    </message>
    <message>
        <source>Luck</source>
        <comment>the rating, inside a phrase</comment>
        <translation>удача</translation>
    </message>
</context>
<context>
    <name>CReadingWheelWidget</name>
    <message>
        <source>Wheel of the reading</source>
        <translation>Круг толкования</translation>
    </message>
    <message>
        <source>The five bodies round the sign, clockwise from the top; the arrow keys move from body to body.</source>
        <translation>Пять светил вокруг знака по часовой стрелке от верха; клавиши со стрелками переходят от светила к светилу.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one JSON object.</source>
        <translation>Вывести один объект JSON.</translation>
    </message>
    <message>
        <source>The bodies and the zodiac constellations at DATE.</source>
        <translation>Светила и зодиакальные созвездия на дату ДАТА.</translation>
    </message>
    <message>
        <source>cannot render: no picture drawing in this process</source>
        <translation>рисование невозможно: этот процесс не рисует изображения</translation>
    </message>
    <message>
        <source>Usage: orvessa [COMMAND [ARGS]]</source>
        <translation>Использование: orvessa [КОМАНДА [АРГУМЕНТЫ]]</translation>
    </message>
    <message>
        <source>%1 (see &apos;orvessa --help&apos;)</source>
        <translation>%1 (см. «orvessa --help»)</translation>
    </message>
    <message>
        <source>The sky of DATE (YYYY-MM-DD, %1); default today.</source>
        <translation>Небо на дату ДАТА (ГГГГ-ММ-ДД, %1); по умолчанию сегодня.</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 указан больше одного раза</translation>
    </message>
    <message>
        <source>today&apos;s date lies outside the sky&apos;s %1; the sky of %2 is used</source>
        <translation>сегодняшняя дата вне неба (%1); используется небо на %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>не указан аргумент %1</translation>
    </message>
    <message>
        <source>Luck, Love and Money for each of N days from DATE, for the sign of BIRTH.
--on DATE is taken as --from DATE.</source>
        <translation>Удача, любовь и деньги на каждый из N дней с даты ДАТА для знака даты РОЖДЕНИЕ.
--on ДАТА понимается как --from ДАТА.</translation>
    </message>
    <message>
        <source>Print CSV: date,luck,love,money.</source>
        <translation>Вывести CSV: date,luck,love,money.</translation>
    </message>
    <message>
        <source>Also draw the forecast as a chart into a PNG picture.</source>
        <translation>Также нарисовать прогноз графиком в PNG-изображение.</translation>
    </message>
    <message>
        <source>--from and --on name the same day: give one</source>
        <translation>--from и --on задают один и тот же день: укажите один</translation>
    </message>
    <message>
        <source>--size is the size of a chart: give --chart FILE.png too</source>
        <translation>--size — это размер графика: укажите и --chart ФАЙЛ.png</translation>
    </message>
    <message>
        <source>--json and --csv cannot be given together</source>
        <translation>--json и --csv нельзя указывать вместе</translation>
    </message>
    <message>
        <source>Forecast for %1, born %2: 1 day from %3

</source>
        <translation>Прогноз для знака %1, дата рождения %2: 1 день с %3

</translation>
    </message>
    <message numerus="yes">
        <source>Forecast for %1, born %2: %n days from %3

</source>
        <translation>
            <numerusform>Прогноз для знака %1, дата рождения %2: %n день с %3

</numerusform>
            <numerusform>Прогноз для знака %1, дата рождения %2: %n дня с %3

</numerusform>
            <numerusform>Прогноз для знака %1, дата рождения %2: %n дней с %3

</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>
* the best day for that rating (the first, when several share the top value)
</source>
        <translation>
* лучший день по этой оценке (первый, если максимум у нескольких)
</translation>
    </message>
    <message>
        <source>--period must be today, tomorrow, week or month (got %1)</source>
        <translation>--period должен быть today, tomorrow, week или month (получено %1)</translation>
    </message>
    <message>
        <source>--period %1 from %2 reaches past %3</source>
        <translation>--period %1 с %2 выходит за %3</translation>
    </message>
    <message numerus="yes">
        <source>--explain reads one day, but --period %1 has %n days</source>
        <translation>
            <numerusform>--explain толкует один день, а в --period %1 %n день</numerusform>
            <numerusform>--explain толкует один день, а в --period %1 %n дня</numerusform>
            <numerusform>--explain толкует один день, а в --period %1 %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>The sign of each BIRTH and the Luck, Love and Money ratings for the sky of DATE, or their means over a period from DATE. Several birth dates give one line each, in their order.</source>
        <translation>Знак каждой даты РОЖДЕНИЕ и оценки удачи, любви и денег для неба на дату ДАТА или их средние за период с даты ДАТА. Несколько дат рождения дают по строке, в их порядке.</translation>
    </message>
    <message>
        <source>One JSON object per birth date, one per line.</source>
        <translation>По объекту JSON на дату рождения, по одному в строке.</translation>
    </message>
    <message>
        <source>today (the default), tomorrow, week (the seven days from DATE) or month (DATE to the end of its month); each rating is the mean of the days&apos; ratings. A period that reaches past %1 is refused.</source>
        <translation>today (по умолчанию), tomorrow, week (семь дней с даты ДАТА) или month (с даты ДАТА до конца месяца); каждая оценка — среднее оценок за дни. Период, выходящий за %1, не принимается.</translation>
    </message>
    <message>
        <source>Each rating term by term, and how far each body stands from the sign&apos;s centre and which aspect decided its term. One day only.</source>
        <translation>Каждая оценка по слагаемым, расстояние каждого светила от центра знака и аспект, определивший его слагаемое. Только один день.</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1); several may be given, and - reads them from standard input, one per line.</source>
        <translation>Дата рождения, ГГГГ-ММ-ДД (%1); можно указать несколько, а - читает их со стандартного ввода, по одной в строке.</translation>
    </message>
    <message>
        <source>--explain with several birth dates needs --json (one object a line)</source>
        <translation>--explain с несколькими датами рождения требует --json (по объекту в строке)</translation>
    </message>
    <message>
        <source>argument %1: </source>
        <translation>аргумент %1: </translation>
    </message>
    <message>
        <source>%1 %2 Luck %3 Love %4 Money %5
</source>
        <translation>%1 %2 удача %3 любовь %4 деньги %5
</translation>
    </message>
    <message>
        <source>
Why, on %1:
</source>
        <translation>
Почему, на %1:
</translation>
    </message>
    <message>
        <source>cannot draw the chart: no fonts without a GUI application</source>
        <translation>невозможно нарисовать график: без графического приложения нет шрифтов</translation>
    </message>
    <message>
        <source>Draws the sky of DATE off-screen into a PNG picture.</source>
        <translation>Рисует небо на дату ДАТА вне экрана в PNG-изображение.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>Записываемое изображение.</translation>
    </message>
    <message>
        <source>cannot draw off-screen: %1</source>
        <translation>невозможно рисовать вне экрана: %1</translation>
    </message>
    <message>
        <source>Sky of %1 (day number %2)

</source>
        <translation>Небо на %1 (день номер %2)

</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Светило</translation>
    </message>
    <message>
        <source>x (AU)</source>
        <translation>x (а. е.)</translation>
    </message>
    <message>
        <source>y (AU)</source>
        <translation>y (а. е.)</translation>
    </message>
    <message>
        <source>z (AU)</source>
        <translation>z (а. е.)</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>долгота</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>широта</translation>
    </message>
    <message>
        <source>
Longitude and latitude: degrees, as seen from the Earth.

</source>
        <translation>
Долгота и широта: градусы, как видно с Земли.

</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Знак</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Созвездие</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>радиус</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>кольцо</translation>
    </message>
    <message>
        <source>stars</source>
        <translation>звёзды</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>неизвестная команда %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>лишний аргумент %1</translation>
    </message>
    <message>
        <source>%1 stands before the command %2, which must come first</source>
        <translation>%1 стоит перед командой %2, а она должна идти первой</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команда не указана</translation>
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
        <translation>Orvessa показывает личный гороскоп рядом с анимированным трёхмерным небом.
Без аргументов открывается окно.

Команды:
  %1
      Знак зодиака для каждой даты РОЖДЕНИЕ и оценки удачи, любви и денег
      (0–100) для неба на дату ДАТА, как кнопка «Рассчитать» в окне;
      --period оценивает завтра, неделю или остаток месяца, а
      --explain показывает каждую оценку по слагаемым. РОЖДЕНИЕ - читает
      даты рождения со стандартного ввода, по одной в строке.
  sky [--on ДАТА] [--json]
      Земля, Солнце и четыре планеты на дату ДАТА и двенадцать
      зодиакальных созвездий.
  render ФАЙЛ.png [--on ДАТА] [--birth РОЖДЕНИЕ] [--size ШxВ] [--tilt %4]
         [--turn %5] [--trail-days N]
      Рисует небо на дату ДАТА вне экрана в PNG-изображение.
  forecast РОЖДЕНИЕ [--from ДАТА] [--days N] [--json | --csv]
           [--chart ФАЙЛ.png [--size ШxВ]]
      Удача, любовь и деньги на каждый из N дней (1–%6, по умолчанию %7)
      с даты ДАТА, лучшие дни отмечены; --chart рисует их в PNG-изображение.

РОЖДЕНИЕ — это ГГГГ-ММ-ДД, где %2.
ДАТА — это ГГГГ-ММ-ДД, %3; по умолчанию сегодня.
«orvessa КОМАНДА --help» покажет параметры команды.
</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1).</source>
        <translation>Дата рождения, ГГГГ-ММ-ДД (%1).</translation>
    </message>
    <message>
        <source>The first day (YYYY-MM-DD, %1); default today.</source>
        <translation>Первый день (ГГГГ-ММ-ДД, %1); по умолчанию сегодня.</translation>
    </message>
    <message>
        <source>How many days, 1 to %1 (default %2); the last must not pass %3.</source>
        <translation>Сколько дней, от 1 до %1 (по умолчанию %2); последний не позже %3.</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels (default %1x%2).</source>
        <translation>Размер графика в пикселях (по умолчанию %1x%2).</translation>
    </message>
    <message>
        <source>Turn toward the sign of BIRTH (YYYY-MM-DD).</source>
        <translation>Повернуть к знаку даты РОЖДЕНИЕ (ГГГГ-ММ-ДД).</translation>
    </message>
    <message>
        <source>Picture size in pixels, each side 1 to %1 (default %2x%3).</source>
        <translation>Размер изображения в пикселях, каждая сторона от 1 до %1 (по умолчанию %2x%3).</translation>
    </message>
    <message>
        <source>View from above the ecliptic, %1..%2 (default %3).</source>
        <translation>Взгляд сверху на эклиптику, %1..%2 (по умолчанию %3).</translation>
    </message>
    <message>
        <source>Ecliptic longitude facing the viewer, %1..%2 degrees.</source>
        <translation>Эклиптическая долгота напротив зрителя, %1..%2 градусов.</translation>
    </message>
    <message>
        <source>Days of planet trails before DATE, 0..%1 (default %2).</source>
        <translation>Дней следов планет до даты ДАТА, 0..%1 (по умолчанию %2).</translation>
    </message>
    <message>
        <source>day %1-%2, month %3-%4, year %5-%6</source>
        <translation>день %1–%2, месяц %3–%4, год %5–%6</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD with %2 (got %3)</source>
        <translation>%1: нужна дата ГГГГ-ММ-ДД, где %2 (получено %3)</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD from %2 to %3 (got %4)</source>
        <translation>%1: нужна дата ГГГГ-ММ-ДД с %2 по %3 (получено %4)</translation>
    </message>
    <message>
        <source>%1 day must be %2 to %3 (got %4)</source>
        <translation>%1: день должен быть от %2 до %3 (получено %4)</translation>
    </message>
    <message>
        <source>%1 month must be %2 to %3 (got %4)</source>
        <translation>%1: месяц должен быть от %2 до %3 (получено %4)</translation>
    </message>
    <message>
        <source>%1 year must be %2 to %3 (got %4)</source>
        <translation>%1: год должен быть от %2 до %3 (получено %4)</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3 (got %4)</source>
        <translation>%1: нужно целое число от %2 до %3 (получено %4)</translation>
    </message>
    <message>
        <source>%1 must be WIDTHxHEIGHT, each 1 to %2 pixels (got %3)</source>
        <translation>%1: нужно ШИРИНАxВЫСОТА, каждая сторона в пикселях от 1 до %2 (получено %3)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>невозможно писать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>невозможно писать в стандартный вывод</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4)</source>
        <translation>--days: нужно целое число от 1 до %1 с %2, чтобы последний день был не позже %3 (получено %4)</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4, the default)</source>
        <translation>--days: нужно целое число от 1 до %1 с %2, чтобы последний день был не позже %3 (получено %4 — значение по умолчанию)</translation>
    </message>
    <message>
        <source>--chart is empty: give the name of the picture to write</source>
        <translation>--chart пуст: укажите имя файла изображения</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>строка %1: </translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>невозможно прочитать стандартный ввод: %1</translation>
    </message>
    <message>
        <source>cannot write the chart to %1: %2</source>
        <translation>невозможно записать график в %1: %2</translation>
    </message>
    <message>
        <source>FILE.png is empty: give the name of the picture to write</source>
        <translation>ФАЙЛ.png пуст: укажите имя файла изображения</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes, which no birth date is</source>
        <translation>
            <numerusform>строка %1 длиннее, чем %n байт; такой даты рождения не бывает</numerusform>
            <numerusform>строка %1 длиннее, чем %n байта; такой даты рождения не бывает</numerusform>
            <numerusform>строка %1 длиннее, чем %n байт; такой даты рождения не бывает</numerusform>
        </translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>ДАТА</translation>
    </message>
    <message>
        <source>BIRTH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>РОЖДЕНИЕ</translation>
    </message>
    <message>
        <source>N</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>FILE.png</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>ФАЙЛ.png</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>ШxВ</translation>
    </message>
    <message>
        <source>P</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>П</translation>
    </message>
    <message>
        <source>BIRTH...</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>РОЖДЕНИЕ...</translation>
    </message>
    <message>
        <source>Birth date:</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>Sky of:</source>
        <translation>Небо на:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>%1, 1 day from %2 to %3 (the mean of each rating)</source>
        <translation>%1, 1 день с %2 по %3 (среднее каждой оценки)</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n days from %2 to %3 (the mean of each rating)</source>
        <translation>
            <numerusform>%1, %n день с %2 по %3 (среднее каждой оценки)</numerusform>
            <numerusform>%1, %n дня с %2 по %3 (среднее каждой оценки)</numerusform>
            <numerusform>%1, %n дней с %2 по %3 (среднее каждой оценки)</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign:</source>
        <translation>Знак:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Удача:</translation>
    </message>
    <message>
        <source>Love:</source>
        <translation>Любовь:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Деньги:</translation>
    </message>
    <message>
        <source>TILT</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>НАКЛОН</translation>
    </message>
    <message>
        <source>TURN</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>ПОВОРОТ</translation>
    </message>
    <message>
        <source>horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
            [--wheel FILE.png [--size WxH]]</source>
        <extracomment>The command&apos;s synopsis in --help: the value names as the help names them, the command and its options as typed.</extracomment>
        <translation>horoscope РОЖДЕНИЕ... [--on ДАТА] [--period П] [--explain] [--json]
            [--wheel ФАЙЛ.png [--size ШxВ]]</translation>
    </message>
    <message>
        <source>Also draw the reading of one BIRTH as a wheel into a PNG picture: the bodies around the sign, their aspects and terms (the first day&apos;s, with --period).</source>
        <translation>Также нарисовать толкование одной даты РОЖДЕНИЕ кругом в PNG-изображение: светила вокруг знака, их аспекты и слагаемые (с --period — первого дня).</translation>
    </message>
    <message>
        <source>The wheel&apos;s size in pixels (default %1x%2).</source>
        <translation>Размер круга в пикселях (по умолчанию %1x%2).</translation>
    </message>
    <message>
        <source>--size is the size of a wheel: give --wheel FILE.png too</source>
        <translation>--size — это размер круга: укажите и --wheel ФАЙЛ.png</translation>
    </message>
    <message>
        <source>--wheel is empty: give the name of the picture to write</source>
        <translation>--wheel пуст: укажите имя файла изображения</translation>
    </message>
    <message>
        <source>--wheel draws one birth date: give one BIRTH, not several or -</source>
        <translation>--wheel рисует одну дату рождения: укажите одну дату РОЖДЕНИЕ, а не несколько и не -</translation>
    </message>
    <message>
        <source>cannot draw the wheel: no fonts without a GUI application</source>
        <translation>невозможно нарисовать круг: без графического приложения нет шрифтов</translation>
    </message>
    <message>
        <source>cannot write the wheel to %1: %2</source>
        <translation>невозможно записать круг в %1: %2</translation>
    </message>
    <message>
        <source>not enough memory to finish; nothing more was done</source>
        <translation>недостаточно памяти для завершения; больше ничего не сделано</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>невозможно записать изображение в %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 day: %2 %3 has %n days (got %4)</source>
        <comment>a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: %2 %3 г. насчитывает %n день (получено %4)</numerusform>
            <numerusform>%1: %2 %3 г. насчитывает %n дня (получено %4)</numerusform>
            <numerusform>%1: %2 %3 г. насчитывает %n дней (получено %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8 text</source>
        <translation>аргумент %1 не является корректным текстом UTF-8</translation>
    </message>
</context>
<context>
    <name>Constellations</name>
    <message>
        <source>Aquarius</source>
        <translation>Водолей</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Рыбы</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Овен</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Телец</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Близнецы</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Рак</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Дева</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Скорпион</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Стрелец</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Козерог</translation>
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
        <translation>Дата</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>ДД</translation>
    </message>
    <message>
        <source>YY</source>
        <translation>ГГ</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Рождение:</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>Гороскоп</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Trace Date:</source>
        <translation>Дата неба:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About Orvessa</source>
        <translation>О программе Orvessa</translation>
    </message>
    <message>
        <source>&amp;Forecast</source>
        <translation>&amp;Прогноз</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>С&amp;егодня</translation>
    </message>
    <message>
        <source>This &amp;Week</source>
        <translation>Эта &amp;неделя</translation>
    </message>
    <message>
        <source>This Mo&amp;nth</source>
        <translation>&amp;Этот месяц</translation>
    </message>
    <message>
        <source>Tomo&amp;rrow</source>
        <translation>&amp;Завтра</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Небо при &amp;рождении</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Месяц</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;День</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Год</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>Р&amp;ассчитать</translation>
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
        <translation>%2 (%1)</translation>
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
        <translation>orvessa: не удаётся загрузить часть программы: %1</translation>
    </message>
    <message>
        <source>orvessa: %1 is not part of this program: %2</source>
        <translation>orvessa: %1 не является частью этой программы: %2</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>orvessa: no display for the window (neither WAYLAND_DISPLAY nor DISPLAY is set); the command line works without one: orvessa --help</source>
        <translation>orvessa: нет дисплея для окна (не задана ни WAYLAND_DISPLAY, ни DISPLAY); командная строка работает и без него: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: cannot open the display %1 for the window; the command line works without one: orvessa --help</source>
        <translation>orvessa: не удаётся открыть дисплей %1 для окна; командная строка работает и без него: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: Qt has no platform plugin %1 for the window (-platform or QT_QPA_PLATFORM); installed: %2; the command line works without one: orvessa --help</source>
        <translation>orvessa: в Qt нет модуля платформы %1 для окна (-platform или QT_QPA_PLATFORM); установлены: %2; командная строка работает и без него: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: lost the connection to the display %1 (%2)</source>
        <translation>orvessa: потеряно соединение с дисплеем %1 (%2)</translation>
    </message>
    <message>
        <source>orvessa: %1=%2 is no scale factor for the window: each must be a number from %3 to %4</source>
        <translation>orvessa: %1=%2 — не коэффициент масштаба для окна: каждый должен быть числом от %3 до %4</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показать справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Аргументы:</translation>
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
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>RatingExplanation</name>
    <message>
        <source>conjunction</source>
        <translation>соединение</translation>
    </message>
    <message>
        <source>semi-sextile</source>
        <translation>полусекстиль</translation>
    </message>
    <message>
        <source>semi-square</source>
        <translation>полуквадрат</translation>
    </message>
    <message>
        <source>sextile</source>
        <translation>секстиль</translation>
    </message>
    <message>
        <source>square</source>
        <translation>квадрат</translation>
    </message>
    <message>
        <source>trine</source>
        <translation>трин</translation>
    </message>
    <message>
        <source>sesquiquadrate</source>
        <translation>полутораквадрат</translation>
    </message>
    <message>
        <source>quincunx</source>
        <translation>квинконс</translation>
    </message>
    <message>
        <source>opposition</source>
        <translation>оппозиция</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Удача</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Любовь</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Деньги</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Меркурий</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Венера</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Марс</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Юпитер</translation>
    </message>
    <message>
        <source>base</source>
        <translation>база</translation>
    </message>
    <message>
        <source>today</source>
        <translation>сегодня</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>рождение</translation>
    </message>
    <message>
        <source>
Seen from the Sun (the Sun itself counts as longitude 0):
</source>
        <translation>
С точки зрения Солнца (само Солнце считается долготой 0):
</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, показано как %2</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; term %7.</source>
        <translation>%1 стоит в %2° от центра созвездия %3; аспект «%4» (%5°) задаёт множитель %6; слагаемое %7.</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; latitude %7 degrees against the centre&apos;s %8, ratio %9; term %10.</source>
        <translation>%1 стоит в %2° от центра созвездия %3; аспект «%4» (%5°) задаёт множитель %6; широта %7° против %8° у центра, отношение %9; слагаемое %10.</translation>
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
        <translation>На %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The mean of the %n days from %1 to %2.
</source>
        <translation>
            <numerusform>Среднее за %n день с %1 по %2.
</numerusform>
            <numerusform>Среднее за %n дня с %1 по %2.
</numerusform>
            <numerusform>Среднее за %n дней с %1 по %2.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Day by day: %1.
</source>
        <translation>По дням: %1.
</translation>
    </message>
    <message>
        <source>On %1, the first day: %2</source>
        <translation>На %1 (первый день): %2</translation>
    </message>
    <message>
        <source>Each bar shows the mean of the days&apos; ratings; here is how the first day&apos;s came about.
</source>
        <translation>Каждая полоса показывает среднее оценок за дни; вот как получилась оценка первого дня.
</translation>
    </message>
    <message>
        <source>
On %1:
</source>
        <translation>
На %1:
</translation>
    </message>
    <message>
        <source>Born %1 (%2), rated for the sky of %3: Luck %4, Love %5, Money %6.
</source>
        <translation>Дата рождения: %1 (%2); небо на %3; оценки: удача %4, любовь %5, деньги %6.
</translation>
    </message>
    <message numerus="yes">
        <source>Born %1 (%2), rated for the %n days from %3 to %4: Luck %5, Love %6, Money %7.
</source>
        <translation>
            <numerusform>Дата рождения: %1 (%2); средние оценки за %n день с %3 по %4: удача %5, любовь %6, деньги %7.
</numerusform>
            <numerusform>Дата рождения: %1 (%2); средние оценки за %n дня с %3 по %4: удача %5, любовь %6, деньги %7.
</numerusform>
            <numerusform>Дата рождения: %1 (%2); средние оценки за %n дней с %3 по %4: удача %5, любовь %6, деньги %7.
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: Luck %3, Love %4, Money %5.</source>
        <comment>the sign, the day rated, the three ratings</comment>
        <translation>%1, %2: удача %3, любовь %4, деньги %5.</translation>
    </message>
    <message>
        <source>%1, %2 to %3: Luck %4, Love %5, Money %6.</source>
        <comment>the sign, the first and last day rated, the three ratings</comment>
        <translation>%1, с %2 по %3: удача %4, любовь %5, деньги %6.</translation>
    </message>
</context>
<context>
    <name>RatingPeriod</name>
    <message>
        <source>today</source>
        <comment>the period of the text report</comment>
        <translation>сегодня</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>the period of the text report</comment>
        <translation>завтра</translation>
    </message>
    <message>
        <source>week</source>
        <comment>the period of the text report</comment>
        <translation>неделя</translation>
    </message>
    <message>
        <source>month</source>
        <comment>the period of the text report</comment>
        <translation>месяц</translation>
    </message>
</context>
<context>
    <name>SkyBodies</name>
    <message>
        <source>EARTH</source>
        <translation>ЗЕМЛЯ</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>СОЛНЦЕ</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>МЕРКУРИЙ</translation>
    </message>
    <message>
        <source>VENUS</source>
        <translation>ВЕНЕРА</translation>
    </message>
    <message>
        <source>MARS</source>
        <translation>МАРС</translation>
    </message>
    <message>
        <source>JUPITER</source>
        <translation>ЮПИТЕР</translation>
    </message>
</context>
<context>
    <name>SkyPictureExport</name>
    <message>
        <source>There is no sky picture to take: the 3-D view is not shown.</source>
        <translation>Нет изображения неба для сохранения или копирования: трёхмерный вид не показан.</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>изображение неба</translation>
    </message>
    <message>
        <source>Save Sky Picture</source>
        <translation>Сохранить изображение неба</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>The %1 could not be saved to %2: %3.</source>
        <translation>Не удалось сохранить %1 в %2: %3.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which is more than settings ever take</source>
        <translation>больше 1 МиБ, а настройки столько никогда не занимают</translation>
    </message>
    <message>
        <source>another program (%1, process %2) held the lock file %3 for over 10 seconds</source>
        <translation>другая программа (%1, процесс %2) держала файл блокировки %3 дольше 10 секунд</translation>
    </message>
    <message>
        <source>another program held the lock file %1 for over 10 seconds</source>
        <translation>другая программа держала файл блокировки %1 дольше 10 секунд</translation>
    </message>
    <message>
        <source>no permission to make the lock file %1</source>
        <translation>нет прав на создание файла блокировки %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>не удалось создать файл блокировки %1</translation>
    </message>
    <message>
        <source>the written file did not read back as written</source>
        <translation>записанный файл не прочитался так, как был записан</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>не удалось создать папку %1</translation>
    </message>
</context>
<context>
    <name>ZodiacSigns</name>
    <message>
        <source>AQUARIUS </source>
        <translation>ВОДОЛЕЙ</translation>
    </message>
    <message>
        <source>PISCES </source>
        <translation>РЫБЫ</translation>
    </message>
    <message>
        <source>ARIES </source>
        <translation>ОВЕН</translation>
    </message>
    <message>
        <source>TAURUS </source>
        <translation>ТЕЛЕЦ</translation>
    </message>
    <message>
        <source>GEMINI </source>
        <translation>БЛИЗНЕЦЫ</translation>
    </message>
    <message>
        <source>CANCER </source>
        <translation>РАК</translation>
    </message>
    <message>
        <source>LEO </source>
        <translation>ЛЕВ</translation>
    </message>
    <message>
        <source>VIRGO </source>
        <translation>ДЕВА</translation>
    </message>
    <message>
        <source>LIBRA </source>
        <translation>ВЕСЫ</translation>
    </message>
    <message>
        <source>SCORPIO </source>
        <translation>СКОРПИОН</translation>
    </message>
    <message>
        <source>SAGGITTARIUS </source>
        <translation>СТРЕЛЕЦ</translation>
    </message>
    <message>
        <source>CAPRICORN </source>
        <translation>КОЗЕРОГ</translation>
    </message>
</context>
</TS>
