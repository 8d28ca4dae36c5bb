<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Orvessa Version %1</source>
        <translation>Orvessa 版本 %1</translation>
    </message>
    <message>
        <source>The name Orvessa in green capitals over the Twins on an orange-brown glow</source>
        <translation>Orvessa 字样以绿色大写字母写在双子座上方，衬着橙褐色的光晕</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>请输入整数。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>%1: Please enter an integer.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1：请输入整数。</translation>
    </message>
    <message>
        <source>%1: Please enter an integer between %2 and %3.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1：请输入 %2 到 %3 之间的整数。</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 has %n days.</source>
        <comment>a month&apos;s name (%1) and its year (%2)</comment>
        <translation>
            <numerusform>%2年%1只有 %n 天。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 %3 has %n days.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it; a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1：%3年%2只有 %n 天。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDatePanel</name>
    <message>
        <source>Today&apos;s date</source>
        <translation>今天的日期</translation>
    </message>
    <message>
        <source>Todays date: %1</source>
        <translation>今天：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the strip&apos;s name, then the date</comment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>CForecastChart</name>
    <message>
        <source>%1 (today)</source>
        <translation>%1（今天）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1（最佳）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1，出生日期：%2</translation>
    </message>
    <message>
        <source>best day</source>
        <translation>最佳日</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>CForecastChartWidget</name>
    <message>
        <source>Forecast chart</source>
        <translation>预测图表</translation>
    </message>
    <message numerus="yes">
        <source>Luck, Love and Money for %n days; the arrow keys move from day to day.</source>
        <translation>
            <numerusform>%n 天的运气、爱情和财运；用方向键逐日移动。</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>第 %1 天，共 %2 天</translation>
    </message>
</context>
<context>
    <name>CForecastView</name>
    <message>
        <source>There is no chart to take: the birth date is not valid.</source>
        <translation>没有可保存或复制的图表：出生日期无效。</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>预测</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>保存图片(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>复制图片(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&amp;Save Chart Picture...</source>
        <translation>将图表保存为图片(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Copy Chart Picture</source>
        <translation>将图表复制为图片(&amp;C)</translation>
    </message>
    <message>
        <source>Forecast for %1</source>
        <translation>%1的预测</translation>
    </message>
    <message>
        <source>No forecast: the birth date in the fields is not valid.
Correct it and press Submit.</source>
        <translation>无法预测：输入框中的出生日期无效。
请更正后按“计算”。</translation>
    </message>
    <message>
        <source>forecast chart</source>
        <translation>预测图表</translation>
    </message>
    <message>
        <source>Save Forecast Chart</source>
        <translation>保存预测图表</translation>
    </message>
</context>
<context>
    <name>CGlView</name>
    <message>
        <source>The 3-D sky cannot be shown: OpenGL is not available on this display.</source>
        <translation>无法显示三维天空：此显示器上没有可用的 OpenGL。</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>天空</translation>
    </message>
    <message>
        <source>The sky of %1, facing %2.</source>
        <translation>%1的天空，朝向%2。</translation>
    </message>
    <message>
        <source>The sky of no day yet, facing %1.</source>
        <translation>尚未选定日期的天空，朝向%1。</translation>
    </message>
    <message>
        <source>The left and right arrow keys or a drag sideways turn it, the up and down arrow keys or a drag up and down tilt it; a double-click turns it back to the chosen sign; %1 copies the picture.</source>
        <translation>左右方向键或左右拖动可旋转天空，上下方向键或上下拖动可倾斜天空；双击可转回所选星座；%1 复制图片。</translation>
    </message>
    <message>
        <source>%1: facing %2, turn %3°, tilt %4°</source>
        <translation>%1：朝向%2，旋转 %3°，倾斜 %4°</translation>
    </message>
</context>
<context>
    <name>CGoToDateDlg</name>
    <message>
        <source>Go to Date</source>
        <translation>转到日期</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>日历(&amp;C)…</translation>
    </message>
    <message>
        <source>Opens a calendar to choose the day; Alt+Down in the field does too.</source>
        <translation>打开日历以选择日期；也可在输入框中按 Alt+向下键。</translation>
    </message>
    <message>
        <source>Show the sky of &amp;day:</source>
        <translation>显示此日的天空(&amp;D)：</translation>
    </message>
    <message>
        <source>Its parts in order: %1, %2, %3.</source>
        <translation>各部分顺序：%1、%2、%3。</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>CHoroscopeApp</name>
    <message>
        <source>the stored birth date (day %1, month %2, year %3) is out of range; the window starts with %4</source>
        <translation>存储的出生日期（日 %1，月 %2，年 %3）超出范围；窗口以 %4 打开</translation>
    </message>
    <message>
        <source>Orvessa could not save its settings to %1 (%2). The next start opens with the settings saved before.</source>
        <translation>Orvessa 无法将设置保存到 %1（%2）。下次启动将使用之前保存的设置。</translation>
    </message>
    <message>
        <source>Orvessa cannot keep its settings in %1 (%2): the window opens with the defaults, and nothing is saved there.</source>
        <translation>Orvessa 无法在 %1 中保存设置（%2）：窗口将以默认设置打开，也不会向其中保存任何内容。</translation>
    </message>
</context>
<context>
    <name>CHoroscopeDlg</name>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>出生时的天空(&amp;B)</translation>
    </message>
    <message>
        <source>Today&apos;s date, %1, lies outside the years %2 to %3 that the sky of Orvessa covers. The sky and the ratings are shown for %4.</source>
        <translation>今天的日期（%1）不在 Orvessa 的天空所涵盖的 %2 年至 %3 年之间。天空和评分按%4显示。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>&amp;Forecast...</source>
        <translation>预测(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>转到日期(&amp;G)…</translation>
    </message>
    <message>
        <source>&amp;Save Sky Picture...</source>
        <translation>保存天空图片(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Copy Sky Picture</source>
        <translation>复制天空图片(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Orvessa...</source>
        <translation>关于 Orvessa(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Reading...</source>
        <translation>解读(&amp;R)…</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>出生月份</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>出生日</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>出生年份</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>%1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>倾斜</translation>
    </message>
    <message>
        <source>Degrees, from %1, looking along the ecliptic, to %2, looking down on it.</source>
        <translation>角度，从 %1（沿黄道平视）到 %2（俯视黄道）。</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Degrees, from %1 to %2, turning the sky about the ecliptic&apos;s pole.</source>
        <translation>角度，从 %1 到 %2，使天空绕黄极旋转。</translation>
    </message>
    <message>
        <source>Trace date: none yet</source>
        <translation>天空日期：尚无</translation>
    </message>
    <message>
        <source>Trace date: %1</source>
        <translation>天空日期：%1</translation>
    </message>
    <message>
        <source>Trace date</source>
        <translation>天空日期</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>Legend: Sun orange, Mercury lavender, Venus green, Earth cyan, Mars red, Jupiter blue</source>
        <translation>图例：太阳橙色，水星淡紫色，金星绿色，地球青色，火星红色，木星蓝色</translation>
    </message>
    <message>
        <source>The sky shows %1.</source>
        <translation>天空显示%1。</translation>
    </message>
    <message>
        <source>Trace started.</source>
        <translation>已开始播放。</translation>
    </message>
    <message>
        <source>Trace stopped at %1.</source>
        <translation>播放已停在%1。</translation>
    </message>
</context>
<context>
    <name>CRatingBar</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1（满分 %2）</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1：%2（满分 %3）</translation>
    </message>
</context>
<context>
    <name>CReadingDlg</name>
    <message>
        <source>Reading</source>
        <translation>解读</translation>
    </message>
    <message>
        <source>Chosen body</source>
        <translation>所选天体</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>保存图片(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>复制图片(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&amp;Save Wheel Picture...</source>
        <translation>将星盘保存为图片(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Copy Wheel Picture</source>
        <translation>将星盘复制为图片(&amp;C)</translation>
    </message>
    <message>
        <source>reading wheel</source>
        <translation>解读星盘</translation>
    </message>
    <message>
        <source>Save Reading Wheel</source>
        <translation>保存解读星盘</translation>
    </message>
</context>
<context>
    <name>CReadingWheel</name>
    <message>
        <source>Luck, Love and Money</source>
        <translation>运气、爱情和财运</translation>
    </message>
    <message>
        <source>%1 degrees east of the centre of %2</source>
        <translation>在%2中心以东 %1 度</translation>
    </message>
    <message>
        <source>%1 degrees west of the centre of %2</source>
        <translation>在%2中心以西 %1 度</translation>
    </message>
    <message>
        <source>the %1 (%2 degrees) decides its factor</source>
        <translation>%1（%2 度）决定其系数</translation>
    </message>
    <message>
        <source>term %1 helps %2</source>
        <translation>项 %1 提升%2</translation>
    </message>
    <message>
        <source>term %1 hurts %2</source>
        <translation>项 %1 降低%2</translation>
    </message>
    <message>
        <source>term 0 leaves %1 as it is</source>
        <translation>项 0 不影响%1</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1：%2；%3；%4。</translation>
    </message>
    <message>
        <source>%1, born %2: the sky of %3</source>
        <translation>%1，出生日期：%2；%3的天空</translation>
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
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>helps</source>
        <translation>提升</translation>
    </message>
    <message>
        <source>hurts</source>
        <translation>降低</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>无影响</translation>
    </message>
    <message>
        <source>favourable (multiples of 30°)</source>
        <translation>有利相位（30° 的倍数）</translation>
    </message>
    <message>
        <source>unfavourable (multiples of 45°)</source>
        <translation>不利相位（45° 的倍数）</translation>
    </message>
    <message>
        <source>deciding aspect</source>
        <translation>决定性相位</translation>
    </message>
    <message>
        <source>Love</source>
        <comment>the rating, inside a phrase</comment>
        <translation>爱情</translation>
    </message>
    <message>
        <source>Money</source>
        <comment>the rating, inside a phrase</comment>
        <translation>财运</translation>
    </message>
    <message>
        <source>Luck</source>
        <comment>the rating, inside a phrase</comment>
        <translation>运气</translation>
    </message>
</context>
<context>
    <name>CReadingWheelWidget</name>
    <message>
        <source>Wheel of the reading</source>
        <translation>解读星盘</translation>
    </message>
    <message>
        <source>The five bodies round the sign, clockwise from the top; the arrow keys move from body to body.</source>
        <translation>围绕星座的五个天体，从顶部起按顺时针排列；用方向键在天体间移动。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>day %1-%2, month %3-%4, year %5-%6</source>
        <translation>日 %1-%2，月 %3-%4，年 %5-%6</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD with %2 (got %3)</source>
        <translation>%1 必须是格式为 YYYY-MM-DD 的日期，%2（实际为%3）</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD from %2 to %3 (got %4)</source>
        <translation>%1 必须是格式为 YYYY-MM-DD 的日期，范围为 %2 至 %3（实际为%4）</translation>
    </message>
    <message>
        <source>%1 day must be %2 to %3 (got %4)</source>
        <translation>%1：日必须在 %2 到 %3 之间（实际为%4）</translation>
    </message>
    <message>
        <source>%1 month must be %2 to %3 (got %4)</source>
        <translation>%1：月份必须在 %2 到 %3 之间（实际为%4）</translation>
    </message>
    <message>
        <source>%1 year must be %2 to %3 (got %4)</source>
        <translation>%1：年份必须在 %2 到 %3 之间（实际为%4）</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3 (got %4)</source>
        <translation>%1 必须是 %2 到 %3 之间的整数（实际为%4）</translation>
    </message>
    <message>
        <source>%1 must be WIDTHxHEIGHT, each 1 to %2 pixels (got %3)</source>
        <translation>%1 必须是 WIDTHxHEIGHT，宽和高均为 1 到 %2 像素（实际为%3）</translation>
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
        <translation>Orvessa 在动画三维星空旁给出个人星座运势。
不带参数运行即打开窗口。

命令：
  %1
      每个 BIRTH 的星座，以及 DATE 天空下的运气、爱情和财运评分
      （0-100），算法与窗口中的“计算”按钮相同；--period 对明天、
      一周或本月余下的日子评分，--explain 逐项说明每个评分。
      BIRTH 为 - 时，从标准输入读取出生日期，每行一个。
  sky [--on DATE] [--json]
      DATE 当天的地球、太阳和四颗行星，以及黄道十二星座。
  render FILE.png [--on DATE] [--birth BIRTH] [--size WxH] [--tilt %4]
         [--turn %5] [--trail-days N]
      在屏幕外将 DATE 的天空绘制成 PNG 图片。
  forecast BIRTH [--from DATE] [--days N] [--json | --csv]
           [--chart FILE.png [--size WxH]]
      从 DATE 起 N 天（1-%6，默认 %7）中每天的运气、爱情和财运，
      并标出最佳日；--chart 将其绘制成 PNG 图片。

BIRTH 为 YYYY-MM-DD，%2。
DATE 为 YYYY-MM-DD，%3；默认为今天。
运行“orvessa COMMAND --help”可查看某个命令的选项。
</translation>
    </message>
    <message>
        <source>Print one JSON object.</source>
        <translation>输出一个 JSON 对象。</translation>
    </message>
    <message>
        <source>The bodies and the zodiac constellations at DATE.</source>
        <translation>DATE 当天的天体和黄道星座。</translation>
    </message>
    <message>
        <source>cannot render: no picture drawing in this process</source>
        <translation>无法渲染：此进程不能绘制图片</translation>
    </message>
    <message>
        <source>%1 stands before the command %2, which must come first</source>
        <translation>%1出现在命令%2之前，而命令必须放在最前面</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1需要一个值</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项%1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>未知命令%1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未指定命令</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>多余的参数%1</translation>
    </message>
    <message>
        <source>Usage: orvessa [COMMAND [ARGS]]</source>
        <translation>用法：orvessa [COMMAND [ARGS]]</translation>
    </message>
    <message>
        <source>%1 (see &apos;orvessa --help&apos;)</source>
        <translation>%1（参见“orvessa --help”）</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>无法写入标准输出</translation>
    </message>
    <message>
        <source>not enough memory to finish; nothing more was done</source>
        <translation>内存不足，无法完成；后续操作均未执行</translation>
    </message>
    <message>
        <source>The sky of DATE (YYYY-MM-DD, %1); default today.</source>
        <translation>DATE 的天空（YYYY-MM-DD，%1）；默认为今天。</translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>DATE</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 指定了不止一次</translation>
    </message>
    <message>
        <source>today&apos;s date lies outside the sky&apos;s %1; the sky of %2 is used</source>
        <translation>今天的日期超出了天空的范围（%1）；改用 %2 的天空</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>Luck, Love and Money for each of N days from DATE, for the sign of BIRTH.
--on DATE is taken as --from DATE.</source>
        <translation>从 DATE 起 N 天中每天的运气、爱情和财运，按 BIRTH 的星座计算。
--on DATE 视同 --from DATE。</translation>
    </message>
    <message>
        <source>BIRTH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>BIRTH</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1).</source>
        <translation>出生日期，YYYY-MM-DD（%1）。</translation>
    </message>
    <message>
        <source>The first day (YYYY-MM-DD, %1); default today.</source>
        <translation>第一天（YYYY-MM-DD，%1）；默认为今天。</translation>
    </message>
    <message>
        <source>How many days, 1 to %1 (default %2); the last must not pass %3.</source>
        <translation>天数，1 到 %1（默认 %2）；最后一天不得晚于 %3。</translation>
    </message>
    <message>
        <source>N</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print CSV: date,luck,love,money.</source>
        <translation>输出 CSV：date,luck,love,money。</translation>
    </message>
    <message>
        <source>Also draw the forecast as a chart into a PNG picture.</source>
        <translation>同时将预测绘制成图表，存为 PNG 图片。</translation>
    </message>
    <message>
        <source>FILE.png</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>FILE.png</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels (default %1x%2).</source>
        <translation>图表尺寸，单位为像素（默认 %1x%2）。</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>WxH</translation>
    </message>
    <message>
        <source>--from and --on name the same day: give one</source>
        <translation>--from 和 --on 指的是同一天：只需给出其一</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4)</source>
        <translation>--days 必须是 1 到 %1 之间的整数（从 %2 起算），使最后一天不晚于 %3（实际为 %4）</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4, the default)</source>
        <translation>--days 必须是 1 到 %1 之间的整数（从 %2 起算），使最后一天不晚于 %3（实际为默认值 %4）</translation>
    </message>
    <message>
        <source>--size is the size of a chart: give --chart FILE.png too</source>
        <translation>--size 是图表的尺寸：请同时给出 --chart FILE.png</translation>
    </message>
    <message>
        <source>--chart is empty: give the name of the picture to write</source>
        <translation>--chart 为空：请给出要写入的图片的文件名</translation>
    </message>
    <message>
        <source>--json and --csv cannot be given together</source>
        <translation>--json 和 --csv 不能同时使用</translation>
    </message>
    <message>
        <source>Forecast for %1, born %2: 1 day from %3

</source>
        <translation>%1的预测（出生日期 %2）：从 %3 起 1 天

</translation>
    </message>
    <message numerus="yes">
        <source>Forecast for %1, born %2: %n days from %3

</source>
        <translation>
            <numerusform>%1的预测（出生日期 %2）：从 %3 起 %n 天

</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>
* the best day for that rating (the first, when several share the top value)
</source>
        <translation>
* 该评分的最佳日（若有多天同为最高值，取第一天）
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
            <numerusform>第 %1 行超过 %n 字节，不可能是出生日期</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>第 %1 行：</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>无法读取标准输入：%1</translation>
    </message>
    <message>
        <source>--period must be today, tomorrow, week or month (got %1)</source>
        <translation>--period 必须是 today、tomorrow、week 或 month（实际为%1）</translation>
    </message>
    <message>
        <source>--period %1 from %2 reaches past %3</source>
        <translation>从 %2 起的 --period %1 超出了 %3</translation>
    </message>
    <message numerus="yes">
        <source>--explain reads one day, but --period %1 has %n days</source>
        <translation>
            <numerusform>--explain 只解读一天，但 --period %1 有 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Also draw the reading of one BIRTH as a wheel into a PNG picture: the bodies around the sign, their aspects and terms (the first day&apos;s, with --period).</source>
        <translation>同时将一个 BIRTH 的解读绘制成星盘，存为 PNG 图片：星座周围的天体及其相位和项（使用 --period 时为第一天的）。</translation>
    </message>
    <message>
        <source>The wheel&apos;s size in pixels (default %1x%2).</source>
        <translation>星盘尺寸，单位为像素（默认 %1x%2）。</translation>
    </message>
    <message>
        <source>--size is the size of a wheel: give --wheel FILE.png too</source>
        <translation>--size 是星盘的尺寸：请同时给出 --wheel FILE.png</translation>
    </message>
    <message>
        <source>--wheel is empty: give the name of the picture to write</source>
        <translation>--wheel 为空：请给出要写入的图片的文件名</translation>
    </message>
    <message>
        <source>--wheel draws one birth date: give one BIRTH, not several or -</source>
        <translation>--wheel 只绘制一个出生日期：请给出一个 BIRTH，而不是多个或 -</translation>
    </message>
    <message>
        <source>The sign of each BIRTH and the Luck, Love and Money ratings for the sky of DATE, or their means over a period from DATE. Several birth dates give one line each, in their order.</source>
        <translation>每个 BIRTH 的星座，以及 DATE 天空下的运气、爱情和财运评分，或从 DATE 起某一时段内的平均值。给出多个出生日期时，按其顺序每个输出一行。</translation>
    </message>
    <message>
        <source>One JSON object per birth date, one per line.</source>
        <translation>每个出生日期输出一个 JSON 对象，每行一个。</translation>
    </message>
    <message>
        <source>today (the default), tomorrow, week (the seven days from DATE) or month (DATE to the end of its month); each rating is the mean of the days&apos; ratings. A period that reaches past %1 is refused.</source>
        <translation>today（默认）、tomorrow、week（从 DATE 起的七天）或 month（从 DATE 到当月月底）；每个评分为各天评分的平均值。超出 %1 的时段将被拒绝。</translation>
    </message>
    <message>
        <source>P</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Each rating term by term, and how far each body stands from the sign&apos;s centre and which aspect decided its term. One day only.</source>
        <translation>逐项列出每个评分，以及每个天体与星座中心的距离和决定其项的相位。仅限一天。</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1); several may be given, and - reads them from standard input, one per line.</source>
        <translation>出生日期，YYYY-MM-DD（%1）；可以给出多个，- 表示从标准输入读取，每行一个。</translation>
    </message>
    <message>
        <source>BIRTH...</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>BIRTH...</translation>
    </message>
    <message>
        <source>--explain with several birth dates needs --json (one object a line)</source>
        <translation>对多个出生日期使用 --explain 时需要 --json（每行一个对象）</translation>
    </message>
    <message>
        <source>argument %1: </source>
        <translation>参数 %1：</translation>
    </message>
    <message>
        <source>%1 %2 Luck %3 Love %4 Money %5
</source>
        <translation>%1 %2 运气 %3 爱情 %4 财运 %5
</translation>
    </message>
    <message>
        <source>Birth date:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>Sky of:</source>
        <translation>天空日期：</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>时段：</translation>
    </message>
    <message>
        <source>%1, 1 day from %2 to %3 (the mean of each rating)</source>
        <translation>%1，%2 至 %3 共 1 天（各评分的平均值）</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n days from %2 to %3 (the mean of each rating)</source>
        <translation>
            <numerusform>%1，%2 至 %3 共 %n 天（各评分的平均值）</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign:</source>
        <translation>星座：</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>运气：</translation>
    </message>
    <message>
        <source>Love:</source>
        <translation>爱情：</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>财运：</translation>
    </message>
    <message>
        <source>
Why, on %1:
</source>
        <translation>
%1 的评分依据：
</translation>
    </message>
    <message>
        <source>cannot draw the chart: no fonts without a GUI application</source>
        <translation>无法绘制图表：没有图形界面应用程序就没有字体</translation>
    </message>
    <message>
        <source>cannot write the chart to %1: %2</source>
        <translation>无法将图表写入%1：%2</translation>
    </message>
    <message>
        <source>cannot draw the wheel: no fonts without a GUI application</source>
        <translation>无法绘制星盘：没有图形界面应用程序就没有字体</translation>
    </message>
    <message>
        <source>cannot write the wheel to %1: %2</source>
        <translation>无法将星盘写入%1：%2</translation>
    </message>
    <message>
        <source>Draws the sky of DATE off-screen into a PNG picture.</source>
        <translation>在屏幕外将 DATE 的天空绘制成 PNG 图片。</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>要写入的图片。</translation>
    </message>
    <message>
        <source>Turn toward the sign of BIRTH (YYYY-MM-DD).</source>
        <translation>转向 BIRTH（YYYY-MM-DD）的星座。</translation>
    </message>
    <message>
        <source>Picture size in pixels, each side 1 to %1 (default %2x%3).</source>
        <translation>图片尺寸，单位为像素，每边 1 到 %1（默认 %2x%3）。</translation>
    </message>
    <message>
        <source>View from above the ecliptic, %1..%2 (default %3).</source>
        <translation>从黄道上方俯视的角度，%1..%2（默认 %3）。</translation>
    </message>
    <message>
        <source>TILT</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>TILT</translation>
    </message>
    <message>
        <source>Ecliptic longitude facing the viewer, %1..%2 degrees.</source>
        <translation>正对观察者的黄经，%1..%2 度。</translation>
    </message>
    <message>
        <source>TURN</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>TURN</translation>
    </message>
    <message>
        <source>Days of planet trails before DATE, 0..%1 (default %2).</source>
        <translation>DATE 之前的行星轨迹天数，0..%1（默认 %2）。</translation>
    </message>
    <message>
        <source>FILE.png is empty: give the name of the picture to write</source>
        <translation>FILE.png 为空：请给出要写入的图片的文件名</translation>
    </message>
    <message>
        <source>cannot draw off-screen: %1</source>
        <translation>无法在屏幕外绘制：%1</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>无法将图片写入%1：%2</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>天体</translation>
    </message>
    <message>
        <source>x (AU)</source>
        <translation>x (AU)</translation>
    </message>
    <message>
        <source>y (AU)</source>
        <translation>y (AU)</translation>
    </message>
    <message>
        <source>z (AU)</source>
        <translation>z (AU)</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>黄经</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>黄纬</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>宫</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>环</translation>
    </message>
    <message>
        <source>stars</source>
        <translation>星数</translation>
    </message>
    <message>
        <source>Sky of %1 (day number %2)

</source>
        <translation>%1 的天空（日序号 %2）

</translation>
    </message>
    <message>
        <source>
Longitude and latitude: degrees, as seen from the Earth.

</source>
        <translation>
黄经和黄纬：单位为度，从地球上观测。

</translation>
    </message>
    <message numerus="yes">
        <source>%1 day: %2 %3 has %n days (got %4)</source>
        <comment>a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1：%3年%2只有 %n 天（实际为%4）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1不接受值</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8 text</source>
        <translation>参数%1不是有效的 UTF-8 文本</translation>
    </message>
</context>
<context>
    <name>Constellations</name>
    <message>
        <source>Aquarius</source>
        <translation>水瓶座</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>双鱼座</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>白羊座</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>金牛座</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>双子座</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>巨蟹座</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>狮子座</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>处女座</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>天秤座</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>天蝎座</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>射手座</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>摩羯座</translation>
    </message>
</context>
<context>
    <name>ForecastChart</name>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name (%1) and its year (%2) over the chart&apos;s days</comment>
        <translation>%2年%1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Forecast</source>
        <translation>预测(&amp;F)</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>今天(&amp;O)</translation>
    </message>
    <message>
        <source>This &amp;Week</source>
        <translation>本周(&amp;W)</translation>
    </message>
    <message>
        <source>This Mo&amp;nth</source>
        <translation>本月(&amp;N)</translation>
    </message>
    <message>
        <source>Tomo&amp;rrow</source>
        <translation>明天(&amp;R)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>播放(&amp;T)</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>出生时的天空(&amp;B)</translation>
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
        <translation>YY</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>月(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>日(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>年(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>计算(&amp;S)</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>星座运势</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Trace Date:</source>
        <translation>天空日期：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About Orvessa</source>
        <translation>关于 Orvessa</translation>
    </message>
</context>
<context>
    <name>HumanText</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>quotation marks around a value the user gave</comment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>LocaleDates</name>
    <message>
        <source>%1, %2</source>
        <comment>a weekday (%1) and a date (%2) inside a sentence</comment>
        <translation>%2（%1）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a short weekday (%1) and a short date (%2) labelling one day of a chart</comment>
        <translation>%2（%1）</translation>
    </message>
</context>
<context>
    <name>PrivateLibrary</name>
    <message>
        <source>orvessa: cannot load part of the program: %1</source>
        <translation>orvessa: 无法加载程序的一部分：%1</translation>
    </message>
    <message>
        <source>orvessa: %1 is not part of this program: %2</source>
        <translation>orvessa: %1 不是本程序的一部分：%2</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>orvessa: Qt has no platform plugin %1 for the window (-platform or QT_QPA_PLATFORM); installed: %2; the command line works without one: orvessa --help</source>
        <translation>orvessa: Qt 没有供窗口使用的平台插件 %1（-platform 或 QT_QPA_PLATFORM）；已安装：%2；命令行无需窗口也能使用：orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: no display for the window (neither WAYLAND_DISPLAY nor DISPLAY is set); the command line works without one: orvessa --help</source>
        <translation>orvessa: 没有供窗口使用的显示（WAYLAND_DISPLAY 和 DISPLAY 均未设置）；命令行无需显示也能使用：orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: cannot open the display %1 for the window; the command line works without one: orvessa --help</source>
        <translation>orvessa: 无法为窗口打开显示 %1；命令行无需显示也能使用：orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: lost the connection to the display %1 (%2)</source>
        <translation>orvessa: 与显示 %1 的连接已断开（%2）</translation>
    </message>
    <message>
        <source>orvessa: %1=%2 is no scale factor for the window: each must be a number from %3 to %4</source>
        <translation>orvessa: %1=%2 不是可用的窗口缩放系数：每个值都必须是 %3 到 %4 之间的数</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>参数：</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RatingExplanation</name>
    <message>
        <source>base</source>
        <translation>基数</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>出生</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1，显示为 %2</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; term %7.</source>
        <translation>%1距%3中心 %2 度；%4（%5 度）决定其系数 %6；项 %7。</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; latitude %7 degrees against the centre&apos;s %8, ratio %9; term %10.</source>
        <translation>%1距%3中心 %2 度；%4（%5 度）决定其系数 %6；黄纬 %7 度，中心为 %8 度，比值 %9；项 %10。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>
Seen from the Sun (the Sun itself counts as longitude 0):
</source>
        <translation>
从太阳看（太阳本身按黄经 0 计）：
</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>水星</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>金星</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>火星</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>木星</translation>
    </message>
    <message>
        <source>conjunction</source>
        <translation>合相</translation>
    </message>
    <message>
        <source>semi-sextile</source>
        <translation>半六分相</translation>
    </message>
    <message>
        <source>semi-square</source>
        <translation>半四分相</translation>
    </message>
    <message>
        <source>sextile</source>
        <translation>六分相</translation>
    </message>
    <message>
        <source>square</source>
        <translation>四分相</translation>
    </message>
    <message>
        <source>trine</source>
        <translation>三分相</translation>
    </message>
    <message>
        <source>sesquiquadrate</source>
        <translation>补八分相</translation>
    </message>
    <message>
        <source>quincunx</source>
        <translation>梅花相</translation>
    </message>
    <message>
        <source>opposition</source>
        <translation>对分相</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>运气</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>爱情</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>财运</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a term of a sum: its number (%1) and its name (%2)</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>On %1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>The mean of the %n days from %1 to %2.
</source>
        <translation>
            <numerusform>%1至%2这 %n 天的平均值。
</numerusform>
        </translation>
    </message>
    <message>
        <source>Day by day: %1.
</source>
        <translation>逐日：%1。
</translation>
    </message>
    <message>
        <source>On %1, the first day: %2</source>
        <translation>第一天（%1）：%2</translation>
    </message>
    <message>
        <source>Each bar shows the mean of the days&apos; ratings; here is how the first day&apos;s came about.
</source>
        <translation>每个条形显示各天评分的平均值；以下是第一天评分的由来。
</translation>
    </message>
    <message>
        <source>
On %1:
</source>
        <translation>
%1：
</translation>
    </message>
    <message>
        <source>Born %1 (%2), rated for the sky of %3: Luck %4, Love %5, Money %6.
</source>
        <translation>出生日期：%1（%2），按%3的天空评分：运气 %4，爱情 %5，财运 %6。
</translation>
    </message>
    <message numerus="yes">
        <source>Born %1 (%2), rated for the %n days from %3 to %4: Luck %5, Love %6, Money %7.
</source>
        <translation>
            <numerusform>出生日期：%1（%2），按%3至%4这 %n 天评分的平均值：运气 %5，爱情 %6，财运 %7。
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: Luck %3, Love %4, Money %5.</source>
        <comment>the sign, the day rated, the three ratings</comment>
        <translation>%1，%2：运气 %3，爱情 %4，财运 %5。</translation>
    </message>
    <message>
        <source>%1, %2 to %3: Luck %4, Love %5, Money %6.</source>
        <comment>the sign, the first and last day rated, the three ratings</comment>
        <translation>%1，%2至%3：运气 %4，爱情 %5，财运 %6。</translation>
    </message>
</context>
<context>
    <name>RatingPeriod</name>
    <message>
        <source>today</source>
        <comment>the period of the text report</comment>
        <translation>今天</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>the period of the text report</comment>
        <translation>明天</translation>
    </message>
    <message>
        <source>week</source>
        <comment>the period of the text report</comment>
        <translation>一周</translation>
    </message>
    <message>
        <source>month</source>
        <comment>the period of the text report</comment>
        <translation>至月底</translation>
    </message>
</context>
<context>
    <name>SkyBodies</name>
    <message>
        <source>EARTH</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>水星</translation>
    </message>
    <message>
        <source>VENUS</source>
        <translation>金星</translation>
    </message>
    <message>
        <source>MARS</source>
        <translation>火星</translation>
    </message>
    <message>
        <source>JUPITER</source>
        <translation>木星</translation>
    </message>
</context>
<context>
    <name>SkyPictureExport</name>
    <message>
        <source>There is no sky picture to take: the 3-D view is not shown.</source>
        <translation>没有可保存或复制的天空图片：三维视图未显示。</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>天空图片</translation>
    </message>
    <message>
        <source>Save Sky Picture</source>
        <translation>保存天空图片</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>The %1 could not be saved to %2: %3.</source>
        <translation>无法将%1保存到%2：%3。</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which is more than settings ever take</source>
        <translation>大于 1 MiB，设置从不会这么大</translation>
    </message>
    <message>
        <source>another program (%1, process %2) held the lock file %3 for over 10 seconds</source>
        <translation>另一个程序（%1，进程 %2）占用锁文件 %3 超过 10 秒</translation>
    </message>
    <message>
        <source>another program held the lock file %1 for over 10 seconds</source>
        <translation>另一个程序占用锁文件 %1 超过 10 秒</translation>
    </message>
    <message>
        <source>no permission to make the lock file %1</source>
        <translation>没有创建锁文件 %1 的权限</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>无法创建锁文件 %1</translation>
    </message>
    <message>
        <source>the written file did not read back as written</source>
        <translation>写入的文件读回后与写入的内容不一致</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>ZodiacSigns</name>
    <message>
        <source>AQUARIUS </source>
        <translation>水瓶座</translation>
    </message>
    <message>
        <source>PISCES </source>
        <translation>双鱼座</translation>
    </message>
    <message>
        <source>ARIES </source>
        <translation>白羊座</translation>
    </message>
    <message>
        <source>TAURUS </source>
        <translation>金牛座</translation>
    </message>
    <message>
        <source>GEMINI </source>
        <translation>双子座</translation>
    </message>
    <message>
        <source>CANCER </source>
        <translation>巨蟹座</translation>
    </message>
    <message>
        <source>LEO </source>
        <translation>狮子座</translation>
    </message>
    <message>
        <source>VIRGO </source>
        <translation>处女座</translation>
    </message>
    <message>
        <source>LIBRA </source>
        <translation>天秤座</translation>
    </message>
    <message>
        <source>SCORPIO </source>
        <translation>天蝎座</translation>
    </message>
    <message>
        <source>SAGGITTARIUS </source>
        <translation>射手座</translation>
    </message>
    <message>
        <source>CAPRICORN </source>
        <translation>摩羯座</translation>
    </message>
</context>
</TS>
