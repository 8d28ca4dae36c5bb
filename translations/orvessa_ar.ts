<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Orvessa Version %1</source>
        <translation>الإصدار %1 من Orvessa</translation>
    </message>
    <message>
        <source>The name Orvessa in green capitals over the Twins on an orange-brown glow</source>
        <translation>اسم Orvessa بحروف كبيرة خضراء فوق التوأمين على توهّج بنّي برتقالي</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>يُرجى إدخال عدد صحيح.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>يُرجى إدخال عدد صحيح بين %1 و%2.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: يُرجى إدخال عدد صحيح.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer between %2 and %3.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: يُرجى إدخال عدد صحيح بين %2 و%3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 has %n days.</source>
        <comment>a month&apos;s name (%1) and its year (%2)</comment>
        <translation>
            <numerusform>عدد أيام %1 %2 هو %Ln يوم.</numerusform>
            <numerusform>عدد أيام %1 %2 يوم واحد.</numerusform>
            <numerusform>عدد أيام %1 %2 يومان.</numerusform>
            <numerusform>عدد أيام %1 %2 هو %Ln أيام.</numerusform>
            <numerusform>عدد أيام %1 %2 هو %Ln يومًا.</numerusform>
            <numerusform>عدد أيام %1 %2 هو %Ln يوم.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 %3 has %n days.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it; a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: عدد أيام %2 %3 هو %Ln يوم.</numerusform>
            <numerusform>%1: عدد أيام %2 %3 يوم واحد.</numerusform>
            <numerusform>%1: عدد أيام %2 %3 يومان.</numerusform>
            <numerusform>%1: عدد أيام %2 %3 هو %Ln أيام.</numerusform>
            <numerusform>%1: عدد أيام %2 %3 هو %Ln يومًا.</numerusform>
            <numerusform>%1: عدد أيام %2 %3 هو %Ln يوم.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDatePanel</name>
    <message>
        <source>Today&apos;s date</source>
        <translation>تاريخ اليوم</translation>
    </message>
    <message>
        <source>Todays date: %1</source>
        <translation>اليوم: %1</translation>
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
        <translation>%1 (اليوم)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %L2</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1 (الأفضل)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1، تاريخ الميلاد: %2</translation>
    </message>
    <message>
        <source>best day</source>
        <translation>أفضل يوم</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>CForecastChartWidget</name>
    <message>
        <source>Forecast chart</source>
        <translation>مخطط التوقعات</translation>
    </message>
    <message numerus="yes">
        <source>Luck, Love and Money for %n days; the arrow keys move from day to day.</source>
        <translation>
            <numerusform>الحظ والحب والمال خلال %Ln يوم؛ تنتقل مفاتيح الأسهم من يوم إلى آخر.</numerusform>
            <numerusform>الحظ والحب والمال خلال يوم واحد؛ تنتقل مفاتيح الأسهم من يوم إلى آخر.</numerusform>
            <numerusform>الحظ والحب والمال خلال يومين؛ تنتقل مفاتيح الأسهم من يوم إلى آخر.</numerusform>
            <numerusform>الحظ والحب والمال خلال %Ln أيام؛ تنتقل مفاتيح الأسهم من يوم إلى آخر.</numerusform>
            <numerusform>الحظ والحب والمال خلال %Ln يومًا؛ تنتقل مفاتيح الأسهم من يوم إلى آخر.</numerusform>
            <numerusform>الحظ والحب والمال خلال %Ln يوم؛ تنتقل مفاتيح الأسهم من يوم إلى آخر.</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>اليوم %L1 من %L2</translation>
    </message>
</context>
<context>
    <name>CForecastView</name>
    <message>
        <source>There is no chart to take: the birth date is not valid.</source>
        <translation>لا يوجد مخطط لحفظه أو نسخه: تاريخ الميلاد غير صالح.</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>التوقعات</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>حفظ الصو&amp;رة…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>نسخ &amp;الصورة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>&amp;Save Chart Picture...</source>
        <translation>حفظ صو&amp;رة المخطط…</translation>
    </message>
    <message>
        <source>&amp;Copy Chart Picture</source>
        <translation>نسخ صورة &amp;المخطط</translation>
    </message>
    <message>
        <source>Forecast for %1</source>
        <translation>التوقعات لبرج %1</translation>
    </message>
    <message>
        <source>No forecast: the birth date in the fields is not valid.
Correct it and press Submit.</source>
        <translation>لا توقعات: تاريخ الميلاد في الحقول غير صالح.
صحّحه ثم اضغط «حساب».</translation>
    </message>
    <message>
        <source>forecast chart</source>
        <translation>مخطط التوقعات</translation>
    </message>
    <message>
        <source>Save Forecast Chart</source>
        <translation>حفظ مخطط التوقعات</translation>
    </message>
</context>
<context>
    <name>CGlView</name>
    <message>
        <source>The 3-D sky cannot be shown: OpenGL is not available on this display.</source>
        <translation>تعذّر عرض السماء ثلاثية الأبعاد: لا تتوفر OpenGL على هذه الشاشة.</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>السماء</translation>
    </message>
    <message>
        <source>The sky of %1, facing %2.</source>
        <translation>سماء يوم %1، باتجاه كوكبة %2.</translation>
    </message>
    <message>
        <source>The sky of no day yet, facing %1.</source>
        <translation>السماء، ولم يُختر يوم بعد، باتجاه كوكبة %1.</translation>
    </message>
    <message>
        <source>The left and right arrow keys or a drag sideways turn it, the up and down arrow keys or a drag up and down tilt it; a double-click turns it back to the chosen sign; %1 copies the picture.</source>
        <translation>تُدار بمفتاحَي السهمين الأيمن والأيسر أو بالسحب أفقيًا، وتُمال بمفتاحَي السهمين الأعلى والأسفل أو بالسحب عموديًا؛ والنقر المزدوج يعيدها إلى البرج المختار؛ وتُنسخ الصورة بالضغط على %1.</translation>
    </message>
    <message>
        <source>%1: facing %2, turn %3°, tilt %4°</source>
        <translation>%1: باتجاه %2، الدوران %L3°، الميل %L4°</translation>
    </message>
</context>
<context>
    <name>CGoToDateDlg</name>
    <message>
        <source>Go to Date</source>
        <translation>الانتقال إلى تاريخ</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;التقويم…</translation>
    </message>
    <message>
        <source>Opens a calendar to choose the day; Alt+Down in the field does too.</source>
        <translation>يفتح تقويمًا لاختيار اليوم؛ وكذلك الضغط على Alt مع السهم السفلي في الحقل.</translation>
    </message>
    <message>
        <source>Show the sky of &amp;day:</source>
        <translation>عرض سماء اليو&amp;م:</translation>
    </message>
    <message>
        <source>Its parts in order: %1, %2, %3.</source>
        <translation>ترتيب الأجزاء: %1، %2، %3.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
</context>
<context>
    <name>CHoroscopeApp</name>
    <message>
        <source>the stored birth date (day %1, month %2, year %3) is out of range; the window starts with %4</source>
        <translation>تاريخ الميلاد المحفوظ (اليوم %1، الشهر %2، السنة %3) خارج النطاق؛ تبدأ النافذة بالتاريخ %4</translation>
    </message>
    <message>
        <source>Orvessa could not save its settings to %1 (%2). The next start opens with the settings saved before.</source>
        <translation>تعذّر على Orvessa حفظ إعداداته في %1 (%2). سيفتح في المرة القادمة بالإعدادات المحفوظة من قبل.</translation>
    </message>
    <message>
        <source>Orvessa cannot keep its settings in %1 (%2): the window opens with the defaults, and nothing is saved there.</source>
        <translation>لا يستطيع Orvessa حفظ إعداداته في %1 (%2): تُفتح النافذة بالقيم الافتراضية، ولا يُحفظ فيه شيء.</translation>
    </message>
</context>
<context>
    <name>CHoroscopeDlg</name>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>سماء الميلا&amp;د</translation>
    </message>
    <message>
        <source>Today&apos;s date, %1, lies outside the years %2 to %3 that the sky of Orvessa covers. The sky and the ratings are shown for %4.</source>
        <translation>تاريخ اليوم، %1، خارج السنوات من %2 إلى %3 التي تغطيها سماء Orvessa. تُعرض السماء والتقييمات ليوم %4.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>&amp;Forecast...</source>
        <translation>التوقعا&amp;ت…</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>الانتقال &amp;إلى تاريخ…</translation>
    </message>
    <message>
        <source>&amp;Save Sky Picture...</source>
        <translation>حفظ صو&amp;رة السماء…</translation>
    </message>
    <message>
        <source>&amp;Copy Sky Picture</source>
        <translation>نسخ صورة السما&amp;ء</translation>
    </message>
    <message>
        <source>&amp;About Orvessa...</source>
        <translation>حو&amp;ل Orvessa…</translation>
    </message>
    <message>
        <source>&amp;Reading...</source>
        <translation>&amp;التفسير…</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>شهر الميلاد</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>يوم الميلاد</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>سنة الميلاد</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>عدد صحيح من %1 إلى %2.</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>الميل</translation>
    </message>
    <message>
        <source>Degrees, from %1, looking along the ecliptic, to %2, looking down on it.</source>
        <translation>بالدرجات، من %1 للنظر على امتداد دائرة البروج، إلى %2 للنظر إليها من أعلى.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>Degrees, from %1 to %2, turning the sky about the ecliptic&apos;s pole.</source>
        <translation>بالدرجات، من %1 إلى %2، لتدوير السماء حول قطب دائرة البروج.</translation>
    </message>
    <message>
        <source>Trace date: none yet</source>
        <translation>تاريخ السماء: لا يوجد بعد</translation>
    </message>
    <message>
        <source>Trace date: %1</source>
        <translation>تاريخ السماء: %1</translation>
    </message>
    <message>
        <source>Trace date</source>
        <translation>تاريخ السماء</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>البرج</translation>
    </message>
    <message>
        <source>Legend: Sun orange, Mercury lavender, Venus green, Earth cyan, Mars red, Jupiter blue</source>
        <translation>مفتاح الألوان: الشمس برتقالية، عطارد خزامي، الزهرة خضراء، الأرض سماوية، المريخ أحمر، المشتري أزرق</translation>
    </message>
    <message>
        <source>The sky shows %1.</source>
        <translation>تعرض السماء يوم %1.</translation>
    </message>
    <message>
        <source>Trace started.</source>
        <translation>بدأ التقدّم.</translation>
    </message>
    <message>
        <source>Trace stopped at %1.</source>
        <translation>توقّف التقدّم عند %1.</translation>
    </message>
</context>
<context>
    <name>CRatingBar</name>
    <message>
        <source>%1 of %2</source>
        <translation>%L1 من %L2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %L2 من %L3</translation>
    </message>
</context>
<context>
    <name>CReadingDlg</name>
    <message>
        <source>Reading</source>
        <translation>التفسير</translation>
    </message>
    <message>
        <source>Chosen body</source>
        <translation>الجرم المختار</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>حفظ الصو&amp;رة…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>نسخ &amp;الصورة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>&amp;Save Wheel Picture...</source>
        <translation>حفظ صو&amp;رة العجلة…</translation>
    </message>
    <message>
        <source>&amp;Copy Wheel Picture</source>
        <translation>نسخ صورة &amp;العجلة</translation>
    </message>
    <message>
        <source>reading wheel</source>
        <translation>عجلة التفسير</translation>
    </message>
    <message>
        <source>Save Reading Wheel</source>
        <translation>حفظ عجلة التفسير</translation>
    </message>
</context>
<context>
    <name>CReadingWheel</name>
    <message>
        <source>Luck, Love and Money</source>
        <translation>الحظ والحب والمال</translation>
    </message>
    <message>
        <source>%1 degrees east of the centre of %2</source>
        <translation>على بعد %1 درجة شرق مركز برج %2</translation>
    </message>
    <message>
        <source>%1 degrees west of the centre of %2</source>
        <translation>على بعد %1 درجة غرب مركز برج %2</translation>
    </message>
    <message>
        <source>the %1 (%2 degrees) decides its factor</source>
        <translation>زاوية %1 (%L2 درجة) تحدد العامل</translation>
    </message>
    <message>
        <source>term %1 helps %2</source>
        <translation>الحدّ %1 يرفع %2</translation>
    </message>
    <message>
        <source>term %1 hurts %2</source>
        <translation>الحدّ %1 يخفض %2</translation>
    </message>
    <message>
        <source>term 0 leaves %1 as it is</source>
        <translation>الحدّ صفر لا يغيّر %1</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1: %2؛ %3؛ %4.</translation>
    </message>
    <message>
        <source>%1, born %2: the sky of %3</source>
        <translation>%1، تاريخ الميلاد %2: سماء يوم %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2°</source>
        <translation>%1 %L2°</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>helps</source>
        <translation>يرفع</translation>
    </message>
    <message>
        <source>hurts</source>
        <translation>يخفض</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>بلا أثر</translation>
    </message>
    <message>
        <source>favourable (multiples of 30°)</source>
        <translation>مواتية (مضاعفات ٣٠°)</translation>
    </message>
    <message>
        <source>unfavourable (multiples of 45°)</source>
        <translation>غير مواتية (مضاعفات ٤٥°)</translation>
    </message>
    <message>
        <source>deciding aspect</source>
        <translation>الزاوية الحاسمة</translation>
    </message>
    <message>
        <source>Love</source>
        <comment>the rating, inside a phrase</comment>
        <translation>الحب</translation>
    </message>
    <message>
        <source>Money</source>
        <comment>the rating, inside a phrase</comment>
        <translation>المال</translation>
    </message>
    <message>
        <source>Luck</source>
        <comment>the rating, inside a phrase</comment>
        <translation>الحظ</translation>
    </message>
</context>
<context>
    <name>CReadingWheelWidget</name>
    <message>
        <source>Wheel of the reading</source>
        <translation>عجلة التفسير</translation>
    </message>
    <message>
        <source>The five bodies round the sign, clockwise from the top; the arrow keys move from body to body.</source>
        <translation>الأجرام الخمسة حول البرج، باتجاه عقارب الساعة بدءًا من الأعلى؛ تنتقل مفاتيح الأسهم من جرم إلى آخر.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>day %1-%2, month %3-%4, year %5-%6</source>
        <translation>اليوم %1-%2، الشهر %3-%4، السنة %5-%6</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD with %2 (got %3)</source>
        <translation>يجب أن يكون %1 تاريخًا بالصيغة YYYY-MM-DD مع %2 (المُعطى: %3)</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD from %2 to %3 (got %4)</source>
        <translation>يجب أن يكون %1 تاريخًا بالصيغة YYYY-MM-DD من %2 إلى %3 (المُعطى: %4)</translation>
    </message>
    <message>
        <source>%1 day must be %2 to %3 (got %4)</source>
        <translation>%1: يجب أن يكون اليوم من %2 إلى %3 (المُعطى: %4)</translation>
    </message>
    <message>
        <source>%1 month must be %2 to %3 (got %4)</source>
        <translation>%1: يجب أن يكون الشهر من %2 إلى %3 (المُعطى: %4)</translation>
    </message>
    <message>
        <source>%1 year must be %2 to %3 (got %4)</source>
        <translation>%1: يجب أن تكون السنة من %2 إلى %3 (المُعطى: %4)</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3 (got %4)</source>
        <translation>يجب أن يكون %1 عددًا صحيحًا من %2 إلى %3 (المُعطى: %4)</translation>
    </message>
    <message>
        <source>%1 must be WIDTHxHEIGHT, each 1 to %2 pixels (got %3)</source>
        <translation>يجب أن يكون %1 بالصيغة WIDTHxHEIGHT (العرض x الارتفاع)، وكلٌّ منهما من 1 إلى %2 بكسل (المُعطى: %3)</translation>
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
        <translation>يعرض Orvessa طالعًا شخصيًا بجانب منظر متحرك ثلاثي الأبعاد للسماء.
شغّله دون وسائط لفتح النافذة.

الأوامر:
  %1
      برج كل BIRTH وتقييمات الحظ والحب والمال (0-100) لسماء DATE
      كما يحسبها زر «حساب» في النافذة؛ ويقيّم --period الغد أو أسبوعًا
      أو بقية الشهر، ويعرض --explain كل تقييم حدًّا حدًّا. والقيمة -
      مكان BIRTH تقرأ تواريخ الميلاد من الدخل القياسي، تاريخًا في كل سطر.
  sky [--on DATE] [--json]
      الأرض والشمس وأربعة كواكب في DATE، وكوكبات البروج الاثنتا
      عشرة.
  render FILE.png [--on DATE] [--birth BIRTH] [--size WxH] [--tilt %4]
         [--turn %5] [--trail-days N]
      يرسم سماء DATE خارج الشاشة في صورة PNG.
  forecast BIRTH [--from DATE] [--days N] [--json | --csv]
           [--chart FILE.png [--size WxH]]
      الحظ والحب والمال لكل يوم من N من الأيام (1-%6، والافتراضي %7)
      بدءًا من DATE، مع تمييز أفضل الأيام؛ ويرسمها --chart في صورة PNG.

BIRTH تاريخ بالصيغة YYYY-MM-DD مع %2.
DATE تاريخ بالصيغة YYYY-MM-DD %3؛ والافتراضي اليوم.
شغّل «orvessa COMMAND --help» لعرض خيارات أي أمر.
</translation>
    </message>
    <message>
        <source>Print one JSON object.</source>
        <translation>يطبع كائن JSON واحدًا.</translation>
    </message>
    <message>
        <source>The bodies and the zodiac constellations at DATE.</source>
        <translation>الأجرام وكوكبات البروج في DATE.</translation>
    </message>
    <message>
        <source>cannot render: no picture drawing in this process</source>
        <translation>تعذّر الرسم: هذه العملية لا ترسم الصور</translation>
    </message>
    <message>
        <source>%1 stands before the command %2, which must come first</source>
        <translation>جاء %1 قبل الأمر %2، والأمر يجب أن يأتي أولًا</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>يحتاج %1 إلى قيمة</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>خيار غير معروف %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>أمر غير معروف %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>لم يُعطَ أي أمر</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>وسيط غير متوقع %1</translation>
    </message>
    <message>
        <source>Usage: orvessa [COMMAND [ARGS]]</source>
        <translation>الاستخدام: orvessa [COMMAND [ARGS]]</translation>
    </message>
    <message>
        <source>%1 (see &apos;orvessa --help&apos;)</source>
        <translation>%1 (انظر «orvessa --help»)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>تعذّرت الكتابة إلى الخرج القياسي: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>تعذّرت الكتابة إلى الخرج القياسي</translation>
    </message>
    <message>
        <source>not enough memory to finish; nothing more was done</source>
        <translation>الذاكرة غير كافية لإكمال العمل؛ ولم يُنفَّذ شيء آخر</translation>
    </message>
    <message>
        <source>The sky of DATE (YYYY-MM-DD, %1); default today.</source>
        <translation>سماء DATE (بالصيغة YYYY-MM-DD، %1)؛ والافتراضي اليوم.</translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>DATE</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>أُعطي --%1 أكثر من مرة</translation>
    </message>
    <message>
        <source>today&apos;s date lies outside the sky&apos;s %1; the sky of %2 is used</source>
        <translation>تاريخ اليوم خارج مدى السماء (%1)؛ تُستخدم سماء يوم %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>لم يُعطَ %1</translation>
    </message>
    <message>
        <source>Luck, Love and Money for each of N days from DATE, for the sign of BIRTH.
--on DATE is taken as --from DATE.</source>
        <translation>الحظ والحب والمال لكل يوم من N من الأيام بدءًا من DATE، لبرج BIRTH.
يُعامَل --on DATE معاملة --from DATE.</translation>
    </message>
    <message>
        <source>BIRTH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>BIRTH</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1).</source>
        <translation>تاريخ الميلاد، بالصيغة YYYY-MM-DD (%1).</translation>
    </message>
    <message>
        <source>The first day (YYYY-MM-DD, %1); default today.</source>
        <translation>اليوم الأول (بالصيغة YYYY-MM-DD، %1)؛ والافتراضي اليوم.</translation>
    </message>
    <message>
        <source>How many days, 1 to %1 (default %2); the last must not pass %3.</source>
        <translation>عدد الأيام، من 1 إلى %1 (الافتراضي %2)؛ ويجب ألا يتجاوز آخرها %3.</translation>
    </message>
    <message>
        <source>N</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print CSV: date,luck,love,money.</source>
        <translation>يطبع CSV: date,luck,love,money.</translation>
    </message>
    <message>
        <source>Also draw the forecast as a chart into a PNG picture.</source>
        <translation>يرسم التوقعات أيضًا مخططًا في صورة PNG.</translation>
    </message>
    <message>
        <source>FILE.png</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>FILE.png</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels (default %1x%2).</source>
        <translation>حجم المخطط بالبكسل (الافتراضي %1x%2).</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>WxH</translation>
    </message>
    <message>
        <source>--from and --on name the same day: give one</source>
        <translation>الخياران --from و --on يدلان على اليوم نفسه: أعطِ أحدهما فقط</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4)</source>
        <translation>يجب أن يكون --days عددًا صحيحًا من 1 إلى %1 بدءًا من %2، كي لا يتجاوز آخر يوم %3 (المُعطى: %4)</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4, the default)</source>
        <translation>يجب أن يكون --days عددًا صحيحًا من 1 إلى %1 بدءًا من %2، كي لا يتجاوز آخر يوم %3 (المُعطى: %4، وهو الافتراضي)</translation>
    </message>
    <message>
        <source>--size is the size of a chart: give --chart FILE.png too</source>
        <translation>الخيار --size هو حجم المخطط: أعطِ --chart FILE.png أيضًا</translation>
    </message>
    <message>
        <source>--chart is empty: give the name of the picture to write</source>
        <translation>الخيار --chart فارغ: أعطِ اسم الصورة المراد كتابتها</translation>
    </message>
    <message>
        <source>--json and --csv cannot be given together</source>
        <translation>لا يمكن إعطاء --json و --csv معًا</translation>
    </message>
    <message>
        <source>Forecast for %1, born %2: 1 day from %3

</source>
        <translation>التوقعات لبرج %1، تاريخ الميلاد %2: يوم واحد بدءًا من %3

</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>
* the best day for that rating (the first, when several share the top value)
</source>
        <translation>
* أفضل يوم لهذا التقييم (أولها إن تشاركت عدة أيام أعلى قيمة)
</translation>
    </message>
    <message>
        <source>horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
            [--wheel FILE.png [--size WxH]]</source>
        <extracomment>The command&apos;s synopsis in --help: the value names as the help names them, the command and its options as typed.</extracomment>
        <translation>horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
            [--wheel FILE.png [--size WxH]]</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes, which no birth date is</source>
        <translation>
            <numerusform>السطر %1 أطول من %n بايت، ولا يبلغ أي تاريخ ميلاد هذا الطول</numerusform>
            <numerusform>السطر %1 أطول من بايت واحد، ولا يبلغ أي تاريخ ميلاد هذا الطول</numerusform>
            <numerusform>السطر %1 أطول من بايتين، ولا يبلغ أي تاريخ ميلاد هذا الطول</numerusform>
            <numerusform>السطر %1 أطول من %n بايتات، ولا يبلغ أي تاريخ ميلاد هذا الطول</numerusform>
            <numerusform>السطر %1 أطول من %n بايتًا، ولا يبلغ أي تاريخ ميلاد هذا الطول</numerusform>
            <numerusform>السطر %1 أطول من %n بايت، ولا يبلغ أي تاريخ ميلاد هذا الطول</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>السطر %1: </translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>تعذّرت قراءة الدخل القياسي: %1</translation>
    </message>
    <message>
        <source>--period must be today, tomorrow, week or month (got %1)</source>
        <translation>يجب أن يكون --period واحدًا من today أو tomorrow أو week أو month (المُعطى: %1)</translation>
    </message>
    <message>
        <source>--period %1 from %2 reaches past %3</source>
        <translation>الفترة --period %1 بدءًا من %2 تتجاوز %3</translation>
    </message>
    <message>
        <source>Also draw the reading of one BIRTH as a wheel into a PNG picture: the bodies around the sign, their aspects and terms (the first day&apos;s, with --period).</source>
        <translation>يرسم أيضًا تفسير BIRTH واحد عجلةً في صورة PNG: الأجرام حول البرج وزواياها وحدودها (حدود اليوم الأول مع --period).</translation>
    </message>
    <message>
        <source>The wheel&apos;s size in pixels (default %1x%2).</source>
        <translation>حجم العجلة بالبكسل (الافتراضي %1x%2).</translation>
    </message>
    <message>
        <source>--size is the size of a wheel: give --wheel FILE.png too</source>
        <translation>الخيار --size هو حجم العجلة: أعطِ --wheel FILE.png أيضًا</translation>
    </message>
    <message>
        <source>--wheel is empty: give the name of the picture to write</source>
        <translation>الخيار --wheel فارغ: أعطِ اسم الصورة المراد كتابتها</translation>
    </message>
    <message>
        <source>--wheel draws one birth date: give one BIRTH, not several or -</source>
        <translation>يرسم --wheel تاريخ ميلاد واحدًا: أعطِ BIRTH واحدًا، لا عدة تواريخ ولا -</translation>
    </message>
    <message>
        <source>The sign of each BIRTH and the Luck, Love and Money ratings for the sky of DATE, or their means over a period from DATE. Several birth dates give one line each, in their order.</source>
        <translation>برج كل BIRTH وتقييمات الحظ والحب والمال لسماء DATE، أو متوسطاتها على مدى فترة تبدأ من DATE. ولكل تاريخ ميلاد سطر واحد، بالترتيب الذي أُعطيت به.</translation>
    </message>
    <message>
        <source>One JSON object per birth date, one per line.</source>
        <translation>كائن JSON واحد لكل تاريخ ميلاد، في كل سطر كائن.</translation>
    </message>
    <message>
        <source>today (the default), tomorrow, week (the seven days from DATE) or month (DATE to the end of its month); each rating is the mean of the days&apos; ratings. A period that reaches past %1 is refused.</source>
        <translation>الفترة: today (الافتراضية) أو tomorrow أو week (الأيام السبعة بدءًا من DATE) أو month (من DATE إلى نهاية شهره)؛ وكل تقييم هو متوسط تقييمات الأيام. وتُرفض أي فترة تتجاوز %1.</translation>
    </message>
    <message>
        <source>P</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Each rating term by term, and how far each body stands from the sign&apos;s centre and which aspect decided its term. One day only.</source>
        <translation>كل تقييم حدًّا حدًّا، وبُعد كل جرم عن مركز البرج، والزاوية التي حددت حدّه. ليوم واحد فقط.</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1); several may be given, and - reads them from standard input, one per line.</source>
        <translation>تاريخ الميلاد، بالصيغة YYYY-MM-DD (%1)؛ ويمكن إعطاء عدة تواريخ، والقيمة - تقرؤها من الدخل القياسي، تاريخًا في كل سطر.</translation>
    </message>
    <message>
        <source>BIRTH...</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>BIRTH...</translation>
    </message>
    <message>
        <source>--explain with several birth dates needs --json (one object a line)</source>
        <translation>يحتاج --explain مع عدة تواريخ ميلاد إلى --json (كائن في كل سطر)</translation>
    </message>
    <message>
        <source>argument %1: </source>
        <translation>الوسيط %1: </translation>
    </message>
    <message>
        <source>%1 %2 Luck %3 Love %4 Money %5
</source>
        <translation>%1 %2 الحظ %3 الحب %4 المال %5
</translation>
    </message>
    <message>
        <source>Birth date:</source>
        <translation>تاريخ الميلاد:</translation>
    </message>
    <message>
        <source>Sky of:</source>
        <translation>سماء يوم:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>الفترة:</translation>
    </message>
    <message>
        <source>%1, 1 day from %2 to %3 (the mean of each rating)</source>
        <translation>%1، يوم واحد من %2 إلى %3 (متوسط كل تقييم)</translation>
    </message>
    <message>
        <source>Sign:</source>
        <translation>البرج:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>الحظ:</translation>
    </message>
    <message>
        <source>Love:</source>
        <translation>الحب:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>المال:</translation>
    </message>
    <message>
        <source>
Why, on %1:
</source>
        <translation>
الأسباب يوم %1:
</translation>
    </message>
    <message>
        <source>cannot draw the chart: no fonts without a GUI application</source>
        <translation>تعذّر رسم المخطط: لا خطوط دون تطبيق رسومي</translation>
    </message>
    <message>
        <source>cannot write the chart to %1: %2</source>
        <translation>تعذّرت كتابة المخطط في %1: %2</translation>
    </message>
    <message>
        <source>cannot draw the wheel: no fonts without a GUI application</source>
        <translation>تعذّر رسم العجلة: لا خطوط دون تطبيق رسومي</translation>
    </message>
    <message>
        <source>cannot write the wheel to %1: %2</source>
        <translation>تعذّرت كتابة العجلة في %1: %2</translation>
    </message>
    <message>
        <source>Draws the sky of DATE off-screen into a PNG picture.</source>
        <translation>يرسم سماء DATE خارج الشاشة في صورة PNG.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>الصورة المراد كتابتها.</translation>
    </message>
    <message>
        <source>Turn toward the sign of BIRTH (YYYY-MM-DD).</source>
        <translation>التوجّه نحو برج BIRTH (بالصيغة YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>Picture size in pixels, each side 1 to %1 (default %2x%3).</source>
        <translation>حجم الصورة بالبكسل، كل ضلع من 1 إلى %1 (الافتراضي %2x%3).</translation>
    </message>
    <message>
        <source>View from above the ecliptic, %1..%2 (default %3).</source>
        <translation>النظر من فوق دائرة البروج، %1..%2 (الافتراضي %3).</translation>
    </message>
    <message>
        <source>TILT</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>TILT</translation>
    </message>
    <message>
        <source>Ecliptic longitude facing the viewer, %1..%2 degrees.</source>
        <translation>خط الطول البروجي المواجه للناظر، %1..%2 درجة.</translation>
    </message>
    <message>
        <source>TURN</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>TURN</translation>
    </message>
    <message>
        <source>Days of planet trails before DATE, 0..%1 (default %2).</source>
        <translation>أيام آثار الكواكب قبل DATE، 0..%1 (الافتراضي %2).</translation>
    </message>
    <message>
        <source>FILE.png is empty: give the name of the picture to write</source>
        <translation>الوسيط FILE.png فارغ: أعطِ اسم الصورة المراد كتابتها</translation>
    </message>
    <message>
        <source>cannot draw off-screen: %1</source>
        <translation>تعذّر الرسم خارج الشاشة: %1</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>تعذّرت كتابة الصورة في %1: %2</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>الجرم</translation>
    </message>
    <message>
        <source>x (AU)</source>
        <translation>x (و.ف.)</translation>
    </message>
    <message>
        <source>y (AU)</source>
        <translation>y (و.ف.)</translation>
    </message>
    <message>
        <source>z (AU)</source>
        <translation>z (و.ف.)</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>البرج</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>الكوكبة</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>نصف القطر</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>الحلقة</translation>
    </message>
    <message>
        <source>stars</source>
        <translation>النجوم</translation>
    </message>
    <message>
        <source>Sky of %1 (day number %2)

</source>
        <translation>سماء %1 (اليوم رقم %2)

</translation>
    </message>
    <message>
        <source>
Longitude and latitude: degrees, as seen from the Earth.

</source>
        <translation>
الطول والعرض: بالدرجات، كما يُريان من الأرض.

</translation>
    </message>
    <message numerus="yes">
        <source>%1 day: %2 %3 has %n days (got %4)</source>
        <comment>a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: عدد أيام %2 %3 هو %Ln يوم (المُعطى: %4)</numerusform>
            <numerusform>%1: عدد أيام %2 %3 يوم واحد (المُعطى: %4)</numerusform>
            <numerusform>%1: عدد أيام %2 %3 يومان (المُعطى: %4)</numerusform>
            <numerusform>%1: عدد أيام %2 %3 هو %Ln أيام (المُعطى: %4)</numerusform>
            <numerusform>%1: عدد أيام %2 %3 هو %Ln يومًا (المُعطى: %4)</numerusform>
            <numerusform>%1: عدد أيام %2 %3 هو %Ln يوم (المُعطى: %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>لا يقبل %1 أي قيمة</translation>
    </message>
    <message numerus="yes">
        <source>Forecast for %1, born %2: %n days from %3

</source>
        <translation>
            <numerusform>التوقعات لبرج %1، تاريخ الميلاد %2: %Ln يوم بدءًا من %3

</numerusform>
            <numerusform>التوقعات لبرج %1، تاريخ الميلاد %2: يوم واحد بدءًا من %3

</numerusform>
            <numerusform>التوقعات لبرج %1، تاريخ الميلاد %2: يومان بدءًا من %3

</numerusform>
            <numerusform>التوقعات لبرج %1، تاريخ الميلاد %2: %Ln أيام بدءًا من %3

</numerusform>
            <numerusform>التوقعات لبرج %1، تاريخ الميلاد %2: %Ln يومًا بدءًا من %3

</numerusform>
            <numerusform>التوقعات لبرج %1، تاريخ الميلاد %2: %Ln يوم بدءًا من %3

</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--explain reads one day, but --period %1 has %n days</source>
        <translation>
            <numerusform>يفسّر --explain يومًا واحدًا، لكن --period %1 تشمل %Ln يوم</numerusform>
            <numerusform>يفسّر --explain يومًا واحدًا، لكن --period %1 تشمل يومًا واحدًا</numerusform>
            <numerusform>يفسّر --explain يومًا واحدًا، لكن --period %1 تشمل يومين</numerusform>
            <numerusform>يفسّر --explain يومًا واحدًا، لكن --period %1 تشمل %Ln أيام</numerusform>
            <numerusform>يفسّر --explain يومًا واحدًا، لكن --period %1 تشمل %Ln يومًا</numerusform>
            <numerusform>يفسّر --explain يومًا واحدًا، لكن --period %1 تشمل %Ln يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n days from %2 to %3 (the mean of each rating)</source>
        <translation>
            <numerusform>%1، %Ln يوم من %2 إلى %3 (متوسط كل تقييم)</numerusform>
            <numerusform>%1، يوم واحد من %2 إلى %3 (متوسط كل تقييم)</numerusform>
            <numerusform>%1، يومان من %2 إلى %3 (متوسط كل تقييم)</numerusform>
            <numerusform>%1، %Ln أيام من %2 إلى %3 (متوسط كل تقييم)</numerusform>
            <numerusform>%1، %Ln يومًا من %2 إلى %3 (متوسط كل تقييم)</numerusform>
            <numerusform>%1، %Ln يوم من %2 إلى %3 (متوسط كل تقييم)</numerusform>
        </translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8 text</source>
        <translation>الوسيط %1 ليس نصًا صالحًا بترميز UTF-8</translation>
    </message>
</context>
<context>
    <name>Constellations</name>
    <message>
        <source>Aquarius</source>
        <translation>الدلو</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>الحوت</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>الحمل</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>الثور</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>الجوزاء</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>السرطان</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>الأسد</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>العذراء</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>الميزان</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>العقرب</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>القوس</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>الجدي</translation>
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
        <source>&amp;Forecast</source>
        <translation>التوقعا&amp;ت</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>&amp;اليوم</translation>
    </message>
    <message>
        <source>This &amp;Week</source>
        <translation>هذا الأسبو&amp;ع</translation>
    </message>
    <message>
        <source>This Mo&amp;nth</source>
        <translation>الشهر الجا&amp;ري</translation>
    </message>
    <message>
        <source>Tomo&amp;rrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>تقدّ&amp;م</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>سماء الميلا&amp;د</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>شش</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>يي</translation>
    </message>
    <message>
        <source>YY</source>
        <translation>سس</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>الميلاد:</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>حسا&amp;ب</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>الطالع</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>الإدخال</translation>
    </message>
    <message>
        <source>Trace Date:</source>
        <translation>تاريخ السماء:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>About Orvessa</source>
        <translation>حول Orvessa</translation>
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
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a short weekday (%1) and a short date (%2) labelling one day of a chart</comment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>PrivateLibrary</name>
    <message>
        <source>orvessa: cannot load part of the program: %1</source>
        <translation>orvessa: تعذّر تحميل جزء من البرنامج: %1</translation>
    </message>
    <message>
        <source>orvessa: %1 is not part of this program: %2</source>
        <translation>orvessa: ليس %1 جزءًا من هذا البرنامج: %2</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>orvessa: Qt has no platform plugin %1 for the window (-platform or QT_QPA_PLATFORM); installed: %2; the command line works without one: orvessa --help</source>
        <translation>orvessa: لا يوجد لدى Qt ملحق المنصة %1 للنافذة (-platform أو QT_QPA_PLATFORM)؛ الملحقات المثبتة: %2؛ أما سطر الأوامر فيعمل دونه: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: no display for the window (neither WAYLAND_DISPLAY nor DISPLAY is set); the command line works without one: orvessa --help</source>
        <translation>orvessa: لا توجد شاشة للنافذة (لم يُضبط WAYLAND_DISPLAY ولا DISPLAY)؛ أما سطر الأوامر فيعمل دون شاشة: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: cannot open the display %1 for the window; the command line works without one: orvessa --help</source>
        <translation>orvessa: تعذّر فتح الشاشة %1 للنافذة؛ أما سطر الأوامر فيعمل دون شاشة: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: lost the connection to the display %1 (%2)</source>
        <translation>orvessa: انقطع الاتصال بالشاشة %1 (%2)</translation>
    </message>
    <message>
        <source>orvessa: %1=%2 is no scale factor for the window: each must be a number from %3 to %4</source>
        <translation>orvessa: ‏%1=%2 ليس معامل تكبير للنافذة: يجب أن يكون كل معامل عددًا من %3 إلى %4</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>الوسائط:</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>RTL for a language written from right to left, LTR otherwise.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>RatingExplanation</name>
    <message>
        <source>base</source>
        <translation>الأساس</translation>
    </message>
    <message>
        <source>today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>الميلاد</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1، ويُعرض %2</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; term %7.</source>
        <translation>%1: على بعد %2 درجة من مركز كوكبة %3؛ زاوية %4 (%5 درجة) تحدد العامل، %6؛ الحدّ %7.</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; latitude %7 degrees against the centre&apos;s %8, ratio %9; term %10.</source>
        <translation>%1: على بعد %2 درجة من مركز كوكبة %3؛ زاوية %4 (%5 درجة) تحدد العامل، %6؛ العرض %7 درجة مقابل %8 للمركز، والنسبة %9؛ الحدّ %10.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>
Seen from the Sun (the Sun itself counts as longitude 0):
</source>
        <translation>
من منظور الشمس (وتُحسب الشمس نفسها عند الطول صفر):
</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>الشمس</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>عطارد</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>الزهرة</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>المريخ</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>المشتري</translation>
    </message>
    <message>
        <source>conjunction</source>
        <translation>الاقتران</translation>
    </message>
    <message>
        <source>semi-sextile</source>
        <translation>نصف التسديس</translation>
    </message>
    <message>
        <source>semi-square</source>
        <translation>نصف التربيع</translation>
    </message>
    <message>
        <source>sextile</source>
        <translation>التسديس</translation>
    </message>
    <message>
        <source>square</source>
        <translation>التربيع</translation>
    </message>
    <message>
        <source>trine</source>
        <translation>التثليث</translation>
    </message>
    <message>
        <source>sesquiquadrate</source>
        <translation>التربيع والنصف</translation>
    </message>
    <message>
        <source>quincunx</source>
        <translation>الكوينكونكس</translation>
    </message>
    <message>
        <source>opposition</source>
        <translation>المقابلة</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>الحظ</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>الحب</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>المال</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a term of a sum: its number (%1) and its name (%2)</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>يوم %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The mean of the %n days from %1 to %2.
</source>
        <translation>
            <numerusform>متوسط الأيام من %1 إلى %2 (%Ln يوم).
</numerusform>
            <numerusform>متوسط الأيام من %1 إلى %2 (يوم واحد).
</numerusform>
            <numerusform>متوسط الأيام من %1 إلى %2 (يومان).
</numerusform>
            <numerusform>متوسط الأيام من %1 إلى %2 (%Ln أيام).
</numerusform>
            <numerusform>متوسط الأيام من %1 إلى %2 (%Ln يومًا).
</numerusform>
            <numerusform>متوسط الأيام من %1 إلى %2 (%Ln يوم).
</numerusform>
        </translation>
    </message>
    <message>
        <source>Day by day: %1.
</source>
        <translation>يومًا بيوم: %1.
</translation>
    </message>
    <message>
        <source>On %1, the first day: %2</source>
        <translation>يوم %1، اليوم الأول: %2</translation>
    </message>
    <message>
        <source>Each bar shows the mean of the days&apos; ratings; here is how the first day&apos;s came about.
</source>
        <translation>يعرض كل شريط متوسط تقييمات الأيام؛ وفيما يلي كيف نتج تقييم اليوم الأول.
</translation>
    </message>
    <message>
        <source>
On %1:
</source>
        <translation>
يوم %1:
</translation>
    </message>
    <message>
        <source>Born %1 (%2), rated for the sky of %3: Luck %4, Love %5, Money %6.
</source>
        <translation>تاريخ الميلاد: %1 (%2)، والتقييم لسماء يوم %3: الحظ %L4، الحب %L5، المال %L6.
</translation>
    </message>
    <message numerus="yes">
        <source>Born %1 (%2), rated for the %n days from %3 to %4: Luck %5, Love %6, Money %7.
</source>
        <translation>
            <numerusform>تاريخ الميلاد: %1 (%2)، والتقييم متوسط الأيام من %3 إلى %4 (%Ln يوم): الحظ %L5، الحب %L6، المال %L7.
</numerusform>
            <numerusform>تاريخ الميلاد: %1 (%2)، والتقييم متوسط الأيام من %3 إلى %4 (يوم واحد): الحظ %L5، الحب %L6، المال %L7.
</numerusform>
            <numerusform>تاريخ الميلاد: %1 (%2)، والتقييم متوسط الأيام من %3 إلى %4 (يومان): الحظ %L5، الحب %L6، المال %L7.
</numerusform>
            <numerusform>تاريخ الميلاد: %1 (%2)، والتقييم متوسط الأيام من %3 إلى %4 (%Ln أيام): الحظ %L5، الحب %L6، المال %L7.
</numerusform>
            <numerusform>تاريخ الميلاد: %1 (%2)، والتقييم متوسط الأيام من %3 إلى %4 (%Ln يومًا): الحظ %L5، الحب %L6، المال %L7.
</numerusform>
            <numerusform>تاريخ الميلاد: %1 (%2)، والتقييم متوسط الأيام من %3 إلى %4 (%Ln يوم): الحظ %L5، الحب %L6، المال %L7.
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: Luck %3, Love %4, Money %5.</source>
        <comment>the sign, the day rated, the three ratings</comment>
        <translation>%1، %2: الحظ %L3، الحب %L4، المال %L5.</translation>
    </message>
    <message>
        <source>%1, %2 to %3: Luck %4, Love %5, Money %6.</source>
        <comment>the sign, the first and last day rated, the three ratings</comment>
        <translation>%1، من %2 إلى %3: الحظ %L4، الحب %L5، المال %L6.</translation>
    </message>
</context>
<context>
    <name>RatingPeriod</name>
    <message>
        <source>today</source>
        <comment>the period of the text report</comment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>the period of the text report</comment>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>week</source>
        <comment>the period of the text report</comment>
        <translation>الأسبوع</translation>
    </message>
    <message>
        <source>month</source>
        <comment>the period of the text report</comment>
        <translation>الشهر</translation>
    </message>
</context>
<context>
    <name>SkyBodies</name>
    <message>
        <source>EARTH</source>
        <translation>الأرض</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>الشمس</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>عطارد</translation>
    </message>
    <message>
        <source>VENUS</source>
        <translation>الزهرة</translation>
    </message>
    <message>
        <source>MARS</source>
        <translation>المريخ</translation>
    </message>
    <message>
        <source>JUPITER</source>
        <translation>المشتري</translation>
    </message>
</context>
<context>
    <name>SkyPictureExport</name>
    <message>
        <source>There is no sky picture to take: the 3-D view is not shown.</source>
        <translation>لا توجد صورة للسماء لحفظها أو نسخها: المنظر ثلاثي الأبعاد غير معروض.</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>صورة السماء</translation>
    </message>
    <message>
        <source>Save Sky Picture</source>
        <translation>حفظ صورة السماء</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>The %1 could not be saved to %2: %3.</source>
        <translation>تعذّر حفظ %1 في %2: %3.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which is more than settings ever take</source>
        <translation>أكبر من 1 MiB، وهذا أكثر مما تحتاجه الإعدادات أبدًا</translation>
    </message>
    <message>
        <source>another program (%1, process %2) held the lock file %3 for over 10 seconds</source>
        <translation>احتفظ برنامج آخر (%1، العملية %2) بملف القفل %3 أكثر من 10 ثوانٍ</translation>
    </message>
    <message>
        <source>another program held the lock file %1 for over 10 seconds</source>
        <translation>احتفظ برنامج آخر بملف القفل %1 أكثر من 10 ثوانٍ</translation>
    </message>
    <message>
        <source>no permission to make the lock file %1</source>
        <translation>لا صلاحية لإنشاء ملف القفل %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>تعذّر إنشاء ملف القفل %1</translation>
    </message>
    <message>
        <source>the written file did not read back as written</source>
        <translation>لم يُقرأ الملف المكتوب كما كُتب</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
</context>
<context>
    <name>ZodiacSigns</name>
    <message>
        <source>AQUARIUS </source>
        <translation>الدلو</translation>
    </message>
    <message>
        <source>PISCES </source>
        <translation>الحوت</translation>
    </message>
    <message>
        <source>ARIES </source>
        <translation>الحمل</translation>
    </message>
    <message>
        <source>TAURUS </source>
        <translation>الثور</translation>
    </message>
    <message>
        <source>GEMINI </source>
        <translation>الجوزاء</translation>
    </message>
    <message>
        <source>CANCER </source>
        <translation>السرطان</translation>
    </message>
    <message>
        <source>LEO </source>
        <translation>الأسد</translation>
    </message>
    <message>
        <source>VIRGO </source>
        <translation>العذراء</translation>
    </message>
    <message>
        <source>LIBRA </source>
        <translation>الميزان</translation>
    </message>
    <message>
        <source>SCORPIO </source>
        <translation>العقرب</translation>
    </message>
    <message>
        <source>SAGGITTARIUS </source>
        <translation>القوس</translation>
    </message>
    <message>
        <source>CAPRICORN </source>
        <translation>الجدي</translation>
    </message>
</context>
</TS>
