<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Orvessa Version %1</source>
        <translation>Orvessa バージョン%1</translation>
    </message>
    <message>
        <source>The name Orvessa in green capitals over the Twins on an orange-brown glow</source>
        <translation>オレンジがかった茶色の輝きの中、ふたご座の上に緑の大文字で書かれた Orvessa の名前</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1から%2までの整数を入力してください。</translation>
    </message>
    <message>
        <source>%1: Please enter an integer.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1：整数を入力してください。</translation>
    </message>
    <message>
        <source>%1: Please enter an integer between %2 and %3.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1：%2から%3までの整数を入力してください。</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 has %n days.</source>
        <comment>a month&apos;s name (%1) and its year (%2)</comment>
        <translation>
            <numerusform>%2年%1は%n日までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 %3 has %n days.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it; a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1：%3年%2は%n日までです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDatePanel</name>
    <message>
        <source>Today&apos;s date</source>
        <translation>今日の日付</translation>
    </message>
    <message>
        <source>Todays date: %1</source>
        <translation>今日の日付：%1</translation>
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
        <translation>%1（今日）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1（最良）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1（%2生まれ）</translation>
    </message>
    <message>
        <source>best day</source>
        <translation>最良の日</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>CForecastChartWidget</name>
    <message>
        <source>Forecast chart</source>
        <translation>予報グラフ</translation>
    </message>
    <message numerus="yes">
        <source>Luck, Love and Money for %n days; the arrow keys move from day to day.</source>
        <translation>
            <numerusform>%n日間の幸運・恋愛・金運。矢印キーで1日ずつ移動します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>%2日中%1日目</translation>
    </message>
</context>
<context>
    <name>CForecastView</name>
    <message>
        <source>There is no chart to take: the birth date is not valid.</source>
        <translation>保存またはコピーできるグラフがありません：生年月日が正しくありません。</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>予報</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>画像を保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>画像をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Save Chart Picture...</source>
        <translation>グラフを画像として保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Copy Chart Picture</source>
        <translation>グラフを画像としてコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Forecast for %1</source>
        <translation>%1の予報</translation>
    </message>
    <message>
        <source>No forecast: the birth date in the fields is not valid.
Correct it and press Submit.</source>
        <translation>予報はありません：入力された生年月日が正しくありません。
正しく入力して「計算」を押してください。</translation>
    </message>
    <message>
        <source>forecast chart</source>
        <translation>予報グラフ</translation>
    </message>
    <message>
        <source>Save Forecast Chart</source>
        <translation>予報グラフの保存</translation>
    </message>
</context>
<context>
    <name>CGlView</name>
    <message>
        <source>The 3-D sky cannot be shown: OpenGL is not available on this display.</source>
        <translation>3D の空を表示できません：このディスプレイでは OpenGL を使用できません。</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>空</translation>
    </message>
    <message>
        <source>The sky of %1, facing %2.</source>
        <translation>%1の空、%2の方角を向いています。</translation>
    </message>
    <message>
        <source>The sky of no day yet, facing %1.</source>
        <translation>まだ日付のない空、%1の方角を向いています。</translation>
    </message>
    <message>
        <source>The left and right arrow keys or a drag sideways turn it, the up and down arrow keys or a drag up and down tilt it; a double-click turns it back to the chosen sign; %1 copies the picture.</source>
        <translation>左右の矢印キーまたは横へのドラッグで回転し、上下の矢印キーまたは上下へのドラッグで傾きます。ダブルクリックで選んだ星座の方角に戻り、%1で画像をコピーします。</translation>
    </message>
    <message>
        <source>%1: facing %2, turn %3°, tilt %4°</source>
        <translation>%1：%2の方角、回転 %3°、傾き %4°</translation>
    </message>
</context>
<context>
    <name>CGoToDateDlg</name>
    <message>
        <source>Go to Date</source>
        <translation>日付へ移動</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>カレンダー(&amp;C)…</translation>
    </message>
    <message>
        <source>Opens a calendar to choose the day; Alt+Down in the field does too.</source>
        <translation>カレンダーを開いて日を選びます。入力欄で Alt+↓ を押しても開きます。</translation>
    </message>
    <message>
        <source>Show the sky of &amp;day:</source>
        <translation>空を表示する日(&amp;D)：</translation>
    </message>
    <message>
        <source>Its parts in order: %1, %2, %3.</source>
        <translation>入力の順序：%1、%2、%3。</translation>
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
        <translation>保存されている生年月日（日 %1、月 %2、年 %3）が範囲外です。ウィンドウは%4で開きます</translation>
    </message>
    <message>
        <source>Orvessa could not save its settings to %1 (%2). The next start opens with the settings saved before.</source>
        <translation>Orvessa は設定を %1 に保存できませんでした（%2）。次回の起動では、以前に保存された設定で開きます。</translation>
    </message>
    <message>
        <source>Orvessa cannot keep its settings in %1 (%2): the window opens with the defaults, and nothing is saved there.</source>
        <translation>Orvessa は %1 に設定を保存できません（%2）：ウィンドウは既定値で開き、そこには何も保存されません。</translation>
    </message>
</context>
<context>
    <name>CHoroscopeDlg</name>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>誕生時の空(&amp;B)</translation>
    </message>
    <message>
        <source>Today&apos;s date, %1, lies outside the years %2 to %3 that the sky of Orvessa covers. The sky and the ratings are shown for %4.</source>
        <translation>今日の日付（%1）は、Orvessa の空が扱う%2年から%3年までの範囲外です。%4の空と評価を表示します。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>&amp;Forecast...</source>
        <translation>予報(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>日付へ移動(&amp;G)…</translation>
    </message>
    <message>
        <source>&amp;Save Sky Picture...</source>
        <translation>空の画像を保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Copy Sky Picture</source>
        <translation>空の画像をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Orvessa...</source>
        <translation>Orvessa について(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Reading...</source>
        <translation>鑑定(&amp;R)…</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>生年月日の月</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>生年月日の日</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>生年月日の年</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>%1から%2までの整数。</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>傾き</translation>
    </message>
    <message>
        <source>Degrees, from %1, looking along the ecliptic, to %2, looking down on it.</source>
        <translation>度。%1（黄道面に沿って見る）から%2（真上から見下ろす）まで。</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Degrees, from %1 to %2, turning the sky about the ecliptic&apos;s pole.</source>
        <translation>度（%1〜%2）。黄道の極を軸に空を回します。</translation>
    </message>
    <message>
        <source>Trace date: none yet</source>
        <translation>空の日付：まだありません</translation>
    </message>
    <message>
        <source>Trace date: %1</source>
        <translation>空の日付：%1</translation>
    </message>
    <message>
        <source>Trace date</source>
        <translation>空の日付</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>Legend: Sun orange, Mercury lavender, Venus green, Earth cyan, Mars red, Jupiter blue</source>
        <translation>凡例：太陽はオレンジ、水星はラベンダー、金星は緑、地球はシアン、火星は赤、木星は青</translation>
    </message>
    <message>
        <source>The sky shows %1.</source>
        <translation>空は%1を示しています。</translation>
    </message>
    <message>
        <source>Trace started.</source>
        <translation>再生を開始しました。</translation>
    </message>
    <message>
        <source>Trace stopped at %1.</source>
        <translation>再生を%1で停止しました。</translation>
    </message>
</context>
<context>
    <name>CRatingBar</name>
    <message>
        <source>%1 of %2</source>
        <translation>%2点中%1点</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1：%3点中%2点</translation>
    </message>
</context>
<context>
    <name>CReadingDlg</name>
    <message>
        <source>Reading</source>
        <translation>鑑定</translation>
    </message>
    <message>
        <source>Chosen body</source>
        <translation>選んだ天体</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>画像を保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>画像をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Save Wheel Picture...</source>
        <translation>円図を画像として保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Copy Wheel Picture</source>
        <translation>円図を画像としてコピー(&amp;C)</translation>
    </message>
    <message>
        <source>reading wheel</source>
        <translation>鑑定の円図</translation>
    </message>
    <message>
        <source>Save Reading Wheel</source>
        <translation>鑑定の円図の保存</translation>
    </message>
</context>
<context>
    <name>CReadingWheel</name>
    <message>
        <source>Luck, Love and Money</source>
        <translation>幸運・恋愛・金運</translation>
    </message>
    <message>
        <source>%1 degrees east of the centre of %2</source>
        <translation>%2の中心から東へ%1度</translation>
    </message>
    <message>
        <source>%1 degrees west of the centre of %2</source>
        <translation>%2の中心から西へ%1度</translation>
    </message>
    <message>
        <source>the %1 (%2 degrees) decides its factor</source>
        <translation>%1（%2度）で係数が決まる</translation>
    </message>
    <message>
        <source>term %1 helps %2</source>
        <translation>項 %1で%2が上がる</translation>
    </message>
    <message>
        <source>term %1 hurts %2</source>
        <translation>項 %1で%2が下がる</translation>
    </message>
    <message>
        <source>term 0 leaves %1 as it is</source>
        <translation>項 0で%1は変わらない</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1：%2、%3、%4。</translation>
    </message>
    <message>
        <source>%1, born %2: the sky of %3</source>
        <translation>%1（%2生まれ）：%3の空</translation>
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
        <translation>上げる</translation>
    </message>
    <message>
        <source>hurts</source>
        <translation>下げる</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>影響なし</translation>
    </message>
    <message>
        <source>favourable (multiples of 30°)</source>
        <translation>吉（30°の倍数）</translation>
    </message>
    <message>
        <source>unfavourable (multiples of 45°)</source>
        <translation>凶（45°の倍数）</translation>
    </message>
    <message>
        <source>deciding aspect</source>
        <translation>決め手のアスペクト</translation>
    </message>
    <message>
        <source>Love</source>
        <comment>the rating, inside a phrase</comment>
        <translation>恋愛</translation>
    </message>
    <message>
        <source>Money</source>
        <comment>the rating, inside a phrase</comment>
        <translation>金運</translation>
    </message>
    <message>
        <source>Luck</source>
        <comment>the rating, inside a phrase</comment>
        <translation>幸運</translation>
    </message>
</context>
<context>
    <name>CReadingWheelWidget</name>
    <message>
        <source>Wheel of the reading</source>
        <translation>鑑定の円図</translation>
    </message>
    <message>
        <source>The five bodies round the sign, clockwise from the top; the arrow keys move from body to body.</source>
        <translation>星座を囲む5つの天体、上から時計回り。矢印キーで天体を順に移動します。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>day %1-%2, month %3-%4, year %5-%6</source>
        <translation>日は%1-%2、月は%3-%4、年は%5-%6</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1から%2まで</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD with %2 (got %3)</source>
        <translation>%1 は YYYY-MM-DD 形式の日付（%2）で指定してください（指定値：%3）</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD from %2 to %3 (got %4)</source>
        <translation>%1 は YYYY-MM-DD 形式の%2から%3までの日付で指定してください（指定値：%4）</translation>
    </message>
    <message>
        <source>%1 day must be %2 to %3 (got %4)</source>
        <translation>%1 の日は%2から%3まででなければなりません（指定値：%4）</translation>
    </message>
    <message>
        <source>%1 month must be %2 to %3 (got %4)</source>
        <translation>%1 の月は%2から%3まででなければなりません（指定値：%4）</translation>
    </message>
    <message>
        <source>%1 year must be %2 to %3 (got %4)</source>
        <translation>%1 の年は%2から%3まででなければなりません（指定値：%4）</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3 (got %4)</source>
        <translation>%1 は%2から%3までの整数で指定してください（指定値：%4）</translation>
    </message>
    <message>
        <source>%1 must be WIDTHxHEIGHT, each 1 to %2 pixels (got %3)</source>
        <translation>%1 は 幅x高さ の形式で、それぞれ1から%2ピクセルまでで指定してください（指定値：%3）</translation>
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
        <translation>Orvessa は、アニメーションする 3D の空の隣に個人のホロスコープを表示します。
引数なしで実行するとウィンドウが開きます。

コマンド：
  %1
      各生年月日の星座と、日付の空での幸運・恋愛・金運の評価（0-100）を
      ウィンドウの「計算」と同じように求めます。--period は明日、1週間、
      または月末までを評価し、--explain は各評価を項ごとに示します。
      生年月日に - を指定すると、標準入力から1行に1つずつ読み込みます。
  sky [--on 日付] [--json]
      日付における地球、太陽、4つの惑星と、黄道十二星座。
  render ファイル.png [--on 日付] [--birth 生年月日] [--size 幅x高さ]
         [--tilt %4] [--turn %5] [--trail-days N]
      日付の空を画面外で PNG 画像に描きます。
  forecast 生年月日 [--from 日付] [--days N] [--json | --csv]
           [--chart ファイル.png [--size 幅x高さ]]
      日付から N 日間（1-%6、既定値 %7）の各日の幸運・恋愛・金運を求め、
      最良の日に印を付けます。--chart はそれを PNG 画像に描きます。

生年月日は YYYY-MM-DD 形式で、%2。
日付は YYYY-MM-DD 形式で、%3。既定値は今日です。
コマンドごとのオプションは「orvessa コマンド --help」で表示されます。
</translation>
    </message>
    <message>
        <source>Print one JSON object.</source>
        <translation>JSON オブジェクトを1つ出力します。</translation>
    </message>
    <message>
        <source>The bodies and the zodiac constellations at DATE.</source>
        <translation>日付における天体と黄道十二星座。</translation>
    </message>
    <message>
        <source>cannot render: no picture drawing in this process</source>
        <translation>描画できません：このプロセスでは画像を描画できません</translation>
    </message>
    <message>
        <source>%1 stands before the command %2, which must come first</source>
        <translation>%1がコマンド%2の前にあります。コマンドは最初に指定してください</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1には値が必要です</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション%1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>不明なコマンド%1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>予期しない引数%1</translation>
    </message>
    <message>
        <source>Usage: orvessa [COMMAND [ARGS]]</source>
        <translation>使い方：orvessa [コマンド [引数]]</translation>
    </message>
    <message>
        <source>%1 (see &apos;orvessa --help&apos;)</source>
        <translation>%1（「orvessa --help」を参照）</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません：%1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>標準出力に書き込めません</translation>
    </message>
    <message>
        <source>not enough memory to finish; nothing more was done</source>
        <translation>メモリが不足しているため完了できません。これ以上の処理は行っていません</translation>
    </message>
    <message>
        <source>The sky of DATE (YYYY-MM-DD, %1); default today.</source>
        <translation>日付の空（YYYY-MM-DD、%1）。既定値は今日。</translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>日付</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 が複数回指定されています</translation>
    </message>
    <message>
        <source>today&apos;s date lies outside the sky&apos;s %1; the sky of %2 is used</source>
        <translation>今日の日付は空の範囲（%1）の外です。%2の空を使用します</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1がありません</translation>
    </message>
    <message>
        <source>Luck, Love and Money for each of N days from DATE, for the sign of BIRTH.
--on DATE is taken as --from DATE.</source>
        <translation>生年月日の星座について、日付から N 日間の各日の幸運・恋愛・金運。
--on 日付 は --from 日付 として扱います。</translation>
    </message>
    <message>
        <source>BIRTH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1).</source>
        <translation>生年月日、YYYY-MM-DD（%1）。</translation>
    </message>
    <message>
        <source>The first day (YYYY-MM-DD, %1); default today.</source>
        <translation>初日（YYYY-MM-DD、%1）。既定値は今日。</translation>
    </message>
    <message>
        <source>How many days, 1 to %1 (default %2); the last must not pass %3.</source>
        <translation>日数、1-%1（既定値 %2）。最終日は%3を超えてはなりません。</translation>
    </message>
    <message>
        <source>N</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Print CSV: date,luck,love,money.</source>
        <translation>CSV を出力します：date,luck,love,money。</translation>
    </message>
    <message>
        <source>Also draw the forecast as a chart into a PNG picture.</source>
        <translation>予報をグラフとして PNG 画像にも描きます。</translation>
    </message>
    <message>
        <source>FILE.png</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>ファイル.png</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels (default %1x%2).</source>
        <translation>グラフのサイズ（ピクセル、既定値 %1x%2）。</translation>
    </message>
    <message>
        <source>WxH</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>幅x高さ</translation>
    </message>
    <message>
        <source>--from and --on name the same day: give one</source>
        <translation>--from と --on は同じ日を指定します：どちらか一方だけを指定してください</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4)</source>
        <translation>--days は、%2から数えて最終日が%3を超えないよう、1-%1の整数で指定してください（指定値：%4）</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4, the default)</source>
        <translation>--days は、%2から数えて最終日が%3を超えないよう、1-%1の整数で指定してください（指定値：%4、既定値）</translation>
    </message>
    <message>
        <source>--size is the size of a chart: give --chart FILE.png too</source>
        <translation>--size はグラフのサイズです：--chart ファイル.png も指定してください</translation>
    </message>
    <message>
        <source>--chart is empty: give the name of the picture to write</source>
        <translation>--chart が空です：書き出す画像の名前を指定してください</translation>
    </message>
    <message>
        <source>--json and --csv cannot be given together</source>
        <translation>--json と --csv は同時に指定できません</translation>
    </message>
    <message>
        <source>Forecast for %1, born %2: 1 day from %3

</source>
        <translation>%1（%2生まれ）の予報：%3から1日間

</translation>
    </message>
    <message numerus="yes">
        <source>Forecast for %1, born %2: %n days from %3

</source>
        <translation>
            <numerusform>%1（%2生まれ）の予報：%3から%n日間

</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>
* the best day for that rating (the first, when several share the top value)
</source>
        <translation>
* その評価が最も高い日（最高値の日が複数あるときは最初の日）
</translation>
    </message>
    <message>
        <source>horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
            [--wheel FILE.png [--size WxH]]</source>
        <extracomment>The command&apos;s synopsis in --help: the value names as the help names them, the command and its options as typed.</extracomment>
        <translation>horoscope 生年月日... [--on 日付] [--period P] [--explain] [--json]
            [--wheel ファイル.png [--size 幅x高さ]]</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes, which no birth date is</source>
        <translation>
            <numerusform>%1行目が%nバイトを超えています。生年月日がこの長さになることはありません</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>%1行目：</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>標準入力を読み取れません：%1</translation>
    </message>
    <message>
        <source>--period must be today, tomorrow, week or month (got %1)</source>
        <translation>--period には today、tomorrow、week、month のいずれかを指定してください（指定値：%1）</translation>
    </message>
    <message>
        <source>--period %1 from %2 reaches past %3</source>
        <translation>%2からの --period %1 は%3を超えます</translation>
    </message>
    <message numerus="yes">
        <source>--explain reads one day, but --period %1 has %n days</source>
        <translation>
            <numerusform>--explain は1日分だけを説明しますが、--period %1 は%n日間です</numerusform>
        </translation>
    </message>
    <message>
        <source>Also draw the reading of one BIRTH as a wheel into a PNG picture: the bodies around the sign, their aspects and terms (the first day&apos;s, with --period).</source>
        <translation>1つの生年月日の鑑定を円図として PNG 画像にも描きます：星座を囲む天体、そのアスペクトと項（--period 指定時は初日のもの）。</translation>
    </message>
    <message>
        <source>The wheel&apos;s size in pixels (default %1x%2).</source>
        <translation>円図のサイズ（ピクセル、既定値 %1x%2）。</translation>
    </message>
    <message>
        <source>--size is the size of a wheel: give --wheel FILE.png too</source>
        <translation>--size は円図のサイズです：--wheel ファイル.png も指定してください</translation>
    </message>
    <message>
        <source>--wheel is empty: give the name of the picture to write</source>
        <translation>--wheel が空です：書き出す画像の名前を指定してください</translation>
    </message>
    <message>
        <source>--wheel draws one birth date: give one BIRTH, not several or -</source>
        <translation>--wheel が描くのは1つの生年月日です：生年月日を1つだけ指定してください（複数や - は不可）</translation>
    </message>
    <message>
        <source>The sign of each BIRTH and the Luck, Love and Money ratings for the sky of DATE, or their means over a period from DATE. Several birth dates give one line each, in their order.</source>
        <translation>各生年月日の星座と、日付の空での幸運・恋愛・金運の評価、または日付からの期間での平均。生年月日を複数指定すると、指定した順に1行ずつ出力します。</translation>
    </message>
    <message>
        <source>One JSON object per birth date, one per line.</source>
        <translation>生年月日ごとに JSON オブジェクトを1行に1つ。</translation>
    </message>
    <message>
        <source>today (the default), tomorrow, week (the seven days from DATE) or month (DATE to the end of its month); each rating is the mean of the days&apos; ratings. A period that reaches past %1 is refused.</source>
        <translation>today（既定値）、tomorrow、week（日付から7日間）、month（日付からその月末まで）。各評価は日ごとの評価の平均です。%1を超える期間は受け付けません。</translation>
    </message>
    <message>
        <source>P</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Each rating term by term, and how far each body stands from the sign&apos;s centre and which aspect decided its term. One day only.</source>
        <translation>各評価を項ごとに示し、各天体が星座の中心からどれだけ離れているか、どのアスペクトがその項を決めたかも示します。1日のみ。</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1); several may be given, and - reads them from standard input, one per line.</source>
        <translation>生年月日、YYYY-MM-DD（%1）。複数指定でき、- を指定すると標準入力から1行に1つずつ読み込みます。</translation>
    </message>
    <message>
        <source>BIRTH...</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>生年月日...</translation>
    </message>
    <message>
        <source>--explain with several birth dates needs --json (one object a line)</source>
        <translation>複数の生年月日で --explain を使うには --json が必要です（1行に1オブジェクト）</translation>
    </message>
    <message>
        <source>argument %1: </source>
        <translation>引数 %1：</translation>
    </message>
    <message>
        <source>%1 %2 Luck %3 Love %4 Money %5
</source>
        <translation>%1 %2 幸運 %3 恋愛 %4 金運 %5
</translation>
    </message>
    <message>
        <source>Birth date:</source>
        <translation>生年月日：</translation>
    </message>
    <message>
        <source>Sky of:</source>
        <translation>空の日付：</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>期間：</translation>
    </message>
    <message>
        <source>%1, 1 day from %2 to %3 (the mean of each rating)</source>
        <translation>%1、%2から%3までの1日間（各評価の平均）</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n days from %2 to %3 (the mean of each rating)</source>
        <translation>
            <numerusform>%1、%2から%3までの%n日間（各評価の平均）</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign:</source>
        <translation>星座：</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>幸運：</translation>
    </message>
    <message>
        <source>Love:</source>
        <translation>恋愛：</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>金運：</translation>
    </message>
    <message>
        <source>
Why, on %1:
</source>
        <translation>
%1の内訳：
</translation>
    </message>
    <message>
        <source>cannot draw the chart: no fonts without a GUI application</source>
        <translation>グラフを描けません：GUI アプリケーションがないためフォントを使えません</translation>
    </message>
    <message>
        <source>cannot write the chart to %1: %2</source>
        <translation>グラフを%1に書き出せません：%2</translation>
    </message>
    <message>
        <source>cannot draw the wheel: no fonts without a GUI application</source>
        <translation>円図を描けません：GUI アプリケーションがないためフォントを使えません</translation>
    </message>
    <message>
        <source>cannot write the wheel to %1: %2</source>
        <translation>円図を%1に書き出せません：%2</translation>
    </message>
    <message>
        <source>Draws the sky of DATE off-screen into a PNG picture.</source>
        <translation>日付の空を画面外で PNG 画像に描きます。</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>書き出す画像。</translation>
    </message>
    <message>
        <source>Turn toward the sign of BIRTH (YYYY-MM-DD).</source>
        <translation>生年月日（YYYY-MM-DD）の星座の方へ回転します。</translation>
    </message>
    <message>
        <source>Picture size in pixels, each side 1 to %1 (default %2x%3).</source>
        <translation>画像のサイズ（ピクセル）、各辺1-%1（既定値 %2x%3）。</translation>
    </message>
    <message>
        <source>View from above the ecliptic, %1..%2 (default %3).</source>
        <translation>黄道の上から見る角度、%1..%2（既定値 %3）。</translation>
    </message>
    <message>
        <source>TILT</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>傾き</translation>
    </message>
    <message>
        <source>Ecliptic longitude facing the viewer, %1..%2 degrees.</source>
        <translation>正面に向ける黄経、%1..%2度。</translation>
    </message>
    <message>
        <source>TURN</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>回転</translation>
    </message>
    <message>
        <source>Days of planet trails before DATE, 0..%1 (default %2).</source>
        <translation>日付より前の惑星の軌跡の日数、0..%1（既定値 %2）。</translation>
    </message>
    <message>
        <source>FILE.png is empty: give the name of the picture to write</source>
        <translation>ファイル.png が空です：書き出す画像の名前を指定してください</translation>
    </message>
    <message>
        <source>cannot draw off-screen: %1</source>
        <translation>画面外に描画できません：%1</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>画像を%1に書き出せません：%2</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>天体</translation>
    </message>
    <message>
        <source>x (AU)</source>
        <translation>x (au)</translation>
    </message>
    <message>
        <source>y (AU)</source>
        <translation>y (au)</translation>
    </message>
    <message>
        <source>z (AU)</source>
        <translation>z (au)</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>黄経</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>黄緯</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>星座名</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>リング</translation>
    </message>
    <message>
        <source>stars</source>
        <translation>星の数</translation>
    </message>
    <message>
        <source>Sky of %1 (day number %2)

</source>
        <translation>%1の空（通日 %2）

</translation>
    </message>
    <message>
        <source>
Longitude and latitude: degrees, as seen from the Earth.

</source>
        <translation>
黄経と黄緯：地球から見た角度（度）。

</translation>
    </message>
    <message numerus="yes">
        <source>%1 day: %2 %3 has %n days (got %4)</source>
        <comment>a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1 の日：%3年%2は%n日までです（指定値：%4）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1には値を指定できません</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8 text</source>
        <translation>引数%1は有効な UTF-8 テキストではありません</translation>
    </message>
</context>
<context>
    <name>Constellations</name>
    <message>
        <source>Aquarius</source>
        <translation>みずがめ座</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>うお座</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>おひつじ座</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>おうし座</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>ふたご座</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>かに座</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>しし座</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>おとめ座</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>てんびん座</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>さそり座</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>いて座</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>やぎ座</translation>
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
        <translation>予報(&amp;F)</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>今日(&amp;O)</translation>
    </message>
    <message>
        <source>This &amp;Week</source>
        <translation>今週(&amp;W)</translation>
    </message>
    <message>
        <source>This Mo&amp;nth</source>
        <translation>今月(&amp;N)</translation>
    </message>
    <message>
        <source>Tomo&amp;rrow</source>
        <translation>明日(&amp;R)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>再生(&amp;T)</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>誕生時の空(&amp;B)</translation>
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
        <translation>生年月日：</translation>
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
        <translation>計算(&amp;S)</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>ホロスコープ</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Trace Date:</source>
        <translation>空の日付：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Orvessa</source>
        <translation>Orvessa について</translation>
    </message>
</context>
<context>
    <name>HumanText</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>quotation marks around a value the user gave</comment>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>LocaleDates</name>
    <message>
        <source>%1, %2</source>
        <comment>a weekday (%1) and a date (%2) inside a sentence</comment>
        <translation>%2%1</translation>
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
        <translation>orvessa: プログラムの一部を読み込めません：%1</translation>
    </message>
    <message>
        <source>orvessa: %1 is not part of this program: %2</source>
        <translation>orvessa: %1 はこのプログラムの一部ではありません：%2</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>orvessa: Qt has no platform plugin %1 for the window (-platform or QT_QPA_PLATFORM); installed: %2; the command line works without one: orvessa --help</source>
        <translation>orvessa: Qt にはウィンドウ用のプラットフォームプラグイン %1 がありません（-platform または QT_QPA_PLATFORM）。インストール済み：%2。コマンドラインはプラグインなしで使えます：orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: no display for the window (neither WAYLAND_DISPLAY nor DISPLAY is set); the command line works without one: orvessa --help</source>
        <translation>orvessa: ウィンドウ用のディスプレイがありません（WAYLAND_DISPLAY も DISPLAY も設定されていません）。コマンドラインはディスプレイなしで使えます：orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: cannot open the display %1 for the window; the command line works without one: orvessa --help</source>
        <translation>orvessa: ウィンドウ用のディスプレイ %1 を開けません。コマンドラインはディスプレイなしで使えます：orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: lost the connection to the display %1 (%2)</source>
        <translation>orvessa: ディスプレイ %1 との接続が切れました（%2）</translation>
    </message>
    <message>
        <source>orvessa: %1=%2 is no scale factor for the window: each must be a number from %3 to %4</source>
        <translation>orvessa: %1=%2 はウィンドウの拡大率として使えません。それぞれ %3 から %4 までの数値にしてください</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方：%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数：</translation>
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
        <source>base</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>誕生</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1（表示は%2）</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; term %7.</source>
        <translation>%1：%3の中心から%2度。%4（%5度）により係数は%6。項 %7。</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; latitude %7 degrees against the centre&apos;s %8, ratio %9; term %10.</source>
        <translation>%1：%3の中心から%2度。%4（%5度）により係数は%6。黄緯は%7度（中心は%8度）で比は%9。項 %10。</translation>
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
太陽から見た位置（太陽自身は黄経0とする）：
</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太陽</translation>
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
        <translation>コンジャンクション</translation>
    </message>
    <message>
        <source>semi-sextile</source>
        <translation>セミセクスタイル</translation>
    </message>
    <message>
        <source>semi-square</source>
        <translation>セミスクエア</translation>
    </message>
    <message>
        <source>sextile</source>
        <translation>セクスタイル</translation>
    </message>
    <message>
        <source>square</source>
        <translation>スクエア</translation>
    </message>
    <message>
        <source>trine</source>
        <translation>トライン</translation>
    </message>
    <message>
        <source>sesquiquadrate</source>
        <translation>セスキコードレート</translation>
    </message>
    <message>
        <source>quincunx</source>
        <translation>クインカンクス</translation>
    </message>
    <message>
        <source>opposition</source>
        <translation>オポジション</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>幸運</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>恋愛</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>金運</translation>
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
            <numerusform>%1から%2までの%n日間の平均。
</numerusform>
        </translation>
    </message>
    <message>
        <source>Day by day: %1.
</source>
        <translation>日ごと：%1。
</translation>
    </message>
    <message>
        <source>On %1, the first day: %2</source>
        <translation>初日（%1）：%2</translation>
    </message>
    <message>
        <source>Each bar shows the mean of the days&apos; ratings; here is how the first day&apos;s came about.
</source>
        <translation>各バーは日ごとの評価の平均を示します。以下は初日の評価の内訳です。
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
        <translation>%1生まれ（%2）、%3の空での評価：幸運 %4、恋愛 %5、金運 %6。
</translation>
    </message>
    <message numerus="yes">
        <source>Born %1 (%2), rated for the %n days from %3 to %4: Luck %5, Love %6, Money %7.
</source>
        <translation>
            <numerusform>%1生まれ（%2）、%3から%4までの%n日間の評価：幸運 %5、恋愛 %6、金運 %7。
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: Luck %3, Love %4, Money %5.</source>
        <comment>the sign, the day rated, the three ratings</comment>
        <translation>%1、%2：幸運 %3、恋愛 %4、金運 %5。</translation>
    </message>
    <message>
        <source>%1, %2 to %3: Luck %4, Love %5, Money %6.</source>
        <comment>the sign, the first and last day rated, the three ratings</comment>
        <translation>%1、%2～%3：幸運 %4、恋愛 %5、金運 %6。</translation>
    </message>
</context>
<context>
    <name>RatingPeriod</name>
    <message>
        <source>today</source>
        <comment>the period of the text report</comment>
        <translation>今日</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>the period of the text report</comment>
        <translation>明日</translation>
    </message>
    <message>
        <source>week</source>
        <comment>the period of the text report</comment>
        <translation>週</translation>
    </message>
    <message>
        <source>month</source>
        <comment>the period of the text report</comment>
        <translation>月</translation>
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
        <translation>太陽</translation>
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
        <translation>保存またはコピーできる空の画像がありません：3D の表示が出ていません。</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>空の画像</translation>
    </message>
    <message>
        <source>Save Sky Picture</source>
        <translation>空の画像の保存</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The %1 could not be saved to %2: %3.</source>
        <translation>%1を%2に保存できませんでした：%3。</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which is more than settings ever take</source>
        <translation>1 MiB を超えています（設定がこれほど大きくなることはありません）</translation>
    </message>
    <message>
        <source>another program (%1, process %2) held the lock file %3 for over 10 seconds</source>
        <translation>別のプログラム（%1、プロセス %2）がロックファイル %3 を10秒を超えて保持していました</translation>
    </message>
    <message>
        <source>another program held the lock file %1 for over 10 seconds</source>
        <translation>別のプログラムがロックファイル %1 を10秒を超えて保持していました</translation>
    </message>
    <message>
        <source>no permission to make the lock file %1</source>
        <translation>ロックファイル %1 を作成する権限がありません</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>ロックファイル %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>the written file did not read back as written</source>
        <translation>書き込んだファイルを読み返すと、書き込んだ内容と一致しませんでした</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
</context>
<context>
    <name>ZodiacSigns</name>
    <message>
        <source>AQUARIUS </source>
        <translation>みずがめ座</translation>
    </message>
    <message>
        <source>PISCES </source>
        <translation>うお座</translation>
    </message>
    <message>
        <source>ARIES </source>
        <translation>おひつじ座</translation>
    </message>
    <message>
        <source>TAURUS </source>
        <translation>おうし座</translation>
    </message>
    <message>
        <source>GEMINI </source>
        <translation>ふたご座</translation>
    </message>
    <message>
        <source>CANCER </source>
        <translation>かに座</translation>
    </message>
    <message>
        <source>LEO </source>
        <translation>しし座</translation>
    </message>
    <message>
        <source>VIRGO </source>
        <translation>おとめ座</translation>
    </message>
    <message>
        <source>LIBRA </source>
        <translation>てんびん座</translation>
    </message>
    <message>
        <source>SCORPIO </source>
        <translation>さそり座</translation>
    </message>
    <message>
        <source>SAGGITTARIUS </source>
        <translation>いて座</translation>
    </message>
    <message>
        <source>CAPRICORN </source>
        <translation>やぎ座</translation>
    </message>
</context>
</TS>
