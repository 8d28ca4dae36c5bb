<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Orvessa Version %1</source>
        <translation>Orvessa versão %1</translation>
    </message>
    <message>
        <source>The name Orvessa in green capitals over the Twins on an orange-brown glow</source>
        <translation>O nome Orvessa em maiúsculas verdes sobre os Gêmeos num brilho marrom-alaranjado</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Digite um número inteiro entre %1 e %2.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: digite um número inteiro.</translation>
    </message>
    <message>
        <source>%1: Please enter an integer between %2 and %3.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it</comment>
        <translation>%1: digite um número inteiro entre %2 e %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 has %n days.</source>
        <comment>a month&apos;s name (%1) and its year (%2)</comment>
        <translation>
            <numerusform>O mês de %1 de %2 tem %n dia.</numerusform>
            <numerusform>O mês de %1 de %2 tem %n dias.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 %3 has %n days.</source>
        <comment>%1 is the field&apos;s name, as a screen reader says it; a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: %2 de %3 tem %n dia.</numerusform>
            <numerusform>%1: %2 de %3 tem %n dias.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDatePanel</name>
    <message>
        <source>Today&apos;s date</source>
        <translation>Data de hoje</translation>
    </message>
    <message>
        <source>Todays date: %1</source>
        <translation>Hoje: %1</translation>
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
        <translation>%1 (hoje)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1 (melhor dia)</translation>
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
        <translation>%1, data de nascimento: %2</translation>
    </message>
    <message>
        <source>best day</source>
        <translation>melhor dia</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
</context>
<context>
    <name>CForecastChartWidget</name>
    <message>
        <source>Forecast chart</source>
        <translation>Gráfico da previsão</translation>
    </message>
    <message numerus="yes">
        <source>Luck, Love and Money for %n days; the arrow keys move from day to day.</source>
        <translation>
            <numerusform>Sorte, amor e dinheiro para %n dia; as setas passam de um dia para outro.</numerusform>
            <numerusform>Sorte, amor e dinheiro para %n dias; as setas passam de um dia para outro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Dia %1 de %2</translation>
    </message>
</context>
<context>
    <name>CForecastView</name>
    <message>
        <source>There is no chart to take: the birth date is not valid.</source>
        <translation>Não há gráfico para salvar ou copiar: a data de nascimento não é válida.</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Previsão</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Salvar imagem…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Save Chart Picture...</source>
        <translation>&amp;Salvar o gráfico como imagem…</translation>
    </message>
    <message>
        <source>&amp;Copy Chart Picture</source>
        <translation>&amp;Copiar o gráfico como imagem</translation>
    </message>
    <message>
        <source>Forecast for %1</source>
        <translation>Previsão para %1</translation>
    </message>
    <message>
        <source>No forecast: the birth date in the fields is not valid.
Correct it and press Submit.</source>
        <translation>Sem previsão: a data de nascimento nos campos não é válida.
Corrija-a e clique em “Calcular”.</translation>
    </message>
    <message>
        <source>forecast chart</source>
        <translation>o gráfico da previsão</translation>
    </message>
    <message>
        <source>Save Forecast Chart</source>
        <translation>Salvar o gráfico da previsão</translation>
    </message>
</context>
<context>
    <name>CGlView</name>
    <message>
        <source>Sky</source>
        <translation>Céu</translation>
    </message>
    <message>
        <source>The sky of %1, facing %2.</source>
        <translation>O céu de %1, voltado para %2.</translation>
    </message>
    <message>
        <source>The left and right arrow keys or a drag sideways turn it, the up and down arrow keys or a drag up and down tilt it; a double-click turns it back to the chosen sign; %1 copies the picture.</source>
        <translation>As setas para a esquerda e para a direita ou arrastar para os lados o giram; as setas para cima e para baixo ou arrastar na vertical o inclinam; um clique duplo o leva de volta ao signo escolhido; %1 copia a imagem.</translation>
    </message>
    <message>
        <source>The 3-D sky cannot be shown: OpenGL is not available on this display.</source>
        <translation>Não é possível mostrar o céu em 3D: o OpenGL não está disponível nesta tela.</translation>
    </message>
    <message>
        <source>The sky of no day yet, facing %1.</source>
        <translation>O céu, ainda sem dia, voltado para %1.</translation>
    </message>
    <message>
        <source>%1: facing %2, turn %3°, tilt %4°</source>
        <translation>%1: voltado para %2, giro %3°, inclinação %4°</translation>
    </message>
</context>
<context>
    <name>CGoToDateDlg</name>
    <message>
        <source>Go to Date</source>
        <translation>Ir para a data</translation>
    </message>
    <message>
        <source>Show the sky of &amp;day:</source>
        <translation>Mostrar o céu do &amp;dia:</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendário…</translation>
    </message>
    <message>
        <source>Opens a calendar to choose the day; Alt+Down in the field does too.</source>
        <translation>Abre um calendário para escolher o dia; Alt+Seta para baixo no campo também.</translation>
    </message>
    <message>
        <source>Its parts in order: %1, %2, %3.</source>
        <translation>Ordem das partes: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>CHoroscopeApp</name>
    <message>
        <source>the stored birth date (day %1, month %2, year %3) is out of range; the window starts with %4</source>
        <translation>a data de nascimento salva (dia %1, mês %2, ano %3) está fora do intervalo; a janela abre com %4</translation>
    </message>
    <message>
        <source>Orvessa could not save its settings to %1 (%2). The next start opens with the settings saved before.</source>
        <translation>O Orvessa não conseguiu salvar suas configurações em %1 (%2). A próxima abertura usará as configurações salvas antes.</translation>
    </message>
    <message>
        <source>Orvessa cannot keep its settings in %1 (%2): the window opens with the defaults, and nothing is saved there.</source>
        <translation>O Orvessa não pode guardar suas configurações em %1 (%2): a janela abre com os valores padrão e nada é salvo lá.</translation>
    </message>
</context>
<context>
    <name>CHoroscopeDlg</name>
    <message>
        <source>&amp;Forecast...</source>
        <translation>&amp;Previsão…</translation>
    </message>
    <message>
        <source>&amp;Save Sky Picture...</source>
        <translation>&amp;Salvar imagem do céu…</translation>
    </message>
    <message>
        <source>&amp;Copy Sky Picture</source>
        <translation>&amp;Copiar imagem do céu</translation>
    </message>
    <message>
        <source>&amp;About Orvessa...</source>
        <translation>S&amp;obre o Orvessa…</translation>
    </message>
    <message>
        <source>&amp;Reading...</source>
        <translation>In&amp;terpretação…</translation>
    </message>
    <message>
        <source>Today&apos;s date, %1, lies outside the years %2 to %3 that the sky of Orvessa covers. The sky and the ratings are shown for %4.</source>
        <translation>A data de hoje, %1, está fora dos anos %2 a %3 cobertos pelo céu do Orvessa. O céu e as notas são mostrados para %4.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Céu do &amp;nascimento</translation>
    </message>
    <message>
        <source>&amp;Go to Date...</source>
        <translation>&amp;Ir para a data…</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mês de nascimento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Dia de nascimento</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Ano de nascimento</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Degrees, from %1, looking along the ecliptic, to %2, looking down on it.</source>
        <translation>Graus, de %1, olhando ao longo da eclíptica, a %2, olhando-a de cima.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Degrees, from %1 to %2, turning the sky about the ecliptic&apos;s pole.</source>
        <translation>Graus, de %1 a %2; gira o céu em torno do polo da eclíptica.</translation>
    </message>
    <message>
        <source>Trace date: none yet</source>
        <translation>Data do céu: nenhuma ainda</translation>
    </message>
    <message>
        <source>Trace date: %1</source>
        <translation>Data do céu: %1</translation>
    </message>
    <message>
        <source>Trace date</source>
        <translation>Data do céu</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Legend: Sun orange, Mercury lavender, Venus green, Earth cyan, Mars red, Jupiter blue</source>
        <translation>Legenda: Sol laranja, Mercúrio lavanda, Vênus verde, Terra ciano, Marte vermelho, Júpiter azul</translation>
    </message>
    <message>
        <source>The sky shows %1.</source>
        <translation>O céu mostra %1.</translation>
    </message>
    <message>
        <source>Trace started.</source>
        <translation>Avanço iniciado.</translation>
    </message>
    <message>
        <source>Trace stopped at %1.</source>
        <translation>Avanço parado em %1.</translation>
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
        <translation>Interpretação</translation>
    </message>
    <message>
        <source>Chosen body</source>
        <translation>Astro escolhido</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Salvar imagem…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Save Wheel Picture...</source>
        <translation>&amp;Salvar a roda como imagem…</translation>
    </message>
    <message>
        <source>&amp;Copy Wheel Picture</source>
        <translation>&amp;Copiar a roda como imagem</translation>
    </message>
    <message>
        <source>reading wheel</source>
        <translation>a roda da interpretação</translation>
    </message>
    <message>
        <source>Save Reading Wheel</source>
        <translation>Salvar a roda da interpretação</translation>
    </message>
</context>
<context>
    <name>CReadingWheel</name>
    <message>
        <source>Luck, Love and Money</source>
        <translation>sorte, amor e dinheiro</translation>
    </message>
    <message>
        <source>%1 degrees east of the centre of %2</source>
        <translation>a %1 graus a leste do centro do signo %2</translation>
    </message>
    <message>
        <source>%1 degrees west of the centre of %2</source>
        <translation>a %1 graus a oeste do centro do signo %2</translation>
    </message>
    <message>
        <source>the %1 (%2 degrees) decides its factor</source>
        <translation>o aspecto %1 (%2 graus) decide o fator</translation>
    </message>
    <message>
        <source>term %1 helps %2</source>
        <translation>termo %1: soma a %2</translation>
    </message>
    <message>
        <source>term %1 hurts %2</source>
        <translation>termo %1: subtrai de %2</translation>
    </message>
    <message>
        <source>term 0 leaves %1 as it is</source>
        <translation>termo 0: não altera %1</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1: %2; %3; %4.</translation>
    </message>
    <message>
        <source>%1, born %2: the sky of %3</source>
        <translation>%1, nascimento em %2: o céu de %3</translation>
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
        <translation>ajuda</translation>
    </message>
    <message>
        <source>hurts</source>
        <translation>prejudica</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>sem efeito</translation>
    </message>
    <message>
        <source>favourable (multiples of 30°)</source>
        <translation>favorável (múltiplos de 30°)</translation>
    </message>
    <message>
        <source>unfavourable (multiples of 45°)</source>
        <translation>desfavorável (múltiplos de 45°)</translation>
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
        <translation>dinheiro</translation>
    </message>
    <message>
        <source>Luck</source>
        <comment>the rating, inside a phrase</comment>
        <translation>sorte</translation>
    </message>
</context>
<context>
    <name>CReadingWheelWidget</name>
    <message>
        <source>Wheel of the reading</source>
        <translation>Roda da interpretação</translation>
    </message>
    <message>
        <source>The five bodies round the sign, clockwise from the top; the arrow keys move from body to body.</source>
        <translation>Os cinco astros ao redor do signo, em sentido horário a partir do topo; as setas passam de um astro a outro.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one JSON object.</source>
        <translation>Imprime um objeto JSON.</translation>
    </message>
    <message>
        <source>The bodies and the zodiac constellations at DATE.</source>
        <translation>Os astros e as constelações do zodíaco na DATA.</translation>
    </message>
    <message>
        <source>cannot render: no picture drawing in this process</source>
        <translation>não é possível desenhar: este processo não desenha imagens</translation>
    </message>
    <message>
        <source>Usage: orvessa [COMMAND [ARGS]]</source>
        <translation>Uso: orvessa [COMANDO [ARGUMENTOS]]</translation>
    </message>
    <message>
        <source>%1 (see &apos;orvessa --help&apos;)</source>
        <translation>%1 (veja “orvessa --help”)</translation>
    </message>
    <message>
        <source>The sky of DATE (YYYY-MM-DD, %1); default today.</source>
        <translation>O céu na DATA (AAAA-MM-DD, %1); padrão: hoje.</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 informado mais de uma vez</translation>
    </message>
    <message>
        <source>today&apos;s date lies outside the sky&apos;s %1; the sky of %2 is used</source>
        <translation>a data de hoje está fora do céu (%1); é usado o céu de %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>Luck, Love and Money for each of N days from DATE, for the sign of BIRTH.
--on DATE is taken as --from DATE.</source>
        <translation>Sorte, amor e dinheiro para cada um de N dias a partir da DATA, para o signo de NASCIMENTO.
--on DATA vale como --from DATA.</translation>
    </message>
    <message>
        <source>Print CSV: date,luck,love,money.</source>
        <translation>Imprime CSV: date,luck,love,money.</translation>
    </message>
    <message>
        <source>Also draw the forecast as a chart into a PNG picture.</source>
        <translation>Desenha também a previsão como gráfico numa imagem PNG.</translation>
    </message>
    <message>
        <source>--from and --on name the same day: give one</source>
        <translation>--from e --on indicam o mesmo dia: informe só um</translation>
    </message>
    <message>
        <source>--size is the size of a chart: give --chart FILE.png too</source>
        <translation>--size é o tamanho de um gráfico: informe também --chart ARQUIVO.png</translation>
    </message>
    <message>
        <source>--json and --csv cannot be given together</source>
        <translation>--json e --csv não podem ser usados juntos</translation>
    </message>
    <message>
        <source>Forecast for %1, born %2: 1 day from %3

</source>
        <translation>Previsão para %1 (nascimento: %2): 1 dia a partir de %3

</translation>
    </message>
    <message numerus="yes">
        <source>Forecast for %1, born %2: %n days from %3

</source>
        <translation>
            <numerusform>Previsão para %1 (nascimento: %2): %n dia a partir de %3

</numerusform>
            <numerusform>Previsão para %1 (nascimento: %2): %n dias a partir de %3

</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>
* the best day for that rating (the first, when several share the top value)
</source>
        <translation>
* o melhor dia dessa nota (o primeiro, quando vários têm o valor máximo)
</translation>
    </message>
    <message>
        <source>--period must be today, tomorrow, week or month (got %1)</source>
        <translation>--period deve ser today, tomorrow, week ou month (recebido: %1)</translation>
    </message>
    <message>
        <source>--period %1 from %2 reaches past %3</source>
        <translation>--period %1 a partir de %2 passa de %3</translation>
    </message>
    <message numerus="yes">
        <source>--explain reads one day, but --period %1 has %n days</source>
        <translation>
            <numerusform>--explain interpreta um só dia, mas --period %1 tem %n dia</numerusform>
            <numerusform>--explain interpreta um só dia, mas --period %1 tem %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>The sign of each BIRTH and the Luck, Love and Money ratings for the sky of DATE, or their means over a period from DATE. Several birth dates give one line each, in their order.</source>
        <translation>O signo de cada NASCIMENTO e as notas de sorte, amor e dinheiro para o céu da DATA, ou suas médias num período a partir da DATA. Várias datas de nascimento dão uma linha cada, na sua ordem.</translation>
    </message>
    <message>
        <source>One JSON object per birth date, one per line.</source>
        <translation>Um objeto JSON por data de nascimento, um por linha.</translation>
    </message>
    <message>
        <source>today (the default), tomorrow, week (the seven days from DATE) or month (DATE to the end of its month); each rating is the mean of the days&apos; ratings. A period that reaches past %1 is refused.</source>
        <translation>today (padrão), tomorrow, week (os sete dias a partir da DATA) ou month (da DATA ao fim do mês); cada nota é a média das notas dos dias. Um período que passe de %1 é recusado.</translation>
    </message>
    <message>
        <source>Each rating term by term, and how far each body stands from the sign&apos;s centre and which aspect decided its term. One day only.</source>
        <translation>Cada nota termo a termo, a distância de cada astro ao centro do signo e o aspecto que decidiu seu termo. Só um dia.</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1); several may be given, and - reads them from standard input, one per line.</source>
        <translation>Data de nascimento, AAAA-MM-DD (%1); pode-se informar várias, e - as lê da entrada padrão, uma por linha.</translation>
    </message>
    <message>
        <source>--explain with several birth dates needs --json (one object a line)</source>
        <translation>--explain com várias datas de nascimento exige --json (um objeto por linha)</translation>
    </message>
    <message>
        <source>argument %1: </source>
        <translation>argumento %1: </translation>
    </message>
    <message>
        <source>%1 %2 Luck %3 Love %4 Money %5
</source>
        <translation>%1 %2 sorte %3 amor %4 dinheiro %5
</translation>
    </message>
    <message>
        <source>
Why, on %1:
</source>
        <translation>
Por quê, em %1:
</translation>
    </message>
    <message>
        <source>cannot draw the chart: no fonts without a GUI application</source>
        <translation>não é possível desenhar o gráfico: sem fontes fora de um aplicativo gráfico</translation>
    </message>
    <message>
        <source>Draws the sky of DATE off-screen into a PNG picture.</source>
        <translation>Desenha o céu da DATA fora da tela numa imagem PNG.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>A imagem a gravar.</translation>
    </message>
    <message>
        <source>cannot draw off-screen: %1</source>
        <translation>não é possível desenhar fora da tela: %1</translation>
    </message>
    <message>
        <source>Sky of %1 (day number %2)

</source>
        <translation>Céu de %1 (dia número %2)

</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Astro</translation>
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
Longitude e latitude: graus, vistas da Terra.

</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Constelação</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>raio</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>anel</translation>
    </message>
    <message>
        <source>stars</source>
        <translation>estrelas</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando desconhecido %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>%1 stands before the command %2, which must come first</source>
        <translation>%1 vem antes do comando %2, que deve vir primeiro</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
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
        <translation>O Orvessa dá um horóscopo pessoal ao lado de uma vista 3D animada do céu.
Sem argumentos, abre a janela.

Comandos:
  %1
      O signo de cada NASCIMENTO e as notas de sorte, amor e
      dinheiro (0-100) para o céu da DATA, como o “Calcular” da janela;
      --period avalia amanhã, uma semana ou o resto do mês, e
      --explain mostra cada nota termo a termo. NASCIMENTO - lê datas de
      nascimento da entrada padrão, uma por linha.
  sky [--on DATA] [--json]
      A Terra, o Sol e quatro planetas na DATA, e as doze
      constelações do zodíaco.
  render ARQUIVO.png [--on DATA] [--birth NASCIMENTO] [--size LxA] [--tilt %4]
         [--turn %5] [--trail-days N]
      Desenha o céu da DATA fora da tela numa imagem PNG.
  forecast NASCIMENTO [--from DATA] [--days N] [--json | --csv]
           [--chart ARQUIVO.png [--size LxA]]
      Sorte, amor e dinheiro para cada um de N dias (1-%6, padrão %7) a
      partir da DATA, com os melhores dias marcados; --chart os desenha
      numa imagem PNG.

NASCIMENTO é AAAA-MM-DD com %2.
DATA é AAAA-MM-DD, %3; o padrão é hoje.
“orvessa COMANDO --help” mostra as opções de um comando.
</translation>
    </message>
    <message>
        <source>Birth date, YYYY-MM-DD (%1).</source>
        <translation>Data de nascimento, AAAA-MM-DD (%1).</translation>
    </message>
    <message>
        <source>The first day (YYYY-MM-DD, %1); default today.</source>
        <translation>O primeiro dia (AAAA-MM-DD, %1); padrão: hoje.</translation>
    </message>
    <message>
        <source>How many days, 1 to %1 (default %2); the last must not pass %3.</source>
        <translation>Quantos dias, de 1 a %1 (padrão %2); o último não pode passar de %3.</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels (default %1x%2).</source>
        <translation>Tamanho do gráfico em pixels (padrão %1x%2).</translation>
    </message>
    <message>
        <source>Turn toward the sign of BIRTH (YYYY-MM-DD).</source>
        <translation>Girar para o signo de NASCIMENTO (AAAA-MM-DD).</translation>
    </message>
    <message>
        <source>Picture size in pixels, each side 1 to %1 (default %2x%3).</source>
        <translation>Tamanho da imagem em pixels, cada lado de 1 a %1 (padrão %2x%3).</translation>
    </message>
    <message>
        <source>View from above the ecliptic, %1..%2 (default %3).</source>
        <translation>Vista de cima da eclíptica, %1..%2 (padrão %3).</translation>
    </message>
    <message>
        <source>Ecliptic longitude facing the viewer, %1..%2 degrees.</source>
        <translation>Longitude eclíptica voltada para o observador, %1..%2 graus.</translation>
    </message>
    <message>
        <source>Days of planet trails before DATE, 0..%1 (default %2).</source>
        <translation>Dias de rastros dos planetas antes da DATA, 0..%1 (padrão %2).</translation>
    </message>
    <message>
        <source>day %1-%2, month %3-%4, year %5-%6</source>
        <translation>dia %1-%2, mês %3-%4, ano %5-%6</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD with %2 (got %3)</source>
        <translation>%1 deve ser uma data AAAA-MM-DD com %2 (recebido: %3)</translation>
    </message>
    <message>
        <source>%1 must be a date YYYY-MM-DD from %2 to %3 (got %4)</source>
        <translation>%1 deve ser uma data AAAA-MM-DD de %2 a %3 (recebido: %4)</translation>
    </message>
    <message>
        <source>%1 day must be %2 to %3 (got %4)</source>
        <translation>%1: o dia deve estar entre %2 e %3 (recebido: %4)</translation>
    </message>
    <message>
        <source>%1 month must be %2 to %3 (got %4)</source>
        <translation>%1: o mês deve estar entre %2 e %3 (recebido: %4)</translation>
    </message>
    <message>
        <source>%1 year must be %2 to %3 (got %4)</source>
        <translation>%1: o ano deve estar entre %2 e %3 (recebido: %4)</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3 (got %4)</source>
        <translation>%1 deve ser um número inteiro de %2 a %3 (recebido: %4)</translation>
    </message>
    <message>
        <source>%1 must be WIDTHxHEIGHT, each 1 to %2 pixels (got %3)</source>
        <translation>%1 deve ser LARGURAxALTURA, cada lado de 1 a %2 pixels (recebido: %3)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não é possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>não é possível gravar na saída padrão</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4)</source>
        <translation>--days deve ser um número inteiro de 1 a %1 a partir de %2, para que o último dia não passe de %3 (recebido: %4)</translation>
    </message>
    <message>
        <source>--days must be a whole number from 1 to %1 from %2, so that the last day is not past %3 (got %4, the default)</source>
        <translation>--days deve ser um número inteiro de 1 a %1 a partir de %2, para que o último dia não passe de %3 (recebido: %4, o padrão)</translation>
    </message>
    <message>
        <source>--chart is empty: give the name of the picture to write</source>
        <translation>--chart está vazio: informe o nome da imagem a gravar</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>linha %1: </translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>não é possível ler a entrada padrão: %1</translation>
    </message>
    <message>
        <source>cannot write the chart to %1: %2</source>
        <translation>não é possível gravar o gráfico em %1: %2</translation>
    </message>
    <message>
        <source>FILE.png is empty: give the name of the picture to write</source>
        <translation>ARQUIVO.png está vazio: informe o nome da imagem a gravar</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes, which no birth date is</source>
        <translation>
            <numerusform>a linha %1 tem mais de %n byte; nenhuma data de nascimento é tão longa</numerusform>
            <numerusform>a linha %1 tem mais de %n bytes; nenhuma data de nascimento é tão longa</numerusform>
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
        <translation>NASCIMENTO</translation>
    </message>
    <message>
        <source>N</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>FILE.png</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>ARQUIVO.png</translation>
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
        <translation>NASCIMENTO...</translation>
    </message>
    <message>
        <source>Birth date:</source>
        <translation>Nascimento:</translation>
    </message>
    <message>
        <source>Sky of:</source>
        <translation>Céu de:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>%1, 1 day from %2 to %3 (the mean of each rating)</source>
        <translation>%1, 1 dia de %2 a %3 (média de cada nota)</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n days from %2 to %3 (the mean of each rating)</source>
        <translation>
            <numerusform>%1, %n dia de %2 a %3 (média de cada nota)</numerusform>
            <numerusform>%1, %n dias de %2 a %3 (média de cada nota)</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign:</source>
        <translation>Signo:</translation>
    </message>
    <message>
        <source>Luck:</source>
        <translation>Sorte:</translation>
    </message>
    <message>
        <source>Love:</source>
        <translation>Amor:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Dinheiro:</translation>
    </message>
    <message>
        <source>TILT</source>
        <comment>a value&apos;s name in --help</comment>
        <translation>INCLINAÇÃO</translation>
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
        <translation>horoscope NASCIMENTO... [--on DATA] [--period P] [--explain] [--json]
            [--wheel ARQUIVO.png [--size LxA]]</translation>
    </message>
    <message>
        <source>Also draw the reading of one BIRTH as a wheel into a PNG picture: the bodies around the sign, their aspects and terms (the first day&apos;s, with --period).</source>
        <translation>Desenha também a interpretação de um NASCIMENTO como roda numa imagem PNG: os astros ao redor do signo, seus aspectos e termos (os do primeiro dia com --period).</translation>
    </message>
    <message>
        <source>The wheel&apos;s size in pixels (default %1x%2).</source>
        <translation>Tamanho da roda em pixels (padrão %1x%2).</translation>
    </message>
    <message>
        <source>--size is the size of a wheel: give --wheel FILE.png too</source>
        <translation>--size é o tamanho de uma roda: informe também --wheel ARQUIVO.png</translation>
    </message>
    <message>
        <source>--wheel is empty: give the name of the picture to write</source>
        <translation>--wheel está vazio: informe o nome da imagem a gravar</translation>
    </message>
    <message>
        <source>--wheel draws one birth date: give one BIRTH, not several or -</source>
        <translation>--wheel desenha uma só data de nascimento: informe um NASCIMENTO, não vários nem -</translation>
    </message>
    <message>
        <source>cannot draw the wheel: no fonts without a GUI application</source>
        <translation>não é possível desenhar a roda: sem fontes fora de um aplicativo gráfico</translation>
    </message>
    <message>
        <source>cannot write the wheel to %1: %2</source>
        <translation>não é possível gravar a roda em %1: %2</translation>
    </message>
    <message>
        <source>not enough memory to finish; nothing more was done</source>
        <translation>memória insuficiente para concluir; nada mais foi feito</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>não é possível gravar a imagem em %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 day: %2 %3 has %n days (got %4)</source>
        <comment>a month&apos;s name (%2) and its year (%3)</comment>
        <translation>
            <numerusform>%1: %2 de %3 tem %n dia (recebido: %4)</numerusform>
            <numerusform>%1: %2 de %3 tem %n dias (recebido: %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>argument %1 is not valid UTF-8 text</source>
        <translation>o argumento %1 não é um texto UTF-8 válido</translation>
    </message>
</context>
<context>
    <name>Constellations</name>
    <message>
        <source>Aquarius</source>
        <translation>Aquário</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Peixes</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Áries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Touro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gêmeos</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Câncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgem</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpião</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitário</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricórnio</translation>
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
        <translation>Data</translation>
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
        <translation>Nascimento:</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>Horóscopo</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Trace Date:</source>
        <translation>Data do céu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Orvessa</source>
        <translation>Sobre o Orvessa</translation>
    </message>
    <message>
        <source>&amp;Forecast</source>
        <translation>&amp;Previsão</translation>
    </message>
    <message>
        <source>T&amp;oday</source>
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <source>This &amp;Week</source>
        <translation>Es&amp;ta semana</translation>
    </message>
    <message>
        <source>This Mo&amp;nth</source>
        <translation>&amp;Este mês</translation>
    </message>
    <message>
        <source>Tomo&amp;rrow</source>
        <translation>&amp;Amanhã</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>A&amp;vançar</translation>
    </message>
    <message>
        <source>Sky at &amp;Birth</source>
        <translation>Céu do &amp;nascimento</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mês</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Dia</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>An&amp;o</translation>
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
        <translation>“%1”</translation>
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
        <translation>orvessa: não foi possível carregar uma parte do programa: %1</translation>
    </message>
    <message>
        <source>orvessa: %1 is not part of this program: %2</source>
        <translation>orvessa: %1 não faz parte deste programa: %2</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>orvessa: no display for the window (neither WAYLAND_DISPLAY nor DISPLAY is set); the command line works without one: orvessa --help</source>
        <translation>orvessa: nenhuma tela para a janela (nem WAYLAND_DISPLAY nem DISPLAY está definida); a linha de comando funciona sem ela: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: cannot open the display %1 for the window; the command line works without one: orvessa --help</source>
        <translation>orvessa: não foi possível abrir a tela %1 para a janela; a linha de comando funciona sem ela: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: Qt has no platform plugin %1 for the window (-platform or QT_QPA_PLATFORM); installed: %2; the command line works without one: orvessa --help</source>
        <translation>orvessa: o Qt não tem o plugin de plataforma %1 para a janela (-platform ou QT_QPA_PLATFORM); instalados: %2; a linha de comando funciona sem ele: orvessa --help</translation>
    </message>
    <message>
        <source>orvessa: lost the connection to the display %1 (%2)</source>
        <translation>orvessa: a conexão com a tela %1 foi perdida (%2)</translation>
    </message>
    <message>
        <source>orvessa: %1=%2 is no scale factor for the window: each must be a number from %3 to %4</source>
        <translation>orvessa: %1=%2 não é um fator de escala para a janela: cada um deve ser um número de %3 a %4</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RatingExplanation</name>
    <message>
        <source>conjunction</source>
        <translation>conjunção</translation>
    </message>
    <message>
        <source>semi-sextile</source>
        <translation>semissextil</translation>
    </message>
    <message>
        <source>semi-square</source>
        <translation>semiquadratura</translation>
    </message>
    <message>
        <source>sextile</source>
        <translation>sextil</translation>
    </message>
    <message>
        <source>square</source>
        <translation>quadratura</translation>
    </message>
    <message>
        <source>trine</source>
        <translation>trígono</translation>
    </message>
    <message>
        <source>sesquiquadrate</source>
        <translation>sesquiquadratura</translation>
    </message>
    <message>
        <source>quincunx</source>
        <translation>quincúncio</translation>
    </message>
    <message>
        <source>opposition</source>
        <translation>oposição</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Sorte</translation>
    </message>
    <message>
        <source>Love</source>
        <translation>Amor</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vênus</translation>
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
        <translation>hoje</translation>
    </message>
    <message>
        <source>birth</source>
        <translation>nascimento</translation>
    </message>
    <message>
        <source>
Seen from the Sun (the Sun itself counts as longitude 0):
</source>
        <translation>
Visto do Sol (o próprio Sol conta como longitude 0):
</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, mostrado como %2</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; term %7.</source>
        <translation>%1: a %2° do centro da constelação %3; o aspecto %4 (%5°) decide o fator, %6; termo %7.</translation>
    </message>
    <message>
        <source>%1 stands %2 degrees from the centre of %3; the %4 (%5 degrees) decides its factor, %6; latitude %7 degrees against the centre&apos;s %8, ratio %9; term %10.</source>
        <translation>%1: a %2° do centro da constelação %3; o aspecto %4 (%5°) decide o fator, %6; latitude %7° contra %8° do centro, razão %9; termo %10.</translation>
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
        <translation>Em %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The mean of the %n days from %1 to %2.
</source>
        <translation>
            <numerusform>A média de %n dia, de %1 a %2.
</numerusform>
            <numerusform>A média dos %n dias de %1 a %2.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Day by day: %1.
</source>
        <translation>Dia a dia: %1.
</translation>
    </message>
    <message>
        <source>On %1, the first day: %2</source>
        <translation>Em %1, o primeiro dia: %2</translation>
    </message>
    <message>
        <source>Each bar shows the mean of the days&apos; ratings; here is how the first day&apos;s came about.
</source>
        <translation>Cada barra mostra a média das notas dos dias; veja como saiu a do primeiro dia.
</translation>
    </message>
    <message>
        <source>
On %1:
</source>
        <translation>
Em %1:
</translation>
    </message>
    <message>
        <source>Born %1 (%2), rated for the sky of %3: Luck %4, Love %5, Money %6.
</source>
        <translation>Data de nascimento: %1 (%2); notas para o céu de %3: sorte %4, amor %5, dinheiro %6.
</translation>
    </message>
    <message numerus="yes">
        <source>Born %1 (%2), rated for the %n days from %3 to %4: Luck %5, Love %6, Money %7.
</source>
        <translation>
            <numerusform>Data de nascimento: %1 (%2); média de %n dia, de %3 a %4: sorte %5, amor %6, dinheiro %7.
</numerusform>
            <numerusform>Data de nascimento: %1 (%2); média dos %n dias de %3 a %4: sorte %5, amor %6, dinheiro %7.
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: Luck %3, Love %4, Money %5.</source>
        <comment>the sign, the day rated, the three ratings</comment>
        <translation>%1, %2: sorte %3, amor %4, dinheiro %5.</translation>
    </message>
    <message>
        <source>%1, %2 to %3: Luck %4, Love %5, Money %6.</source>
        <comment>the sign, the first and last day rated, the three ratings</comment>
        <translation>%1, de %2 a %3: sorte %4, amor %5, dinheiro %6.</translation>
    </message>
</context>
<context>
    <name>RatingPeriod</name>
    <message>
        <source>today</source>
        <comment>the period of the text report</comment>
        <translation>hoje</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <comment>the period of the text report</comment>
        <translation>amanhã</translation>
    </message>
    <message>
        <source>week</source>
        <comment>the period of the text report</comment>
        <translation>semana</translation>
    </message>
    <message>
        <source>month</source>
        <comment>the period of the text report</comment>
        <translation>mês</translation>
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
        <translation>SOL</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>MERCÚRIO</translation>
    </message>
    <message>
        <source>VENUS</source>
        <translation>VÊNUS</translation>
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
        <translation>Não há imagem do céu para salvar ou copiar: a vista 3D não está sendo mostrada.</translation>
    </message>
    <message>
        <source>sky picture</source>
        <translation>a imagem do céu</translation>
    </message>
    <message>
        <source>Save Sky Picture</source>
        <translation>Salvar imagem do céu</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>The %1 could not be saved to %2: %3.</source>
        <translation>Não foi possível salvar %1 em %2: %3.</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which is more than settings ever take</source>
        <translation>maior que 1 MiB, mais do que configurações jamais ocupam</translation>
    </message>
    <message>
        <source>another program (%1, process %2) held the lock file %3 for over 10 seconds</source>
        <translation>outro programa (%1, processo %2) manteve o arquivo de trava %3 por mais de 10 segundos</translation>
    </message>
    <message>
        <source>another program held the lock file %1 for over 10 seconds</source>
        <translation>outro programa manteve o arquivo de trava %1 por mais de 10 segundos</translation>
    </message>
    <message>
        <source>no permission to make the lock file %1</source>
        <translation>sem permissão para criar o arquivo de trava %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>não foi possível criar o arquivo de trava %1</translation>
    </message>
    <message>
        <source>the written file did not read back as written</source>
        <translation>o arquivo gravado não foi lido de volta como foi gravado</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>ZodiacSigns</name>
    <message>
        <source>AQUARIUS </source>
        <translation>AQUÁRIO</translation>
    </message>
    <message>
        <source>PISCES </source>
        <translation>PEIXES</translation>
    </message>
    <message>
        <source>ARIES </source>
        <translation>ÁRIES</translation>
    </message>
    <message>
        <source>TAURUS </source>
        <translation>TOURO</translation>
    </message>
    <message>
        <source>GEMINI </source>
        <translation>GÊMEOS</translation>
    </message>
    <message>
        <source>CANCER </source>
        <translation>CÂNCER</translation>
    </message>
    <message>
        <source>LEO </source>
        <translation>LEÃO</translation>
    </message>
    <message>
        <source>VIRGO </source>
        <translation>VIRGEM</translation>
    </message>
    <message>
        <source>LIBRA </source>
        <translation>LIBRA</translation>
    </message>
    <message>
        <source>SCORPIO </source>
        <translation>ESCORPIÃO</translation>
    </message>
    <message>
        <source>SAGGITTARIUS </source>
        <translation>SAGITÁRIO</translation>
    </message>
    <message>
        <source>CAPRICORN </source>
        <translation>CAPRICÓRNIO</translation>
    </message>
</context>
</TS>
