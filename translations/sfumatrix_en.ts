<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>sfumatrix::AnalysisWindow</name>
    <message>
        <source>Analisi della mappa</source>
        <translation>Map Analysis</translation>
    </message>
    <message>
        <source>Riepilogo dell&apos;analisi</source>
        <translation>Analysis summary</translation>
    </message>
    <message>
        <source>Passare con il puntatore su un grafico per leggere i valori di una voce.</source>
        <translation>Point at a plot to read the values of an entry.</translation>
    </message>
    <message>
        <source>Valori della voce sotto il puntatore</source>
        <translation>Values of the entry under the pointer</translation>
    </message>
    <message>
        <source>Luminosità OKLab (L)</source>
        <translation>OKLab lightness (L)</translation>
    </message>
    <message>
        <source>Grafico della luminosità OKLab</source>
        <translation>OKLab lightness plot</translation>
    </message>
    <message>
        <source>Croma OKLab (C)</source>
        <translation>OKLab chroma (C)</translation>
    </message>
    <message>
        <source>Grafico della croma OKLab</source>
        <translation>OKLab chroma plot</translation>
    </message>
    <message>
        <source>Tinta OKLab (gradi)</source>
        <translation>OKLab hue (degrees)</translation>
    </message>
    <message>
        <source>Grafico della tinta OKLab</source>
        <translation>OKLab hue plot</translation>
    </message>
    <message>
        <source>Differenza dalla voce seguente (ΔE00)</source>
        <translation>Difference from the next entry (ΔE00)</translation>
    </message>
    <message>
        <source>Grafico della differenza CIEDE2000 tra voci vicine</source>
        <translation>Plot of the CIEDE2000 difference between neighbouring entries</translation>
    </message>
    <message>
        <source>Canali rosso, verde e blu</source>
        <translation>Red, green and blue channels</translation>
    </message>
    <message>
        <source>Grafico dei canali R, G e B</source>
        <translation>Plot of the R, G and B channels</translation>
    </message>
    <message>
        <source>Pixel per voce nell&apos;anteprima</source>
        <translation>Pixels per entry in the preview</translation>
    </message>
    <message>
        <source>Istogramma dell&apos;uso delle voci</source>
        <translation>Histogram of entry usage</translation>
    </message>
    <message>
        <source>Nessun dato: i pixel di ogni voce arrivano dall&apos;anteprima frattale.</source>
        <translation>No data yet: the pixels of each entry come from the fractal preview.</translation>
    </message>
    <message>
        <source>Come si vede la mappa</source>
        <translation>How the map is seen</translation>
    </message>
    <message>
        <source>La mappa</source>
        <translation>The map</translation>
    </message>
    <message>
        <source>La mappa in scala di grigi</source>
        <translation>The map in greyscale</translation>
    </message>
    <message>
        <source>La mappa vista con la protanopia</source>
        <translation>The map as seen with protanopia</translation>
    </message>
    <message>
        <source>La mappa vista con la deuteranopia</source>
        <translation>The map as seen with deuteranopia</translation>
    </message>
    <message>
        <source>La mappa vista con la tritanopia</source>
        <translation>The map as seen with tritanopia</translation>
    </message>
    <message>
        <source>Mappa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Scala di grigi</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>Deuteranomalia %1 %</source>
        <translation>Deuteranomaly %1 %</translation>
    </message>
    <message>
        <source>Gravità della deficienza</source>
        <translation>Severity of the deficiency</translation>
    </message>
    <message>
        <source>Gravità della deficienza in per cento</source>
        <translation>Severity of the deficiency in per cent</translation>
    </message>
    <message>
        <source>&amp;Gravità:</source>
        <translation>&amp;Severity:</translation>
    </message>
    <message>
        <source>Soglia dei salti in ΔE00</source>
        <translation>Jump threshold in ΔE00</translation>
    </message>
    <message>
        <source>&amp;Soglia dei salti (ΔE00):</source>
        <translation>Jump &amp;threshold (ΔE00):</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopia</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopia</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopia</translation>
    </message>
    <message>
        <source>Protanomalia %1 %</source>
        <translation>Protanomaly %1 %</translation>
    </message>
    <message>
        <source>Tritanomalia %1 %</source>
        <translation>Tritanomaly %1 %</translation>
    </message>
    <message>
        <source>la luminosità cresce dalla prima all&apos;ultima voce</source>
        <translation>lightness rises from the first entry to the last</translation>
    </message>
    <message>
        <source>la luminosità scende dalla prima all&apos;ultima voce</source>
        <translation>lightness falls from the first entry to the last</translation>
    </message>
    <message>
        <source>la luminosità è la stessa in tutta la mappa</source>
        <translation>lightness is the same across the whole map</translation>
    </message>
    <message>
        <source>la luminosità sale e scende</source>
        <translation>lightness rises and falls</translation>
    </message>
    <message>
        <source>Salto massimo %1 dalla voce %2 alla %3; dalla 256 alla 1: %4; salti oltre %5: %6; %7.</source>
        <translation>Largest step %1, from entry %2 to %3; from 256 to 1: %4; jumps above %5: %6; %7.</translation>
    </message>
    <message>
        <source>Voce %1: R %2, G %3, B %4; L %5, C %6, tinta %7°; ΔE00 alla voce %8: %9</source>
        <translation>Entry %1: R %2, G %3, B %4; L %5, C %6, hue %7°; ΔE00 to entry %8: %9</translation>
    </message>
    <message>
        <source>; pixel: %1</source>
        <translation>; pixels: %1</translation>
    </message>
    <message>
        <source>La mappa vista con la protanomalia al %1 %</source>
        <translation>The map as seen with protanomaly at %1 %</translation>
    </message>
    <message>
        <source>La mappa vista con la deuteranomalia al %1 %</source>
        <translation>The map as seen with deuteranomaly at %1 %</translation>
    </message>
    <message>
        <source>La mappa vista con la tritanomalia al %1 %</source>
        <translation>The map as seen with tritanomaly at %1 %</translation>
    </message>
    <message>
        <source>curva della luminosità</source>
        <translation>Lightness Curve</translation>
    </message>
    <message>
        <source>curva della croma</source>
        <translation>Chroma Curve</translation>
    </message>
    <message>
        <source>curva della tinta</source>
        <translation>Hue Curve</translation>
    </message>
</context>
<context>
    <name>sfumatrix::ColorAdjustDialog</name>
    <message>
        <source>Regola i colori</source>
        <translation>Adjust Colours</translation>
    </message>
    <message>
        <source>Tonalità, in gradi</source>
        <translation>Hue, in degrees</translation>
    </message>
    <message>
        <source>Croma, in percento</source>
        <translation>Chroma, in percent</translation>
    </message>
    <message>
        <source>Luminosità</source>
        <translation>Lightness</translation>
    </message>
    <message>
        <source>Contrasto, in percento</source>
        <translation>Contrast, in percent</translation>
    </message>
    <message>
        <source>&amp;Tonalità:</source>
        <translation>&amp;Hue:</translation>
    </message>
    <message>
        <source>&amp;Croma:</source>
        <translation>&amp;Chroma:</translation>
    </message>
    <message>
        <source>&amp;Luminosità:</source>
        <translation>&amp;Lightness:</translation>
    </message>
    <message>
        <source>Cont&amp;rasto:</source>
        <translation>Cont&amp;rast:</translation>
    </message>
    <message>
        <source>&amp;Gamma:</source>
        <translation>&amp;Gamma:</translation>
    </message>
    <message>
        <source>&amp;Valori iniziali</source>
        <translation>&amp;Initial Values</translation>
    </message>
    <message>
        <source>Valori iniziali</source>
        <translation>Initial values</translation>
    </message>
    <message>
        <source>Mappa prima</source>
        <translation>Map before</translation>
    </message>
    <message>
        <source>Mappa dopo</source>
        <translation>Map after</translation>
    </message>
    <message>
        <source>Prima:</source>
        <translation>Before:</translation>
    </message>
    <message>
        <source>Dopo:</source>
        <translation>After:</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>, cursore</source>
        <translation>, slider</translation>
    </message>
</context>
<context>
    <name>sfumatrix::ColouringWindow</name>
    <message>
        <source>Colorazione</source>
        <translation>Colouring</translation>
    </message>
    <message>
        <source>Programmi .map</source>
        <translation>.map programs</translation>
    </message>
    <message>
        <source>Kalles Fraktaler</source>
        <translation>Kalles Fraktaler</translation>
    </message>
    <message>
        <source>Personalizzata</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Impostazioni</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Programmi .map: come i programmi che leggono le mappe, una voce per iterazione. Kalles Fraktaler: le sue regole, la sua tabella di 1024 colori e la retinatura. Personalizzata: le impostazioni scelte l&apos;ultima volta, anche in una sessione passata.</source>
        <translation>.map programs: as the programs that read maps colour, one entry per iteration. Kalles Fraktaler: its rules, its 1024-colour table and its dithering. Custom: the settings chosen last time, even in an earlier session.</translation>
    </message>
    <message>
        <source>Raggio di fuga</source>
        <translation>Escape radius</translation>
    </message>
    <message>
        <source>Un punto è fuggito quando la sua distanza dall&apos;origine supera questo raggio. Con un raggio grande il conteggio continuo non fa salti; cambiarlo ricalcola l&apos;immagine.</source>
        <translation>A point has escaped once its distance from the origin exceeds this radius. With a large radius the continuous count has no jumps; changing it computes the picture again.</translation>
    </message>
    <message>
        <source>Intero</source>
        <translation>Whole</translation>
    </message>
    <message>
        <source>Continuo</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Conteggio</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Intero: l&apos;iterazione in cui il punto fugge. Continuo: con la frazione che dice quanto oltre il raggio è arrivato, senza bande a gradini.</source>
        <translation>Whole: the iteration at which the point escapes. Continuous: with the fraction telling how far past the radius it went, without stepped bands.</translation>
    </message>
    <message>
        <source>Lineare</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Radice quadrata</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Radice cubica</source>
        <translation>Cube root</translation>
    </message>
    <message>
        <source>Radice quarta</source>
        <translation>Fourth root</translation>
    </message>
    <message>
        <source>Logaritmo</source>
        <translation>Logarithm</translation>
    </message>
    <message>
        <source>Logaritmo del logaritmo</source>
        <translation>Log-log</translation>
    </message>
    <message>
        <source>Arcotangente</source>
        <translation>Arctangent</translation>
    </message>
    <message>
        <source>Allungata sull&apos;immagine</source>
        <translation>Stretched over the picture</translation>
    </message>
    <message>
        <source>Istogramma dell&apos;immagine</source>
        <translation>Histogram of the picture</translation>
    </message>
    <message>
        <source>Trasferimento</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Come il conteggio diventa una posizione nella tabella dei colori. Le radici e i logaritmi comprimono le iterazioni alte; &quot;Allungata&quot; distende i conteggi dell&apos;immagine su un giro della tabella, &quot;Istogramma&quot; dà a ogni colore una parte uguale dei pixel.</source>
        <translation>How the count becomes a position in the colour table. Roots and logarithms compress high iterations; &quot;Stretched&quot; spreads the picture&apos;s counts over one turn of the table, &quot;Histogram&quot; gives each colour an equal share of the pixels.</translation>
    </message>
    <message>
        <source>Iterazioni per passo</source>
        <translation>Iterations per step</translation>
    </message>
    <message>
        <source>Quante iterazioni fanno un passo della tabella: di più allargano le bande, di meno le stringono</source>
        <translation>How many iterations make one step of the table: more widen the bands, fewer narrow them</translation>
    </message>
    <message>
        <source>Iterazioni per passo, valore esatto</source>
        <translation>Iterations per step, exact value</translation>
    </message>
    <message>
        <source>Rotazione colori</source>
        <translation>Colour rotation</translation>
    </message>
    <message>
        <source>Ruota la tabella: in voci della mappa, o in 1024esimi di giro con la tabella di Kalles Fraktaler</source>
        <translation>Turns the table: in entries of the map, or in 1024ths of a turn with the Kalles Fraktaler table</translation>
    </message>
    <message>
        <source>Rotazione colori, valore esatto</source>
        <translation>Colour rotation, exact value</translation>
    </message>
    <message>
        <source>Mappa (256 voci)</source>
        <translation>Map (256 entries)</translation>
    </message>
    <message>
        <source>Kalles Fraktaler (1024 voci)</source>
        <translation>Kalles Fraktaler (1024 entries)</translation>
    </message>
    <message>
        <source>Tabella</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Mappa: le 256 voci come sono. Kalles Fraktaler: 1024 colori sfumati fra le voci della mappa, o fra i colori di un file .kfr</source>
        <translation>Map: the 256 entries as they are. Kalles Fraktaler: 1024 colours blended between the map&apos;s entries, or between the colours of a .kfr file</translation>
    </message>
    <message>
        <source>S&amp;fuma tra voci vicine</source>
        <translation>&amp;Blend neighbouring entries</translation>
    </message>
    <message>
        <source>Sfuma tra voci vicine</source>
        <translation>Blend neighbouring entries</translation>
    </message>
    <message>
        <source>Mescola ogni colore con il successivo secondo la frazione della posizione</source>
        <translation>Mixes each colour with the next by the fraction of the position</translation>
    </message>
    <message>
        <source>Reti&amp;natura ordinata</source>
        <translation>Ordered &amp;dithering</translation>
    </message>
    <message>
        <source>Retinatura ordinata</source>
        <translation>Ordered dithering</translation>
    </message>
    <message>
        <source>Il lieve disturbo regolare con cui Kalles Fraktaler porta i colori a 8 bit; solo con la sua tabella</source>
        <translation>The slight regular noise with which Kalles Fraktaler brings colours to 8 bits; only with its table</translation>
    </message>
    <message>
        <source>Colore proprio per l&apos;int&amp;erno</source>
        <translation>Own colour for the i&amp;nside</translation>
    </message>
    <message>
        <source>Colore proprio per l&apos;interno</source>
        <translation>Own colour for the inside</translation>
    </message>
    <message>
        <source>I punti che non fuggono mai hanno questo colore invece della prima voce della tabella</source>
        <translation>Points that never escape get this colour instead of the table&apos;s first entry</translation>
    </message>
    <message>
        <source>Colore dell&apos;interno</source>
        <translation>Inside colour</translation>
    </message>
    <message>
        <source>Scegli il co&amp;lore...</source>
        <translation>Choose the co&amp;lour...</translation>
    </message>
    <message>
        <source>Scegli il colore dell&apos;interno</source>
        <translation>Choose the inside colour</translation>
    </message>
    <message>
        <source>Sceglie il colore dei punti che non fuggono mai</source>
        <translation>Chooses the colour of the points that never escape</translation>
    </message>
    <message>
        <source>&amp;Impostazioni:</source>
        <translation>&amp;Settings:</translation>
    </message>
    <message>
        <source>&amp;Raggio di fuga:</source>
        <translation>&amp;Escape radius:</translation>
    </message>
    <message>
        <source>&amp;Conteggio:</source>
        <translation>&amp;Count:</translation>
    </message>
    <message>
        <source>&amp;Trasferimento:</source>
        <translation>&amp;Transfer:</translation>
    </message>
    <message>
        <source>Iterazioni per &amp;passo:</source>
        <translation>Iterations per ste&amp;p:</translation>
    </message>
    <message>
        <source>R&amp;otazione colori:</source>
        <translation>C&amp;olour rotation:</translation>
    </message>
    <message>
        <source>T&amp;abella:</source>
        <translation>T&amp;able:</translation>
    </message>
    <message>
        <source>Rosso %1, verde %2, blu %3</source>
        <translation>Red %1, green %2, blue %3</translation>
    </message>
</context>
<context>
    <name>sfumatrix::CycleGifDialog</name>
    <message>
        <source>Salva animazione GIF</source>
        <translation>Save GIF Animation</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source> centesimi di secondo</source>
        <translation> hundredths of a second</translation>
    </message>
    <message>
        <source>Larghezza dell&apos;animazione</source>
        <translation>Width of the animation</translation>
    </message>
    <message>
        <source>Altezza dell&apos;animazione</source>
        <translation>Height of the animation</translation>
    </message>
    <message>
        <source>Fotogrammi per ciclo</source>
        <translation>Frames per cycle</translation>
    </message>
    <message>
        <source>Durata di ogni fotogramma</source>
        <translation>Duration of each frame</translation>
    </message>
    <message>
        <source>&amp;Larghezza:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Altezza:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>&amp;Fotogrammi per ciclo:</source>
        <translation>&amp;Frames per cycle:</translation>
    </message>
    <message>
        <source>&amp;Durata di ogni fotogramma:</source>
        <translation>Frame &amp;duration:</translation>
    </message>
    <message>
        <source>Un ciclo completo percorre le 256 voci della mappa; i fotogrammi lo dividono in parti uguali e l&apos;animazione si ripete senza fine.</source>
        <translation>A full cycle runs through all 256 entries of the map; the frames divide it into equal parts, and the animation loops forever.</translation>
    </message>
    <message>
        <source>Il GIF non può sfumare tra due voci: ogni pixel mostra il colore della sua voce, come senza &quot;Colori sfumati&quot;.</source>
        <translation>A GIF cannot blend between two entries: each pixel shows the colour of its own entry, as without &quot;Smooth colours&quot;.</translation>
    </message>
    <message>
        <source>Un ciclo dura %1 secondi.</source>
        <translation>One cycle lasts %1 seconds.</translation>
    </message>
</context>
<context>
    <name>sfumatrix::EntryMarks</name>
    <message>
        <source>Voce indicata nell&apos;anteprima frattale</source>
        <translation>Entry pointed at in the fractal preview</translation>
    </message>
    <message>
        <source>Voce %1</source>
        <translation>Entry %1</translation>
    </message>
</context>
<context>
    <name>sfumatrix::EntryStrip</name>
    <message>
        <source>Striscia della mappa</source>
        <translation>Map strip</translation>
    </message>
    <message>
        <source>Doppio clic: aggiunge un colore chiave con il colore della mappa in quella voce</source>
        <translation>Double-click: adds a key colour with the map&apos;s colour at that entry</translation>
    </message>
</context>
<context>
    <name>sfumatrix::EqualiseDialog</name>
    <message>
        <source>Uniforma la mappa</source>
        <translation>Equalise the Map</translation>
    </message>
    <message>
        <source>Luminosità (ΔL in OKLab)</source>
        <translation>Lightness (ΔL in OKLab)</translation>
    </message>
    <message>
        <source>Colore (distanza in OKLab)</source>
        <translation>Colour (distance in OKLab)</translation>
    </message>
    <message>
        <source>CIEDE2000</source>
        <translation>CIEDE2000</translation>
    </message>
    <message>
        <source>Misura dei passi</source>
        <translation>Measure of the steps</translation>
    </message>
    <message>
        <source>Che cosa deve crescere a passi uguali da una voce alla successiva</source>
        <translation>What should grow in equal steps from one entry to the next</translation>
    </message>
    <message>
        <source>&amp;Ciclica</source>
        <translation>&amp;Cyclic</translation>
    </message>
    <message>
        <source>Ciclica</source>
        <translation>Cyclic</translation>
    </message>
    <message>
        <source>Conta anche il passo dalla voce 256 alla 1, per le mappe che si ripetono</source>
        <translation>Counts the step from entry 256 back to 1 too, for maps that repeat</translation>
    </message>
    <message>
        <source>&amp;Pesata sull&apos;uso dell&apos;anteprima</source>
        <translation>&amp;Weighted by the preview&apos;s use</translation>
    </message>
    <message>
        <source>Pesata sull&apos;uso dell&apos;anteprima</source>
        <translation>Weighted by the preview&apos;s use</translation>
    </message>
    <message>
        <source>Dà più spazio alle voci che l&apos;immagine dell&apos;anteprima usa di più</source>
        <translation>Gives more room to the entries the preview&apos;s picture uses most</translation>
    </message>
    <message>
        <source>Serve un&apos;immagine nell&apos;anteprima frattale</source>
        <translation>Needs a picture in the fractal preview</translation>
    </message>
    <message>
        <source>C&amp;hiudi il ciclo</source>
        <translation>Close the c&amp;ycle</translation>
    </message>
    <message>
        <source>Chiudi il ciclo</source>
        <translation>Close the cycle</translation>
    </message>
    <message>
        <source>Fonde le ultime voci verso la prima, perché il passaggio dalla 256 alla 1 non salti</source>
        <translation>Blends the last entries towards the first, so that the passage from 256 to 1 does not jump</translation>
    </message>
    <message>
        <source>&amp;Misura:</source>
        <translation>&amp;Measure:</translation>
    </message>
    <message>
        <source>Uniformità prima e dopo</source>
        <translation>Unevenness before and after</translation>
    </message>
    <message>
        <source>Scarto quadratico medio dei passi dalla loro media, in percento della media: più è basso, più la mappa è uniforme</source>
        <translation>RMS deviation of the steps from their mean, as a percentage of the mean: the lower, the more even the map</translation>
    </message>
    <message>
        <source>Mappa prima</source>
        <translation>Map before</translation>
    </message>
    <message>
        <source>Mappa dopo</source>
        <translation>Map after</translation>
    </message>
    <message>
        <source>Prima:</source>
        <translation>Before:</translation>
    </message>
    <message>
        <source>Dopo:</source>
        <translation>After:</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Uniformità: %1. La mappa non ha nulla da uniformare con questa misura.</source>
        <translation>Unevenness: %1. The map has nothing to even out under this measure.</translation>
    </message>
    <message>
        <source> Il ciclo era già chiuso.</source>
        <translation> The cycle was already closed.</translation>
    </message>
    <message>
        <source>Uniformità: prima %1, dopo %2.</source>
        <translation>Unevenness: before %1, after %2.</translation>
    </message>
    <message>
        <source> Ciclo chiuso: voci fuse in fondo alla mappa, %1.</source>
        <translation> Cycle closed: entries blended at the end of the map, %1.</translation>
    </message>
</context>
<context>
    <name>sfumatrix::ExrWindow</name>
    <message>
        <source>Immagine EXR</source>
        <translation>EXR picture</translation>
    </message>
    <message>
        <source>Immagine EXR colorata con la mappa</source>
        <translation>EXR picture coloured with the map</translation>
    </message>
    <message>
        <source>Stato dell&apos;immagine</source>
        <translation>Picture status</translation>
    </message>
    <message>
        <source>&amp;Salva immagine...</source>
        <translation>&amp;Save image...</translation>
    </message>
    <message>
        <source>Salva l&apos;immagine a grandezza piena in PNG</source>
        <translation>Save the full-size picture as PNG</translation>
    </message>
    <message>
        <source>Immagine EXR - %1</source>
        <translation>EXR picture - %1</translation>
    </message>
    <message>
        <source>%1 × %2 pixel, fino a %3 iterazioni</source>
        <translation>%1 × %2 pixels, up to %3 iterations</translation>
    </message>
    <message>
        <source>Immagini PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Non è possibile salvare l&apos;immagine %1</source>
        <translation>Could not save the image %1</translation>
    </message>
</context>
<context>
    <name>sfumatrix::FavouritesTexts</name>
    <message>
        <source>Nella raccolta di mappe non c&apos;è un preferito numero %1.</source>
        <translation>The map collection has no favourite number %1.</translation>
    </message>
    <message>
        <source>Non è possibile leggere il preferito %1, &quot;%2&quot; in %3: %4</source>
        <translation>Could not read favourite %1, &quot;%2&quot; in %3: %4</translation>
    </message>
    <message>
        <source>Il file %1 non contiene più la mappa &quot;%2&quot;, preferito %3.</source>
        <translation>The file %1 no longer holds the map &quot;%2&quot;, favourite %3.</translation>
    </message>
</context>
<context>
    <name>sfumatrix::FileSystemTexts</name>
    <message>
        <source>Il file è troppo grande.</source>
        <translation>The file is too large.</translation>
    </message>
</context>
<context>
    <name>sfumatrix::Form1</name>
    <message>
        <source>Mappa ca&amp;suale...</source>
        <translation>&amp;Random Map...</translation>
    </message>
    <message>
        <source>Mappa da un&apos;i&amp;mmagine...</source>
        <translation>Map from an I&amp;mage...</translation>
    </message>
    <message>
        <source>Regola i &amp;colori...</source>
        <translation>Adjust &amp;Colours...</translation>
    </message>
    <message>
        <source>mappa casuale</source>
        <translation>Random Map</translation>
    </message>
    <message>
        <source>mappa da un&apos;immagine</source>
        <translation>Map from an Image</translation>
    </message>
    <message>
        <source>regolare i colori</source>
        <translation>adjust the colours</translation>
    </message>
    <message>
        <source>regolazione dei colori</source>
        <translation>Adjusting the Colours</translation>
    </message>
    <message>
        <source>Tutti i formati (%1)</source>
        <translation>All formats (%1)</translation>
    </message>
    <message>
        <source>Il formato non si ricava dal nome del file: l&apos;estensione deve essere %1.</source>
        <translation>The format cannot be told from the file name: the extension must be %1.</translation>
    </message>
    <message>
        <source>Il file %1 non può tenere la mappa così com&apos;è.
%2
Esportarla lo stesso?</source>
        <translation>The file %1 cannot hold the map as it is.
%2
Export it anyway?</translation>
    </message>
    <message>
        <source>&amp;Importa...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>Es&amp;porta...</source>
        <translation>Ex&amp;port...</translation>
    </message>
    <message>
        <source>Non è possibile importare il file %1.
%2</source>
        <translation>Could not import the file %1.
%2</translation>
    </message>
    <message>
        <source>importazione di %1</source>
        <translation>Importing %1</translation>
    </message>
    <message>
        <source>File %1 importato.
%2</source>
        <translation>File %1 imported.
%2</translation>
    </message>
    <message>
        <source>Non è possibile esportare la mappa se non vengono selezionati almeno 2 colori e generato il file *.map, o caricato un file *.map.</source>
        <translation>The map cannot be exported until at least 2 colours have been chosen and the *.map file generated, or a *.map file loaded.</translation>
    </message>
    <message>
        <source>Non è possibile esportare il file %1.
%2</source>
        <translation>Could not export the file %1.
%2</translation>
    </message>
    <message>
        <source>File %1 esportato con successo.</source>
        <translation>File %1 exported successfully.</translation>
    </message>
    <message>
        <source>Non è possibile salvare il file %1.
%2</source>
        <translation>Could not save the file %1.
%2</translation>
    </message>
    <message>
        <source>Non è possibile caricare il file %1.
%2</source>
        <translation>Could not load the file %1.
%2</translation>
    </message>
    <message>
        <source>Non è possibile salvare il file *.map se non vengono selezionati almeno 2 colori e generato il file *.map.</source>
        <translation>The *.map file cannot be saved until at least 2 colours have been chosen and the *.map file generated.</translation>
    </message>
    <message>
        <source>File %1 salvato con successo.</source>
        <translation>File %1 saved successfully.</translation>
    </message>
    <message>
        <source>caricamento della mappa</source>
        <translation>Loading the Map</translation>
    </message>
    <message>
        <source>Non è possibile scrivere %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>L&apos;algoritmo di caricamento non è riuscito a sintetizzare un gruppo di colori dal file %1 che si è appena caricato.</source>
        <translation>The loading algorithm could not work out a set of colours from the file %1 just loaded.</translation>
    </message>
    <message>
        <source>Non è possibile generare il file *.map se non vengono selezionati almeno 2 colori.</source>
        <translation>The *.map file cannot be generated until at least 2 colours have been chosen.</translation>
    </message>
    <message>
        <source>generazione della mappa</source>
        <translation>Generating the Map</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Ripeti</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Inverti l&apos;ordine dei colori</source>
        <translation>Re&amp;verse Colour Order</translation>
    </message>
    <message>
        <source>R&amp;uota la mappa...</source>
        <translation>R&amp;otate Map...</translation>
    </message>
    <message>
        <source>&amp;Annulla </source>
        <translation>&amp;Undo </translation>
    </message>
    <message>
        <source>&amp;Ripeti </source>
        <translation>&amp;Redo </translation>
    </message>
    <message>
        <source>inversione dell&apos;ordine dei colori</source>
        <translation>Reversing the Colour Order</translation>
    </message>
    <message>
        <source>ruotare la mappa</source>
        <translation>rotate the map</translation>
    </message>
    <message>
        <source>Ruota la mappa</source>
        <translation>Rotate Map</translation>
    </message>
    <message>
        <source>Di quante voci spostare in avanti i colori della mappa (da 1 a 255)?
I colori che escono dal fondo rientrano dall&apos;inizio.</source>
        <translation>By how many entries should the map&apos;s colours move forward (1 to 255)?
Colours that go past the end come back at the start.</translation>
    </message>
    <message>
        <source>rotazione della mappa</source>
        <translation>Rotating the Map</translation>
    </message>
    <message>
        <source>Non è possibile inserire più di 256 colori.</source>
        <translation>No more than 256 colours can be inserted.</translation>
    </message>
    <message>
        <source>Non c&apos;è posto per un nuovo colore chiave tra le voci %1 e %2 della mappa.
Spostare uno dei colori vicini oppure scegliere &quot;Posizioni uniformi&quot; nel menu Strumenti.</source>
        <translation>There is no room for a new key colour between entries %1 and %2 of the map.
Move one of the neighbouring colours, or choose &quot;Even Positions&quot; in the Tools menu.</translation>
    </message>
    <message>
        <source>aggiunta di un colore</source>
        <translation>Adding a Colour</translation>
    </message>
    <message>
        <source>eliminazione dell&apos;ultimo colore</source>
        <translation>Deleting the Last Colour</translation>
    </message>
    <message>
        <source>Si desidera veramente eliminare l&apos;ultimo colore introdotto?</source>
        <translation>Do you really want to delete the last colour entered?</translation>
    </message>
    <message>
        <source>E&apos; possibile selezionare solo le celle comprese tra la prima e la successiva all&apos;ultima.</source>
        <translation>Only the cells from the first to the one after the last can be selected.</translation>
    </message>
    <message>
        <source>modifica della cella %1</source>
        <translation>Changing Cell %1</translation>
    </message>
    <message>
        <source>inserimento nella cella %1</source>
        <translation>Inserting into Cell %1</translation>
    </message>
    <message>
        <source>eliminazione della cella %1</source>
        <translation>Deleting Cell %1</translation>
    </message>
    <message>
        <source>Si desidera veramente eliminare la cella selezionata?</source>
        <translation>Do you really want to delete the selected cell?</translation>
    </message>
    <message>
        <source>Sintesi &amp;esatta dei colori chiave...</source>
        <translation>&amp;Exact Key Colour Synthesis...</translation>
    </message>
    <message>
        <source>Posizioni &amp;uniformi</source>
        <translation>E&amp;ven Positions</translation>
    </message>
    <message>
        <source>Posizioni dei colori c&amp;hiave...</source>
        <translation>&amp;Key Colour Positions...</translation>
    </message>
    <message>
        <source>Sintesi esatta al &amp;caricamento</source>
        <translation>Exact Synthesis on Loa&amp;d</translation>
    </message>
    <message>
        <source>Non è possibile %1 se non vengono selezionati almeno 2 colori o caricato un file *.map.</source>
        <translation>You cannot %1 until at least 2 colours have been chosen or a *.map file has been loaded.</translation>
    </message>
    <message>
        <source>eseguire la sintesi esatta dei colori chiave</source>
        <translation>run the exact key colour synthesis</translation>
    </message>
    <message>
        <source>Sintesi esatta dei colori chiave</source>
        <translation>Exact Key Colour Synthesis</translation>
    </message>
    <message>
        <source>Scarto massimo ammesso per canale (0 = mappa identica):</source>
        <translation>Largest difference allowed per channel (0 = identical map):</translation>
    </message>
    <message>
        <source>sintesi esatta dei colori chiave</source>
        <translation>Exact Key Colour Synthesis</translation>
    </message>
    <message>
        <source>identica voce per voce</source>
        <translation>identical entry by entry</translation>
    </message>
    <message>
        <source>con uno scarto massimo di %1 per canale</source>
        <translation>within %1 per channel</translation>
    </message>
    <message>
        <source>La mappa è riprodotta da %1 colori chiave posizionati, %2.</source>
        <translation>The map is reproduced by %1 positioned key colours, %2.</translation>
    </message>
    <message>
        <source>Si desidera veramente distribuire i colori chiave a distanze uniformi? La mappa verrà rigenerata.</source>
        <translation>Do you really want to space the key colours evenly? The map will be generated again.</translation>
    </message>
    <message>
        <source>posizioni uniformi</source>
        <translation>Even Positions</translation>
    </message>
    <message>
        <source>spostamento dei colori chiave</source>
        <translation>Moving the Key Colours</translation>
    </message>
    <message>
        <source>spostamento del colore %1</source>
        <translation>Moving Colour %1</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>C&amp;olorazione</source>
        <translation>Colo&amp;uring</translation>
    </message>
    <message>
        <source>&amp;Automatica</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>La lingua scelta sarà usata dal prossimo avvio di Sfumatrix.</source>
        <translation>The language you chose will apply the next time Sfumatrix starts.</translation>
    </message>
    <message>
        <source>Funzioni</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>&amp;Resetta</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Inizializza il programma e lo predispone al caricamento di un nuovo file *.map</source>
        <translation>Clears the program and makes it ready to load a new *.map file</translation>
    </message>
    <message>
        <source>&amp;Carica file *.map</source>
        <translation>&amp;Load *.map File</translation>
    </message>
    <message>
        <source>Apre la finestra per il caricamento di un file *.map</source>
        <translation>Opens the window for loading a *.map file</translation>
    </message>
    <message>
        <source>&amp;Genera il file *.map</source>
        <translation>&amp;Generate *.map File</translation>
    </message>
    <message>
        <source>Genera il file *.map in base all&apos;elenco di colori selezionati</source>
        <translation>Generates the *.map file from the list of chosen colours</translation>
    </message>
    <message>
        <source>&amp;Salva il file *.map</source>
        <translation>&amp;Save *.map File</translation>
    </message>
    <message>
        <source>Apre la finestra per il salvataggio del file *.map in uso</source>
        <translation>Opens the window for saving the current *.map file</translation>
    </message>
    <message>
        <source>&amp;Aggiorna la barra colori ad ogni selezione colore</source>
        <translation>Auto-&amp;update the colour bar on every colour choice</translation>
    </message>
    <message>
        <source>Aggiorna automaticamente la BARRA COLORI ad ogni modifica apportata all&apos;elenco di colori selezionati</source>
        <translation>Updates the COLOUR BAR automatically on every change to the list of chosen colours</translation>
    </message>
    <message>
        <source>Funzioni relative alle celle</source>
        <translation>Cell functions</translation>
    </message>
    <message>
        <source>&amp;Modifica la cella selezionata</source>
        <translation>&amp;Change the selected cell</translation>
    </message>
    <message>
        <source>I&amp;nserisci una nuova cella shiftando le altre</source>
        <translation>I&amp;nsert a new cell, shifting the others</translation>
    </message>
    <message>
        <source>&amp;Elimina la cella selezionata</source>
        <translation>&amp;Delete the selected cell</translation>
    </message>
    <message>
        <source>Elenco completo dei colori selezionati</source>
        <translation>Full list of chosen colours</translation>
    </message>
    <message>
        <source>Elenco dei colori selezionati e visualizzazione del relativo file *.map generato</source>
        <translation>The chosen colours and the *.map file generated from them</translation>
    </message>
    <message>
        <source>Barra Colori</source>
        <translation>Colour Bar</translation>
    </message>
    <message>
        <source>&amp;Aggiorna</source>
        <translation>U&amp;pdate</translation>
    </message>
    <message>
        <source>Aggiorna la BARRA COLORI</source>
        <translation>Updates the COLOUR BAR</translation>
    </message>
    <message>
        <source>Visualizza la sfumatura di colori relativa al file *.map</source>
        <translation>Shows the colour gradient of the *.map file</translation>
    </message>
    <message>
        <source>Vuota</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Elenco dei primi colori selezionati</source>
        <translation>First chosen colours</translation>
    </message>
    <message>
        <source>Cella %1</source>
        <translation>Cell %1</translation>
    </message>
    <message>
        <source>Visualizza il numero di colori selezionati</source>
        <translation>Shows how many colours have been chosen</translation>
    </message>
    <message>
        <source>&amp;Inserisci nuovo colore in testa</source>
        <translation>&amp;Insert New Colour at the Top</translation>
    </message>
    <message>
        <source>&amp;Elimina ultimo colore</source>
        <translation>Delete Last C&amp;olour</translation>
    </message>
    <message>
        <source>&amp;Funzioni</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Stampa file carica mappa</source>
        <translation>&amp;Print Map Loading Trace</translation>
    </message>
    <message>
        <source>&amp;Uscita dal programma</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Informazioni</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Informazioni sul programma</source>
        <translation>&amp;About Sfumatrix</translation>
    </message>
    <message>
        <source>&amp;Versione</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>S&amp;trumenti</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Raccolta di mappe...</source>
        <translation>Map &amp;Collection...</translation>
    </message>
    <message>
        <source>uso di una mappa della raccolta</source>
        <translation>Using a Collection Map</translation>
    </message>
    <message>
        <source>La mappa attuale sarà sostituita da &quot;%1&quot;. Continuare?</source>
        <translation>The current map will be replaced by &quot;%1&quot;. Continue?</translation>
    </message>
    <message>
        <source>mappa dai preferiti</source>
        <translation>Favourite Map</translation>
    </message>
    <message>
        <source>Il file %1 non viene caricato: è già stato caricato un file o generata una mappa.
Per caricare un altro file usare prima &quot;Resetta&quot;.</source>
        <translation>The file %1 is not loaded: a file has already been loaded or a map generated.
To load another file, use &quot;Reset&quot; first.</translation>
    </message>
    <message>
        <source>&amp;Anteprima frattale</source>
        <translation>&amp;Fractal Preview</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Si desidera veramente resettare i dati?</source>
        <translation>Do you really want to reset the data?</translation>
    </message>
    <message>
        <source>Si desidera veramente uscire dal programmma?</source>
        <translation>Do you really want to exit the program?</translation>
    </message>
    <message>
        <source>Si desidera stampare FILE.TXT di debug mappe?</source>
        <translation>Do you want to print FILE.TXT, the map loading trace?</translation>
    </message>
    <message>
        <source>Stampa FILE.TXT</source>
        <translation>Print FILE.TXT</translation>
    </message>
    <message>
        <source>Non è possibile stampare FILE.TXT</source>
        <translation>Could not print FILE.TXT</translation>
    </message>
    <message>
        <source>Versione del programma</source>
        <translation>Program Version</translation>
    </message>
    <message>
        <source>Mostra una prova della mappa</source>
        <translation>Shows a trial of the map</translation>
    </message>
    <message>
        <source>Numero di colori inseriti: %1</source>
        <translation>Colours entered: %1</translation>
    </message>
    <message>
        <source>Mostra la mappa di 256 colori</source>
        <translation>Shows the 256-colour map</translation>
    </message>
    <message>
        <source>Sfumatrix - Versione 1.2</source>
        <translation>Sfumatrix - Version 1.2</translation>
    </message>
    <message>
        <source>A&amp;nalisi della mappa...</source>
        <translation>Map &amp;Analysis...</translation>
    </message>
    <message>
        <source>Per modificare un colore chiave dall&apos;anteprima servono almeno 2 colori chiave.</source>
        <translation>Changing a key colour from the preview needs at least 2 key colours.</translation>
    </message>
    <message>
        <source>modifica del colore chiave %1</source>
        <translation>Changing Key Colour %1</translation>
    </message>
    <message>
        <source>&amp;Pannello di colorazione...</source>
        <translation>Colouring &amp;Panel...</translation>
    </message>
    <message>
        <source>Uni&amp;forma...</source>
        <translation>&amp;Equalise...</translation>
    </message>
    <message>
        <source>uniformare la mappa</source>
        <translation>even out the map</translation>
    </message>
    <message>
        <source>uniformazione della mappa</source>
        <translation>Equalising the Map</translation>
    </message>
    <message>
        <source>Apri immagine &amp;EXR...</source>
        <translation>Open &amp;EXR picture...</translation>
    </message>
    <message>
        <source>Apri colori da un file .&amp;kfr...</source>
        <translation>Open colours from a .&amp;kfr file...</translation>
    </message>
    <message>
        <source>Salva l&apos;anteprima in E&amp;XR...</source>
        <translation>Save the preview as E&amp;XR...</translation>
    </message>
    <message>
        <source>Sal&amp;va la posizione in .kfr...</source>
        <translation>Sa&amp;ve the location as .kfr...</translation>
    </message>
    <message>
        <source>Immagini EXR di Kalles Fraktaler (*.exr)</source>
        <translation>Kalles Fraktaler EXR pictures (*.exr)</translation>
    </message>
    <message>
        <source>Il file %1 porta le impostazioni di colore con cui è stato disegnato. Colorarlo con quelle?</source>
        <translation>The file %1 carries the colour settings it was drawn with. Colour it with them?</translation>
    </message>
    <message>
        <source>Immagine EXR</source>
        <translation>EXR picture</translation>
    </message>
    <message>
        <source>Impostazioni di Kalles Fraktaler (*.kfr *.kfp)</source>
        <translation>Kalles Fraktaler settings (*.kfr *.kfp)</translation>
    </message>
    <message>
        <source>Non è possibile usare i colori del file %1</source>
        <translation>Could not use the colours of the file %1</translation>
    </message>
    <message>
        <source>La mappa attuale sarà sostituita dai colori di &quot;%1&quot;. Continuare?</source>
        <translation>The current map will be replaced by the colours of &quot;%1&quot;. Continue?</translation>
    </message>
    <message>
        <source>colori da .kfr</source>
        <translation>colours from .kfr</translation>
    </message>
    <message>
        <source>Immagini EXR (*.exr)</source>
        <translation>EXR pictures (*.exr)</translation>
    </message>
    <message>
        <source>%1
Salvare la posizione con la colorazione di Kalles Fraktaler?</source>
        <translation>%1
Save the location with Kalles Fraktaler&apos;s colouring?</translation>
    </message>
    <message>
        <source>Posizioni di Kalles Fraktaler (*.kfr)</source>
        <translation>Kalles Fraktaler locations (*.kfr)</translation>
    </message>
    <message>
        <source>Non è possibile salvare la posizione %1</source>
        <translation>Could not save the location %1</translation>
    </message>
    <message>
        <source>L&apos;anteprima mostra la rampa sinusoidale di prova, che non è una posizione del frattale: scegliere Mandelbrot o Julia per salvarla.</source>
        <translation>The preview shows the sine ramp test picture, which is no location of the fractal: choose Mandelbrot or Julia to save it.</translation>
    </message>
    <message>
        <source>E&amp;ditor a striscia...</source>
        <translation>&amp;Strip Editor...</translation>
    </message>
    <message>
        <source>aggiunta di un colore alla voce %1</source>
        <translation>Adding a Colour at Entry %1</translation>
    </message>
    <message>
        <source>eliminazione del colore %1</source>
        <translation>Deleting Colour %1</translation>
    </message>
    <message>
        <source>eliminazione dei colori chiave</source>
        <translation>Deleting Key Colours</translation>
    </message>
    <message>
        <source>modifica del colore %1</source>
        <translation>Changing Colour %1</translation>
    </message>
    <message>
        <source>La mappa ha bisogno di almeno due colori chiave.</source>
        <translation>The map needs at least two key colours.</translation>
    </message>
    <message>
        <source>Non c&apos;è posto per un nuovo colore chiave tra le voci %1 e %2 della mappa.</source>
        <translation>There is no room for a new key colour between map entries %1 and %2.</translation>
    </message>
</context>
<context>
    <name>sfumatrix::Form2</name>
    <message>
        <source>Informazioni sul programma</source>
        <translation>About Sfumatrix</translation>
    </message>
    <message>
        <source>Non è possibile leggere help.txt</source>
        <translation>Could not read help.txt</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>sfumatrix::FractalPreview</name>
    <message>
        <source>Anteprima frattale</source>
        <translation>Fractal Preview</translation>
    </message>
    <message>
        <source>Immagine del frattale</source>
        <translation>Fractal image</translation>
    </message>
    <message>
        <source>Rotella: ingrandisce o riduce. Trascinare: sposta. Doppio clic: centra. Ctrl+clic sull&apos;insieme di Mandelbrot: sceglie la costante di Julia. Tasti + e -: ingrandisce e riduce; frecce: sposta.</source>
        <translation>Wheel: zoom in or out. Drag: move. Double-click: centre. Ctrl+click on the Mandelbrot set: choose the Julia constant. + and - keys: zoom in and out; arrows: move.</translation>
    </message>
    <message>
        <source>Frattale</source>
        <translation>Fractal</translation>
    </message>
    <message>
        <source>&amp;Frattale:</source>
        <translation>&amp;Fractal:</translation>
    </message>
    <message>
        <source>Costante, parte &amp;reale:</source>
        <translation>Constant, &amp;real part:</translation>
    </message>
    <message>
        <source>Costante di Julia, parte reale</source>
        <translation>Julia constant, real part</translation>
    </message>
    <message>
        <source>Parte &amp;immaginaria:</source>
        <translation>&amp;Imaginary part:</translation>
    </message>
    <message>
        <source>Costante di Julia, parte immaginaria</source>
        <translation>Julia constant, imaginary part</translation>
    </message>
    <message>
        <source>I&amp;terazioni:</source>
        <translation>I&amp;terations:</translation>
    </message>
    <message>
        <source>Iterazioni</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>&amp;Vista iniziale</source>
        <translation>Initial &amp;View</translation>
    </message>
    <message>
        <source>Vista iniziale</source>
        <translation>Initial view</translation>
    </message>
    <message>
        <source>Torna alla vista di partenza del frattale</source>
        <translation>Goes back to the fractal&apos;s starting view</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Colori &amp;sfumati</source>
        <translation>&amp;Smooth colours</translation>
    </message>
    <message>
        <source>Colori sfumati</source>
        <translation>Smooth colours</translation>
    </message>
    <message>
        <source>Sfuma tra colori vicini della mappa invece di passare a salti</source>
        <translation>Blends neighbouring colours of the map instead of stepping from one to the next</translation>
    </message>
    <message>
        <source>Ruota la mappa solo nell&apos;anteprima, come il ciclo dei colori</source>
        <translation>Rotates the map in the preview only, like colour cycling</translation>
    </message>
    <message>
        <source>R&amp;otazione colori:</source>
        <translation>C&amp;olour rotation:</translation>
    </message>
    <message>
        <source>Rotazione colori</source>
        <translation>Colour rotation</translation>
    </message>
    <message>
        <source>Immagine PNG</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>&amp;Larghezza:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>Larghezza dell&apos;immagine</source>
        <translation>Image width</translation>
    </message>
    <message>
        <source>&amp;Altezza:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>Altezza dell&apos;immagine</source>
        <translation>Image height</translation>
    </message>
    <message>
        <source>Salva imma&amp;gine...</source>
        <translation>Save Ima&amp;ge...</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Salva la vista attuale come immagine PNG della dimensione scelta</source>
        <translation>Saves the current view as a PNG image of the chosen size</translation>
    </message>
    <message>
        <source>Centro %1 %2 %3i
Larghezza %4</source>
        <translation>Centre %1 %2 %3i
Width %4</translation>
    </message>
    <message>
        <source>
Calcolo in corso...</source>
        <translation>
Computing...</translation>
    </message>
    <message>
        <source>Immagini PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Calcolo dell&apos;immagine di %1 × %2 pixel in corso...</source>
        <translation>Computing the image of %1 × %2 pixels...</translation>
    </message>
    <message>
        <source>Non è possibile salvare l&apos;immagine %1</source>
        <translation>Could not save the image %1</translation>
    </message>
    <message>
        <source>Ciclo dei colori</source>
        <translation>Colour cycling</translation>
    </message>
    <message>
        <source>&amp;Ciclo dei colori</source>
        <translation>Colour &amp;cycling</translation>
    </message>
    <message>
        <source>Fa ruotare la mappa nell&apos;anteprima; la barra spaziatrice lo avvia e lo ferma</source>
        <translation>Turns the map round in the preview; the space bar starts and stops it</translation>
    </message>
    <message>
        <source> voci al secondo</source>
        <translation> entries per second</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Forwards</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Backwards</translation>
    </message>
    <message>
        <source>Avanti: ogni colore scende verso le iterazioni più basse</source>
        <translation>Forwards: each colour moves towards lower iterations</translation>
    </message>
    <message>
        <source>Salva anima&amp;zione GIF...</source>
        <translation>Save GIF &amp;Animation...</translation>
    </message>
    <message>
        <source>Salva animazione GIF</source>
        <translation>Save GIF Animation</translation>
    </message>
    <message>
        <source>Salva un ciclo completo dei colori come GIF animato che si ripete</source>
        <translation>Saves one full colour cycle as a looping animated GIF</translation>
    </message>
    <message>
        <source>V&amp;elocità:</source>
        <translation>S&amp;peed:</translation>
    </message>
    <message>
        <source>Velocità del ciclo</source>
        <translation>Cycling speed</translation>
    </message>
    <message>
        <source>&amp;Direzione:</source>
        <translation>&amp;Direction:</translation>
    </message>
    <message>
        <source>Direzione del ciclo</source>
        <translation>Cycling direction</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Scala di grigi</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopia</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopia</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopia</translation>
    </message>
    <message>
        <source>Mostra la mappa come la vede chi ha un difetto della visione dei colori</source>
        <translation>Shows the map as someone with a colour vision deficiency sees it</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>100 %: il difetto pieno; valori minori, un difetto più lieve</source>
        <translation>100 %: the full deficiency; lower values, a milder one</translation>
    </message>
    <message>
        <source>Vista si&amp;mulata:</source>
        <translation>Si&amp;mulated view:</translation>
    </message>
    <message>
        <source>Vista simulata</source>
        <translation>Simulated view</translation>
    </message>
    <message>
        <source>I&amp;ntensità:</source>
        <translation>Sev&amp;erity:</translation>
    </message>
    <message>
        <source>Intensità del difetto</source>
        <translation>Severity of the deficiency</translation>
    </message>
    <message>
        <source>Voce %1 · interno</source>
        <translation>Entry %1 · inside</translation>
    </message>
    <message>
        <source>Voce %1 · iterazione %2</source>
        <translation>Entry %1 · iteration %2</translation>
    </message>
    <message>
        <source>Animazioni GIF (*.gif)</source>
        <translation>GIF animations (*.gif)</translation>
    </message>
    <message>
        <source>Composizione dell&apos;animazione GIF in corso...</source>
        <translation>Composing the GIF animation...</translation>
    </message>
    <message>
        <source>Non è possibile salvare l&apos;animazione %1</source>
        <translation>Could not save the animation %1</translation>
    </message>
    <message>
        <source>Voce %1</source>
        <translation>Entry %1</translation>
    </message>
    <message>
        <source>&amp;Scegli la voce %1</source>
        <translation>&amp;Select Entry %1</translation>
    </message>
    <message>
        <source>&amp;Modifica il colore chiave più vicino...</source>
        <translation>&amp;Change the Nearest Key Colour...</translation>
    </message>
    <message>
        <source>L&apos;animazione GIF mostra solo le 256 voci della mappa, e la colorazione scelta dipinge anche altri colori (la tabella di Kalles Fraktaler o un colore proprio per l&apos;interno). Per salvarla, scegliere la tabella della mappa e l&apos;interno dipinto dalla mappa nel pannello di colorazione.</source>
        <translation>A GIF animation shows only the map&apos;s 256 entries, and the chosen colouring paints other colours too (the Kalles Fraktaler table or an own colour for the inside). To save one, choose the map&apos;s table and the inside painted by the map in the colouring panel.</translation>
    </message>
    <message>
        <source>Rampa sinusoidale di prova</source>
        <translation>Sine ramp test picture</translation>
    </message>
</context>
<context>
    <name>sfumatrix::GradientChooserDialog</name>
    <message>
        <source>Scegli il gradiente</source>
        <translation>Choose a Gradient</translation>
    </message>
    <message>
        <source>Il file %1 contiene %2 gradienti: quale si importa?</source>
        <translation>The file %1 holds %2 gradients: which one should be imported?</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Mostra solo i gradienti il cui nome contiene il testo</source>
        <translation>Shows only the gradients whose name contains the text</translation>
    </message>
    <message>
        <source>&amp;Cerca:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Gradienti</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>&amp;Gradienti:</source>
        <translation>&amp;Gradients:</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>sfumatrix::ImageCanvas</name>
    <message>
        <source>Immagine</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Nessuna immagine aperta</source>
        <translation>No image open</translation>
    </message>
    <message>
        <source>Immagine di %1 × %2 pixel: un clic aggiunge un punto del percorso, un doppio clic o Invio lo chiude, Backspace toglie l&apos;ultimo punto, Esc lo cancella</source>
        <translation>Image of %1 × %2 pixels: a click adds a point to the path, a double-click or Enter closes it, Backspace removes the last point, Esc clears it</translation>
    </message>
</context>
<context>
    <name>sfumatrix::ImageLoading</name>
    <message>
        <source>Non è possibile aprire l&apos;immagine %1.
%2</source>
        <translation>Could not open the image %1.
%2</translation>
    </message>
    <message>
        <source>Il file non è un&apos;immagine PNG o JPEG.</source>
        <translation>The file is not a PNG or JPEG image.</translation>
    </message>
    <message>
        <source>L&apos;immagine ha %1 × %2 pixel: più di 100 milioni non sono ammessi.</source>
        <translation>The image has %1 × %2 pixels: more than 100 million are not allowed.</translation>
    </message>
    <message>
        <source>L&apos;immagine è danneggiata o incompleta.</source>
        <translation>The image is damaged or incomplete.</translation>
    </message>
</context>
<context>
    <name>sfumatrix::ImagePaletteDialog</name>
    <message>
        <source>Mappa da un&apos;immagine</source>
        <translation>Map from an Image</translation>
    </message>
    <message>
        <source>Apri &amp;immagine...</source>
        <translation>Open &amp;Image...</translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Lungo un &amp;percorso</source>
        <translation>Along a &amp;path</translation>
    </message>
    <message>
        <source>Lungo un percorso</source>
        <translation>Along a path</translation>
    </message>
    <message>
        <source>I colori dell&apos;immagine lungo una spezzata tracciata con clic</source>
        <translation>The image&apos;s colours along a line drawn with clicks</translation>
    </message>
    <message>
        <source>Colori &amp;dominanti</source>
        <translation>&amp;Dominant colours</translation>
    </message>
    <message>
        <source>Colori dominanti</source>
        <translation>Dominant colours</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Ogni voce è la media di un quadrato di lato 2 × raggio + 1</source>
        <translation>Each entry is the mean of a square with sides of 2 × radius + 1</translation>
    </message>
    <message>
        <source>&amp;Raggio:</source>
        <translation>&amp;Radius:</translation>
    </message>
    <message>
        <source>Un clic sull&apos;immagine aggiunge un punto; doppio clic o Invio chiude il percorso, Backspace toglie l&apos;ultimo punto, Esc lo cancella.</source>
        <translation>A click on the image adds a point; a double-click or Enter closes the path, Backspace removes the last point, Esc clears it.</translation>
    </message>
    <message>
        <source>Numero di colori</source>
        <translation>Number of colours</translation>
    </message>
    <message>
        <source>Seme</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Proporzionali alle &amp;quote</source>
        <translation>Proportional to their &amp;shares</translation>
    </message>
    <message>
        <source>Proporzionali alle quote</source>
        <translation>Proportional to their shares</translation>
    </message>
    <message>
        <source>Quote dei colori</source>
        <translation>Colour shares</translation>
    </message>
    <message>
        <source>Numero di &amp;colori:</source>
        <translation>Number of &amp;colours:</translation>
    </message>
    <message>
        <source>S&amp;eme:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>Q&amp;uote dei colori:</source>
        <translation>Colour s&amp;hares:</translation>
    </message>
    <message>
        <source>Mappa ottenuta</source>
        <translation>Resulting map</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>Ca&amp;ncel</translation>
    </message>
</context>
<context>
    <name>sfumatrix::KeyHandles</name>
    <message>
        <source>Colori chiave</source>
        <translation>Key colours</translation>
    </message>
    <message>
        <source>Tab: colore chiave successivo; frecce: sposta di una voce, con Maiusc di otto; Ins: aggiunge un colore a metà del tratto; Invio: cambia il colore; Canc: elimina</source>
        <translation>Tab: next key colour; arrows: move by one entry, with Shift by eight; Ins: adds a colour midway in the segment; Enter: changes the colour; Del: deletes</translation>
    </message>
    <message>
        <source>Chiave %1, voce %2, %3 %4 %5</source>
        <translation>Key %1, entry %2, %3 %4 %5</translation>
    </message>
</context>
<context>
    <name>sfumatrix::KeyMarkers</name>
    <message>
        <source>Posizioni dei colori chiave</source>
        <translation>Key colour positions</translation>
    </message>
    <message>
        <source>Trascinare una freccia per spostare il colore chiave lungo la mappa</source>
        <translation>Drag an arrow to move its key colour along the map</translation>
    </message>
    <message>
        <source>%1 colori chiave</source>
        <translation>%1 key colours</translation>
    </message>
    <message>
        <source>%1 colori chiave vicini, voci da %2 a %3</source>
        <translation>%1 neighbouring key colours, entries %2 to %3</translation>
    </message>
</context>
<context>
    <name>sfumatrix::KeyPositionsDialog</name>
    <message>
        <source>Posizioni dei colori chiave</source>
        <translation>Key Colour Positions</translation>
    </message>
    <message>
        <source>Voce della mappa di ogni colore chiave. Il primo colore resta alla voce 1 e l&apos;ultimo alla voce 256.</source>
        <translation>The map entry of each key colour. The first colour stays at entry 1 and the last at entry 256.</translation>
    </message>
    <message>
        <source>Colore %1:</source>
        <translation>Colour %1:</translation>
    </message>
    <message>
        <source>Voce </source>
        <translation>Entry </translation>
    </message>
    <message>
        <source>Voce del colore %1</source>
        <translation>Entry of colour %1</translation>
    </message>
</context>
<context>
    <name>sfumatrix::LibraryRowPainter</name>
    <message>
        <source> · %1 colori chiave</source>
        <translation> · %1 key colours</translation>
    </message>
</context>
<context>
    <name>sfumatrix::LibraryRows</name>
    <message>
        <source>, preferito %1</source>
        <translation>, favourite %1</translation>
    </message>
    <message>
        <source>, file %1, illeggibile: %2</source>
        <translation>, file %1, unreadable: %2</translation>
    </message>
    <message>
        <source>, file %1, formato %2</source>
        <translation>, file %1, format %2</translation>
    </message>
    <message>
        <source>, %1 colori chiave</source>
        <translation>, %1 key colours</translation>
    </message>
</context>
<context>
    <name>sfumatrix::LibraryWindow</name>
    <message>
        <source>Raccolta di mappe</source>
        <translation>Map Collection</translation>
    </message>
    <message>
        <source>Ca&amp;rtella...</source>
        <translation>&amp;Folder...</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Sceglie la cartella da mostrare, con le sue sottocartelle</source>
        <translation>Chooses the folder to show, with its subfolders</translation>
    </message>
    <message>
        <source>Le cartelle usate di recente</source>
        <translation>The folders used recently</translation>
    </message>
    <message>
        <source>nome o file</source>
        <translation>name or file</translation>
    </message>
    <message>
        <source>Mostra solo le mappe il cui nome o file contiene il testo</source>
        <translation>Shows only the maps whose name or file contains the text</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Luminosità</source>
        <translation>Lightness</translation>
    </message>
    <message>
        <source>Croma</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>Tinta</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Colori chiave</source>
        <translation>Key colours</translation>
    </message>
    <message>
        <source>&amp;Inverti</source>
        <translation>&amp;Reverse</translation>
    </message>
    <message>
        <source>Ordine inverso</source>
        <translation>Reverse order</translation>
    </message>
    <message>
        <source>Solo &amp;preferiti</source>
        <translation>Fa&amp;vourites only</translation>
    </message>
    <message>
        <source>Solo preferiti</source>
        <translation>Favourites only</translation>
    </message>
    <message>
        <source>Frecce: prova la mappa. Invio o doppio clic: usa la mappa. Asterisco: preferito sì o no. Esc: torna alla mappa di prima.</source>
        <translation>Arrows: try the map. Enter or double-click: use the map. Asterisk: favourite or not. Esc: back to the previous map.</translation>
    </message>
    <message>
        <source>Preferi&amp;to</source>
        <translation>Favouri&amp;te</translation>
    </message>
    <message>
        <source>Preferito</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>Aggiunge la mappa ai preferiti o la toglie (tasto *)</source>
        <translation>Adds the map to the favourites or takes it out (* key)</translation>
    </message>
    <message>
        <source>&amp;Usa questa mappa</source>
        <translation>&amp;Use This Map</translation>
    </message>
    <message>
        <source>Usa questa mappa</source>
        <translation>Use this map</translation>
    </message>
    <message>
        <source>La mappa diventa quella della finestra principale (Invio)</source>
        <translation>Makes this the main window&apos;s map (Enter)</translation>
    </message>
    <message>
        <source>C&amp;hiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Chiude la finestra e torna alla mappa di prima</source>
        <translation>Closes the window and goes back to the previous map</translation>
    </message>
    <message>
        <source>Stato della raccolta</source>
        <translation>Collection status</translation>
    </message>
    <message>
        <source>Cartelle rece&amp;nti:</source>
        <translation>Rece&amp;nt folders:</translation>
    </message>
    <message>
        <source>Cartelle recenti</source>
        <translation>Recent folders</translation>
    </message>
    <message>
        <source>&amp;Cerca:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>&amp;Ordina per:</source>
        <translation>S&amp;ort by:</translation>
    </message>
    <message>
        <source>Ordina per</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>&amp;Mappe:</source>
        <translation>&amp;Maps:</translation>
    </message>
    <message>
        <source>Mappe</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>La cartella %1 non esiste.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Lettura di %1: %2 mappe finora...</source>
        <translation>Reading %1: %2 maps so far...</translation>
    </message>
    <message>
        <source>%1 mappe in %2, %3 mostrate.</source>
        <translation>%1 maps in %2, %3 shown.</translation>
    </message>
</context>
<context>
    <name>sfumatrix::MapStrip</name>
    <message>
        <source>Nessuna mappa</source>
        <translation>No map</translation>
    </message>
    <message>
        <source>Mostra la mappa di 256 colori</source>
        <translation>Shows the 256-colour map</translation>
    </message>
</context>
<context>
    <name>sfumatrix::MessageBox</name>
    <message>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>sfumatrix::PlatformTexts</name>
    <message>
        <source>Files mappe (*.MAP)</source>
        <translation>Map files (*.MAP)</translation>
    </message>
    <message>
        <source>Tutti i files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>sfumatrix::ProgressRun</name>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Attendere</source>
        <translation>Please Wait</translation>
    </message>
</context>
<context>
    <name>sfumatrix::QtDialogs</name>
    <message>
        <source>Immagini (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>sfumatrix::QtPlatform</name>
    <message>
        <source>Scegli una cartella</source>
        <translation>Choose a Folder</translation>
    </message>
</context>
<context>
    <name>sfumatrix::RandomPaletteDialog</name>
    <message>
        <source>rosso</source>
        <translation>red</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>blu</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>Mappa casuale</source>
        <translation>Random Map</translation>
    </message>
    <message>
        <source>Metodo</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Armonia in OKLCH</source>
        <translation>Harmony in OKLCH</translation>
    </message>
    <message>
        <source>Coseno</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>Cammino casuale</source>
        <translation>Random walk</translation>
    </message>
    <message>
        <source>Schema</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>Analoga</source>
        <translation>Analogous</translation>
    </message>
    <message>
        <source>Complementare</source>
        <translation>Complementary</translation>
    </message>
    <message>
        <source>Complementare divisa</source>
        <translation>Split complementary</translation>
    </message>
    <message>
        <source>Triadica</source>
        <translation>Triadic</translation>
    </message>
    <message>
        <source>Tetradica</source>
        <translation>Tetradic</translation>
    </message>
    <message>
        <source>Numero di colori chiave</source>
        <translation>Number of key colours</translation>
    </message>
    <message>
        <source>Andamento della luminosità</source>
        <translation>Lightness contour</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>Rising</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Falling</translation>
    </message>
    <message>
        <source>Onda</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>&amp;Metodo:</source>
        <translation>&amp;Method:</translation>
    </message>
    <message>
        <source>&amp;Schema:</source>
        <translation>&amp;Scheme:</translation>
    </message>
    <message>
        <source>Numero di colori c&amp;hiave:</source>
        <translation>Number of &amp;key colours:</translation>
    </message>
    <message>
        <source>Andamento della &amp;luminosità:</source>
        <translation>&amp;Lightness contour:</translation>
    </message>
    <message>
        <source>&amp;Termini del coseno: a + b·cos(2π(c·t + d))</source>
        <translation>Cosine &amp;terms: a + b·cos(2π(c·t + d))</translation>
    </message>
    <message>
        <source>Termine %1 del %2</source>
        <translation>Term %1, %2</translation>
    </message>
    <message>
        <source>&amp;Ciclica (la voce 256 si unisce alla 1)</source>
        <translation>&amp;Cyclic (entry 256 joins entry 1)</translation>
    </message>
    <message>
        <source>Ciclica</source>
        <translation>Cyclic</translation>
    </message>
    <message>
        <source>Seme</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>S&amp;eme:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>Un&apos;&amp;altra</source>
        <translation>&amp;Another</translation>
    </message>
    <message>
        <source>Un&apos;altra</source>
        <translation>Another</translation>
    </message>
    <message>
        <source>Un nuovo seme, e la mappa che ne viene</source>
        <translation>A new seed, and the map it gives</translation>
    </message>
    <message>
        <source>Mappa ottenuta</source>
        <translation>Resulting map</translation>
    </message>
    <message>
        <source>A&amp;nnulla</source>
        <translation>Ca&amp;ncel</translation>
    </message>
</context>
<context>
    <name>sfumatrix::StripWindow</name>
    <message>
        <source>Editor a striscia</source>
        <translation>Strip Editor</translation>
    </message>
    <message>
        <source>Trascinare i colori chiave per spostarli, fuori dalla striscia per eliminarli; doppio clic sulla striscia per aggiungerne uno, su un colore chiave per cambiarlo.</source>
        <translation>Drag the key colours to move them, off the strip to delete them; double-click the strip to add one, a key colour to change it.</translation>
    </message>
    <message>
        <source>Colore chiave corrente</source>
        <translation>Current key colour</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Servono almeno due colori chiave.</source>
        <translation>At least two key colours are needed.</translation>
    </message>
    <message>
        <source> (colori chiave a distanze uniformi: la prima modifica li fissa alle loro voci)</source>
        <translation> (evenly spaced key colours: the first edit fixes them at their entries)</translation>
    </message>
</context>
<context>
    <name>sfumatrix::TextPrinter</name>
    <message>
        <source>La stampante non ha accettato il documento.</source>
        <translation>The printer did not accept the document.</translation>
    </message>
    <message>
        <source>La stampante non ha accettato una nuova pagina.</source>
        <translation>The printer did not accept a new page.</translation>
    </message>
    <message>
        <source>La stampa non è stata completata.</source>
        <translation>Printing was not completed.</translation>
    </message>
    <message>
        <source>Nessuna stampante predefinita è installata.</source>
        <translation>No default printer is installed.</translation>
    </message>
</context>
</TS>
