<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>animation</name>
    <message>
        <source>errore della libreria GIF (%1)</source>
        <translation>GIF library error (%1)</translation>
    </message>
    <message>
        <source>sconosciuto</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>la dimensione dell&apos;immagine non è ammessa in un GIF</source>
        <translation>the picture&apos;s size is not allowed in a GIF</translation>
    </message>
    <message>
        <source>interrotto</source>
        <translation>interrupted</translation>
    </message>
</context>
<context>
    <name>design</name>
    <message>
        <source>La mappa non ha nulla da uniformare: secondo la misura scelta tutte le sue voci sono uguali.</source>
        <translation>The map has nothing to even out: under the chosen measure all its entries are the same.</translation>
    </message>
    <message>
        <source>La riga %1: &apos;%2&apos; non è un numero da 0 in su.</source>
        <translation>Line %1: &apos;%2&apos; is not a number from 0 up.</translation>
    </message>
    <message>
        <source>La riga %1: i numeri sono più di 256, uno per voce della mappa.</source>
        <translation>Line %1: there are more than 256 numbers, one per entry of the map.</translation>
    </message>
    <message>
        <source>Il testo ha %1 numeri invece di 256, uno per voce della mappa.</source>
        <translation>The text has %1 numbers instead of 256, one per entry of the map.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Errore di sistema: %1.</source>
        <translation>System error: %1.</translation>
    </message>
    <message>
        <source>Il file o la cartella non esiste.</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>Permesso negato.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>Il percorso indica una cartella, non un file.</source>
        <translation>The path names a folder, not a file.</translation>
    </message>
    <message>
        <source>Una parte del percorso non è una cartella.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Spazio su disco esaurito.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Quota disco superata.</source>
        <translation>Disk quota exceeded.</translation>
    </message>
    <message>
        <source>Il file supera la dimensione massima consentita.</source>
        <translation>The file exceeds the largest size allowed.</translation>
    </message>
    <message>
        <source>Nessun processo legge dal canale o dal dispositivo.</source>
        <translation>No process reads from the pipe or device.</translation>
    </message>
    <message>
        <source>Il file esistente è di sola lettura.</source>
        <translation>The existing file is read-only.</translation>
    </message>
    <message>
        <source>Il percorso non indica un file normale.</source>
        <translation>The path does not name a regular file.</translation>
    </message>
    <message>
        <source>Il file system è di sola lettura.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Il nome del file è troppo lungo.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Troppi collegamenti simbolici nel percorso.</source>
        <translation>Too many symbolic links in the path.</translation>
    </message>
    <message>
        <source>Errore di lettura o scrittura sul dispositivo.</source>
        <translation>Read or write error on the device.</translation>
    </message>
    <message>
        <source>Troppi file aperti.</source>
        <translation>Too many open files.</translation>
    </message>
    <message>
        <source>La risorsa è occupata.</source>
        <translation>The resource is busy.</translation>
    </message>
    <message>
        <source>Il lettore ha chiuso il canale.</source>
        <translation>The reader closed the pipe.</translation>
    </message>
</context>
<context>
    <name>formats</name>
    <message>
        <source>%1 vale &quot;%2&quot;, che non è un numero decimale.</source>
        <translation>%1 is &quot;%2&quot;, which is not a decimal number.</translation>
    </message>
    <message>
        <source>%1 è lungo %2 caratteri, ma se ne accettano al massimo %3.</source>
        <translation>%1 is %2 characters long, but at most %3 are accepted.</translation>
    </message>
    <message>
        <source>%1 vale %2, ma le coordinate del centro vanno da -%3 a %3.</source>
        <translation>%1 is %2, but the centre&apos;s coordinates go from -%3 to %3.</translation>
    </message>
    <message>
        <source>Zoom vale %1, ma deve essere maggiore di zero.</source>
        <translation>Zoom is %1, but it must be greater than zero.</translation>
    </message>
    <message>
        <source>Zoom vale %1, ma deve essere minore di 1e%2.</source>
        <translation>Zoom is %1, but it must be less than 1e%2.</translation>
    </message>
    <message>
        <source>Zoom vale %1, ma deve essere almeno 1e%2.</source>
        <translation>Zoom is %1, but it must be at least 1e%2.</translation>
    </message>
    <message>
        <source>Iterations vale &quot;%1&quot;, ma deve essere un numero intero da 1 a %2.</source>
        <translation>Iterations is &quot;%1&quot;, but it must be a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>L&apos;immagine di %1x%2 pixel non è ammessa: ogni lato va da 1 a %3 pixel.</source>
        <translation>A picture of %1x%2 pixels is not allowed: each side goes from 1 to %3 pixels.</translation>
    </message>
    <message>
        <source>Il formato %1 non conserva l&apos;interpolazione dei segmenti: il file tiene i colori della mappa, non gli spazi di colore, le fusioni e i punti medi.</source>
        <translation>The %1 format does not keep the segments&apos; interpolation: the file holds the map&apos;s colours, not the colour spaces, blends and midpoints.</translation>
    </message>
    <message>
        <source>Il file .kfr supera i %1 byte ammessi.</source>
        <translation>The .kfr file is over the %1 bytes allowed.</translation>
    </message>
    <message>
        <source>Il file .kfr non dà %1, che serve alla posizione.</source>
        <translation>The .kfr file gives no %1, which the location needs.</translation>
    </message>
    <message>
        <source>%1 vale &quot;%2&quot;, che non è un numero intero.</source>
        <translation>%1 is &quot;%2&quot;, which is not a whole number.</translation>
    </message>
    <message>
        <source>%1 vale &quot;%2&quot;, che non è un numero.</source>
        <translation>%1 is &quot;%2&quot;, which is not a number.</translation>
    </message>
    <message>
        <source>FractalType vale %1, ma qui si disegna solo z² + c (FractalType 0).</source>
        <translation>FractalType is %1, but only z² + c is drawn here (FractalType 0).</translation>
    </message>
    <message>
        <source>Power vale %1, ma qui si disegna solo z² + c (Power 2).</source>
        <translation>Power is %1, but only z² + c is drawn here (Power 2).</translation>
    </message>
    <message>
        <source>UseHybridFormula vale %1: le formule ibride non si disegnano, solo z² + c.</source>
        <translation>UseHybridFormula is %1: hybrid formulas are not drawn, only z² + c.</translation>
    </message>
    <message>
        <source>%1 vale %2, ma una vista ruotata o stirata non si disegna: deve valere 0.</source>
        <translation>%1 is %2, but a rotated or stretched view is not drawn: it must be 0.</translation>
    </message>
    <message>
        <source>Il file è troppo grande: si importano file fino a %1 MB.</source>
        <translation>The file is too large: files of up to %1 MB are imported.</translation>
    </message>
    <message>
        <source>Il formato del file non si riconosce: né il contenuto né l&apos;estensione (%1) indicano un formato noto.</source>
        <translation>The file&apos;s format is not recognised: neither its content nor its extension (%1) points to a known format.</translation>
    </message>
    <message>
        <source>%1 o %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Mandelbulber ripete il primo colore in fondo al gradiente: la voce 256 diventerebbe uguale alla voce 1.</source>
        <translation>Mandelbulber repeats the first colour at the end of the gradient: entry 256 would become the same as entry 1.</translation>
    </message>
    <message>
        <source>Tavolozze di GIMP</source>
        <translation>GIMP palettes</translation>
    </message>
    <message>
        <source>Gradienti di GIMP</source>
        <translation>GIMP gradients</translation>
    </message>
    <message>
        <source>Immagini PNG</source>
        <translation>PNG images</translation>
    </message>
    <message>
        <source>Gradienti di Photoshop e PaintShop Pro</source>
        <translation>Photoshop and PaintShop Pro gradients</translation>
    </message>
    <message>
        <source>Gradienti SVG</source>
        <translation>SVG gradients</translation>
    </message>
    <message>
        <source>Tavolozze di flame</source>
        <translation>Flame palettes</translation>
    </message>
    <message>
        <source>Gradienti di Ultra Fractal</source>
        <translation>Ultra Fractal gradients</translation>
    </message>
    <message>
        <source>Tavolozze di Kalles Fraktaler</source>
        <translation>Kalles Fraktaler palettes</translation>
    </message>
    <message>
        <source>Gradienti di Mandelbulber</source>
        <translation>Mandelbulber gradients</translation>
    </message>
    <message>
        <source>Tavolozze di colori GMT</source>
        <translation>GMT colour tables</translation>
    </message>
    <message>
        <source>File mappe</source>
        <translation>Map files</translation>
    </message>
    <message>
        <source>Non è possibile importare il file %1.
%2</source>
        <translation>The file %1 cannot be imported.
%2</translation>
    </message>
    <message>
        <source>troppo grande</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>La riga %1 contiene il valore %2: i valori ammessi vanno da 0 a 255.</source>
        <translation>Line %1 holds the value %2: the values allowed run from 0 to 255.</translation>
    </message>
    <message>
        <source>La riga %1 non è un colore della tavolozza: servono rosso, verde e blu, tre numeri da 0 a 255, seguiti se si vuole da un nome.</source>
        <translation>Line %1 is not a colour of the palette: it takes red, green and blue, three numbers from 0 to 255, followed by a name if you wish.</translation>
    </message>
    <message>
        <source>La tavolozza non contiene nessun colore: ne servono almeno 2.</source>
        <translation>The palette holds no colour: it needs at least 2.</translation>
    </message>
    <message>
        <source>La tavolozza contiene un solo colore: ne servono almeno 2.</source>
        <translation>The palette holds only one colour: it needs at least 2.</translation>
    </message>
    <message>
        <source>Il file non è una tavolozza di GIMP: la prima riga deve essere &quot;GIMP Palette&quot;.</source>
        <translation>The file is not a GIMP palette: its first line must be &quot;GIMP Palette&quot;.</translation>
    </message>
    <message>
        <source>La riga %1 dà più di 1024 colori: Kalles Fraktaler ne ammette da 2 a 1024.</source>
        <translation>Line %1 gives more than 1024 colours: Kalles Fraktaler allows 2 to 1024.</translation>
    </message>
    <message>
        <source>La riga %1: &quot;%2&quot; non è un numero intero da 0 a 255.</source>
        <translation>Line %1: &quot;%2&quot; is not a whole number from 0 to 255.</translation>
    </message>
    <message>
        <source>La riga %1 dà %2 numeri, che non sono terne di rosso, verde e blu.</source>
        <translation>Line %1 gives %2 numbers, which do not make triples of red, green and blue.</translation>
    </message>
    <message>
        <source>La riga %1 dà meno di 2 colori: Kalles Fraktaler ne ammette da 2 a 1024.</source>
        <translation>Line %1 gives fewer than 2 colours: Kalles Fraktaler allows 2 to 1024.</translation>
    </message>
    <message>
        <source>Il file non contiene la riga &quot;Colors:&quot; con i colori della tavolozza di Kalles Fraktaler.</source>
        <translation>The file has no &quot;Colors:&quot; line with the colours of a Kalles Fraktaler palette.</translation>
    </message>
    <message>
        <source>Il file non è un&apos;immagine PNG.</source>
        <translation>The file is not a PNG image.</translation>
    </message>
    <message>
        <source>L&apos;immagine PNG è danneggiata, incompleta o troppo grande (al massimo 1048576 colonne e 16777216 righe) e non si legge.</source>
        <translation>The PNG image is damaged, incomplete or too large (at most 1048576 columns and 16777216 rows) and cannot be read.</translation>
    </message>
    <message>
        <source>La riga %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>gli elementi sono annidati più di %1 livelli.</source>
        <translation>the elements are nested more than %1 levels deep.</translation>
    </message>
    <message>
        <source>il file contiene più di %1 elementi.</source>
        <translation>the file holds more than %1 elements.</translation>
    </message>
    <message>
        <source>il file contiene più elementi e testo di quanti ne possa tenere un file di questa grandezza (entità che si moltiplicano, o elementi fatti per riempire la memoria).</source>
        <translation>the file holds more elements and text than a file of its size can hold (entities that multiply, or elements made to fill the memory).</translation>
    </message>
    <message>
        <source>il file non contiene nessun elemento XML.</source>
        <translation>the file holds no XML element.</translation>
    </message>
    <message>
        <source>il testo non è XML ben formato (un carattere o un segno non ammesso).</source>
        <translation>the text is not well-formed XML (a character or a sign that is not allowed).</translation>
    </message>
    <message>
        <source>il file finisce a metà di un elemento.</source>
        <translation>the file ends in the middle of an element.</translation>
    </message>
    <message>
        <source>un elemento si chiude con un nome diverso da quello con cui si è aperto.</source>
        <translation>an element closes with a name other than the one it opened with.</translation>
    </message>
    <message>
        <source>un elemento ripete lo stesso attributo.</source>
        <translation>an element repeats the same attribute.</translation>
    </message>
    <message>
        <source>c&apos;è altro contenuto dopo l&apos;elemento principale.</source>
        <translation>there is more content after the root element.</translation>
    </message>
    <message>
        <source>il testo usa un&apos;entità che non è definita.</source>
        <translation>the text uses an entity that is not defined.</translation>
    </message>
    <message>
        <source>un&apos;entità rimanda a se stessa.</source>
        <translation>an entity refers to itself.</translation>
    </message>
    <message>
        <source>le entità del file si espandono oltre misura.</source>
        <translation>the file&apos;s entities expand beyond all measure.</translation>
    </message>
    <message>
        <source>il file usa una codifica dei caratteri che non si può leggere.</source>
        <translation>the file uses a character encoding that cannot be read.</translation>
    </message>
    <message>
        <source>il testo rimanda a un carattere che non esiste.</source>
        <translation>the text refers to a character that does not exist.</translation>
    </message>
    <message>
        <source>il file è troppo grande per essere letto.</source>
        <translation>the file is too large to be read.</translation>
    </message>
    <message>
        <source>una sezione CDATA non si chiude.</source>
        <translation>a CDATA section is not closed.</translation>
    </message>
    <message>
        <source>il testo non è XML ben formato.</source>
        <translation>the text is not well-formed XML.</translation>
    </message>
    <message>
        <source>Non c&apos;è memoria per leggere il file XML.</source>
        <translation>There is not enough memory to read the XML file.</translation>
    </message>
    <message>
        <source>La riga %1: &quot;%2&quot; non è una posizione del gradiente, un numero intero da 0 a 10000.</source>
        <translation>Line %1: &quot;%2&quot; is not a position in the gradient, a whole number from 0 to 10000.</translation>
    </message>
    <message>
        <source>La riga %1 porta il gradiente oltre 65536 colori.</source>
        <translation>Line %1 takes the gradient beyond 65536 colours.</translation>
    </message>
    <message>
        <source>La riga %1: &quot;%2&quot; non è un colore del gradiente, sei cifre esadecimali rrggbb.</source>
        <translation>Line %1: &quot;%2&quot; is not a colour of the gradient, six hexadecimal digits rrggbb.</translation>
    </message>
    <message>
        <source>La riga %1 dà una posizione del gradiente senza il suo colore.</source>
        <translation>Line %1 gives a position in the gradient without its colour.</translation>
    </message>
    <message>
        <source>La riga %1 segue il ; che chiude il gradiente della riga %2.</source>
        <translation>Line %1 follows the ; that closes the gradient of line %2.</translation>
    </message>
    <message>
        <source>La riga %1 continua dopo il ; che chiude il gradiente.</source>
        <translation>Line %1 goes on after the ; that closes the gradient.</translation>
    </message>
    <message>
        <source>La riga %1 dà il gradiente %2 senza nessun colore.</source>
        <translation>Line %1 gives the gradient %2 without any colour.</translation>
    </message>
    <message>
        <source>Il file non contiene nessun colore del gradiente.</source>
        <translation>The file holds no colour of the gradient.</translation>
    </message>
    <message>
        <source>Il file non contiene nessun gradiente: nessun parametro il cui nome finisce in _gradient.</source>
        <translation>The file holds no gradient: no parameter whose name ends in _gradient.</translation>
    </message>
    <message>
        <source>La riga %1 apre un gradiente di troppo: il file contiene più di %2 gradienti.</source>
        <translation>Line %1 opens one gradient too many: the file holds more than %2 gradients.</translation>
    </message>
    <message>
        <source>Il gradiente &quot;%1&quot; alla riga %2 non ha punti di colore: è stato saltato.</source>
        <translation>The gradient &quot;%1&quot; at line %2 has no colour stops: it was skipped.</translation>
    </message>
    <message>
        <source>Il file non contiene nessun gradiente lineare (linearGradient).</source>
        <translation>The file holds no linear gradient (linearGradient).</translation>
    </message>
    <message>
        <source>Nessun gradiente lineare del file ha punti di colore (stop), né propri né ereditati.</source>
        <translation>No linear gradient of the file has colour stops, either its own or inherited.</translation>
    </message>
    <message>
        <source>La riga %1: smooth vale &quot;%2&quot;, ma può valere solo yes o no.</source>
        <translation>Line %1: smooth is &quot;%2&quot;, but it can only be yes or no.</translation>
    </message>
    <message>
        <source>La riga %1 dà un index senza il suo color.</source>
        <translation>Line %1 gives an index without its color.</translation>
    </message>
    <message>
        <source>La riga %1: l&apos;index &quot;%2&quot; non è un numero intero.</source>
        <translation>Line %1: the index &quot;%2&quot; is not a whole number.</translation>
    </message>
    <message>
        <source>La riga %1: il color &quot;%2&quot; non è un numero intero.</source>
        <translation>Line %1: the color &quot;%2&quot; is not a whole number.</translation>
    </message>
    <message>
        <source>La riga %1 dà il color %2, fuori dall&apos;intervallo da 0 a 16777215.</source>
        <translation>Line %1 gives the color %2, outside the range 0 to 16777215.</translation>
    </message>
    <message>
        <source>La riga %1 dà un color senza l&apos;index che lo colloca.</source>
        <translation>Line %1 gives a color without the index that places it.</translation>
    </message>
    <message>
        <source>La riga %1 apre un gradiente che fino alla riga %2 non dà nessun colore.</source>
        <translation>Line %1 opens a gradient that gives no colour up to line %2.</translation>
    </message>
    <message>
        <source>La riga %1 apre delle virgolette che non chiude.</source>
        <translation>Line %1 opens quotation marks that it does not close.</translation>
    </message>
    <message>
        <source>La riga %1 apre la voce &quot;%2&quot;, che non si chiude con }.</source>
        <translation>Line %1 opens the entry &quot;%2&quot;, which is not closed with }.</translation>
    </message>
    <message>
        <source>La riga %1 apre una voce dentro la voce &quot;%2&quot;: manca una }.</source>
        <translation>Line %1 opens an entry inside the entry &quot;%2&quot;: a } is missing.</translation>
    </message>
    <message>
        <source>La riga %1 chiude con } una voce mai aperta.</source>
        <translation>Line %1 closes with } an entry that was never opened.</translation>
    </message>
    <message>
        <source>%1 voce senza gradiente è stata saltata.</source>
        <translation>%1 entry without a gradient was skipped.</translation>
    </message>
    <message>
        <source>%1 voci senza gradiente sono state saltate.</source>
        <translation>%1 entries without a gradient were skipped.</translation>
    </message>
    <message>
        <source>Il file non contiene nessun gradiente di Ultra Fractal: nessuna voce ha una sezione gradient:.</source>
        <translation>The file holds no Ultra Fractal gradient: no entry has a gradient: section.</translation>
    </message>
    <message>
        <source>La riga %1 non è un segmento del gradiente: servono 13 numeri (o 15), cioè le posizioni sinistra, centrale e destra, i due colori R G B A, la funzione di fusione e il modello di colore.</source>
        <translation>Line %1 is not a segment of the gradient: it takes 13 numbers (or 15), that is the left, middle and right positions, the two colours R G B A, the blend function and the colour model.</translation>
    </message>
    <message>
        <source>La riga %1: &quot;%2&quot; non è un numero.</source>
        <translation>Line %1: &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>La riga %1: &quot;%2&quot; non è un numero intero.</source>
        <translation>Line %1: &quot;%2&quot; is not a whole number.</translation>
    </message>
    <message>
        <source>La riga %1 indica una funzione di fusione sconosciuta (%2): quelle ammesse vanno da 0 a 5.</source>
        <translation>Line %1 gives an unknown blend function (%2): those allowed run from 0 to 5.</translation>
    </message>
    <message>
        <source>La riga %1 indica un modello di colore sconosciuto (%2): quelli ammessi vanno da 0 a 2.</source>
        <translation>Line %1 gives an unknown colour model (%2): those allowed run from 0 to 2.</translation>
    </message>
    <message>
        <source>La riga %1 indica un tipo di colore sconosciuto per un estremo (%2): quelli ammessi vanno da 0 a 4.</source>
        <translation>Line %1 gives an unknown colour type for an end point (%2): those allowed run from 0 to 4.</translation>
    </message>
    <message>
        <source>La riga %1 contiene una componente di colore fuori dall&apos;intervallo da 0 a 1.</source>
        <translation>Line %1 holds a colour component outside the range 0 to 1.</translation>
    </message>
    <message>
        <source>La riga %1 contiene posizioni fuori ordine: sinistra, centro e destra devono crescere.</source>
        <translation>Line %1 holds positions out of order: left, middle and right must rise.</translation>
    </message>
    <message>
        <source>La riga %1 deve dare il numero dei segmenti del gradiente, un numero intero da 1 a 1000000.</source>
        <translation>Line %1 must give the number of segments of the gradient, a whole number from 1 to 1000000.</translation>
    </message>
    <message>
        <source>Il file finisce prima dell&apos;ultimo segmento: la riga %1 ne annuncia %2 e ne seguono %3.</source>
        <translation>The file ends before the last segment: line %1 announces %2 and %3 follow.</translation>
    </message>
    <message>
        <source>La riga %1 dà il primo segmento, che deve cominciare da 0.</source>
        <translation>Line %1 gives the first segment, which must start at 0.</translation>
    </message>
    <message>
        <source>La riga %1 dà un segmento che non comincia dove finisce il precedente.</source>
        <translation>Line %1 gives a segment that does not start where the one before it ends.</translation>
    </message>
    <message>
        <source>La riga %1 dà l&apos;ultimo segmento, che deve finire a 1.</source>
        <translation>Line %1 gives the last segment, which must end at 1.</translation>
    </message>
    <message>
        <source>La riga %1 è di troppo: i %2 segmenti annunciati sono già finiti.</source>
        <translation>Line %1 is one too many: the %2 segments announced are already over.</translation>
    </message>
    <message>
        <source>Il file non è un gradiente di GIMP: la prima riga deve essere &quot;GIMP Gradient&quot;.</source>
        <translation>The file is not a GIMP gradient: its first line must be &quot;GIMP Gradient&quot;.</translation>
    </message>
    <message>
        <source>La riga %1: il colore &quot;%2&quot; contiene una componente che non è un numero.</source>
        <translation>Line %1: the colour &quot;%2&quot; holds a component that is not a number.</translation>
    </message>
    <message>
        <source>La riga %1: il colore &quot;%2&quot; ha componenti c/m/y/k fuori dall&apos;intervallo da 0 a 100.</source>
        <translation>Line %1: the colour &quot;%2&quot; has c/m/y/k components outside the range 0 to 100.</translation>
    </message>
    <message>
        <source>La riga %1: il colore &quot;%2&quot; non ha 3 o 4 componenti.</source>
        <translation>Line %1: the colour &quot;%2&quot; does not have 3 or 4 components.</translation>
    </message>
    <message>
        <source>La riga %1: il colore &quot;%2&quot; ha componenti fuori dall&apos;intervallo da 0 a 255.</source>
        <translation>Line %1: the colour &quot;%2&quot; has components outside the range 0 to 255.</translation>
    </message>
    <message>
        <source>La riga %1: il colore &quot;%2&quot; non è nella forma #rrggbb.</source>
        <translation>Line %1: the colour &quot;%2&quot; is not in the form #rrggbb.</translation>
    </message>
    <message>
        <source>La riga %1: il colore &quot;%2&quot; non è nella forma h-s-v.</source>
        <translation>Line %1: the colour &quot;%2&quot; is not in the form h-s-v.</translation>
    </message>
    <message>
        <source>La riga %1: il colore &quot;%2&quot; è un grigio fuori dall&apos;intervallo da 0 a 255.</source>
        <translation>Line %1: the colour &quot;%2&quot; is a grey outside the range 0 to 255.</translation>
    </message>
    <message>
        <source>La riga %1: il colore &quot;%2&quot; non è un colore conosciuto.</source>
        <translation>Line %1: the colour &quot;%2&quot; is not a known colour.</translation>
    </message>
    <message>
        <source>La riga %1: il colore &quot;%2&quot; ha componenti h-s-v fuori intervallo: la tinta va da 0 a 360, saturazione e valore da 0 a 1.</source>
        <translation>Line %1: the colour &quot;%2&quot; has h-s-v components out of range: the hue runs from 0 to 360, saturation and value from 0 to 1.</translation>
    </message>
    <message>
        <source>La riga %1 indica un modello di colore sconosciuto (&quot;%2&quot;): quelli ammessi sono RGB, HSV e CMYK.</source>
        <translation>Line %1 gives an unknown colour model (&quot;%2&quot;): those allowed are RGB, HSV and CMYK.</translation>
    </message>
    <message>
        <source>La riga %1 non è una voce della tabella per categorie: servono una chiave e un colore.</source>
        <translation>Line %1 is not an entry of a categorical table: it takes a key and a colour.</translation>
    </message>
    <message>
        <source>La riga %1 non è una fascia della tabella: servono z0, un colore, z1 e un colore.</source>
        <translation>Line %1 is not a slice of the table: it takes z0, a colour, z1 and a colour.</translation>
    </message>
    <message>
        <source>La riga %1 dà una fascia che va all&apos;indietro: z1 è minore di z0.</source>
        <translation>Line %1 gives a slice that runs backwards: z1 is less than z0.</translation>
    </message>
    <message>
        <source>La riga %1 dà una fascia che non comincia dove finisce la precedente.</source>
        <translation>Line %1 gives a slice that does not start where the one before it ends.</translation>
    </message>
    <message>
        <source>Le fasce della tabella non coprono alcun intervallo: la prima z0 e l&apos;ultima z1 coincidono.</source>
        <translation>The table&apos;s slices cover no range: the first z0 and the last z1 are the same.</translation>
    </message>
    <message>
        <source>La tabella dei colori non contiene nessuna fascia.</source>
        <translation>The colour table holds no slice.</translation>
    </message>
    <message>
        <source>Il descrittore al byte %1 contiene più di %2 elementi.</source>
        <translation>The descriptor at byte %1 holds more than %2 items.</translation>
    </message>
    <message>
        <source>Il descrittore al byte %1 è annidato più di %2 livelli.</source>
        <translation>The descriptor at byte %1 is nested more than %2 levels deep.</translation>
    </message>
    <message>
        <source>Il descrittore contiene al byte %1 un elemento di tipo sconosciuto (&quot;%2&quot;).</source>
        <translation>At byte %1 the descriptor holds an item of unknown type (&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Il file finisce al byte %1, a metà di un campo: servono %2 byte e ne restano %3.</source>
        <translation>The file ends at byte %1, in the middle of a field: it needs %2 bytes and %3 are left.</translation>
    </message>
    <message>
        <source>Il gradiente usa al byte %1 un colore di catalogo (Pantone e simili), che non si può convertire.</source>
        <translation>At byte %1 the gradient uses a catalogue colour (Pantone and the like), which cannot be converted.</translation>
    </message>
    <message>
        <source>Il gradiente usa al byte %1 un modello di colore sconosciuto (%2).</source>
        <translation>At byte %1 the gradient uses an unknown colour model (%2).</translation>
    </message>
    <message>
        <source>Il gradiente dà al byte %1 un tipo di colore sconosciuto (%2).</source>
        <translation>At byte %1 the gradient gives an unknown colour type (%2).</translation>
    </message>
    <message>
        <source>Il gradiente &quot;%1&quot; non ha punti di colore (al byte %2).</source>
        <translation>The gradient &quot;%1&quot; has no colour stops (at byte %2).</translation>
    </message>
    <message>
        <source>L&apos;oggetto al byte %1 non ha il campo &quot;%2&quot;.</source>
        <translation>The object at byte %1 has no &quot;%2&quot; field.</translation>
    </message>
    <message>
        <source>Il gradiente usa al byte %1 un modello di colore sconosciuto (&quot;%2&quot;).</source>
        <translation>At byte %1 the gradient uses an unknown colour model (&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>L&apos;elemento al byte %1 dell&apos;elenco dei gradienti non è un oggetto.</source>
        <translation>The element at byte %1 of the list of gradients is not an object.</translation>
    </message>
    <message>
        <source>Il gradiente di rumore &quot;%1&quot; al byte %2 è stato saltato: i suoi colori sono casuali.</source>
        <translation>The noise gradient &quot;%1&quot; at byte %2 was skipped: its colours are random.</translation>
    </message>
    <message>
        <source>Il punto di colore al byte %1 non è un oggetto.</source>
        <translation>The colour stop at byte %1 is not an object.</translation>
    </message>
    <message>
        <source>Il descrittore al byte %1 non è della versione 16, l&apos;unica conosciuta.</source>
        <translation>The descriptor at byte %1 is not version 16, the only one known.</translation>
    </message>
    <message>
        <source>L&apos;elemento al byte %1 apre un gradiente di troppo: il file contiene più di %2 gradienti.</source>
        <translation>The element at byte %1 opens one gradient too many: the file holds more than %2 gradients.</translation>
    </message>
    <message>
        <source>Il gradiente è della versione %1 (al byte %2): si leggono solo la 3 e la 5.</source>
        <translation>The gradient is version %1 (at byte %2): only versions 3 and 5 are read.</translation>
    </message>
    <message>
        <source>Il file non è un gradiente di Photoshop: non comincia con &quot;8BGR&quot;.</source>
        <translation>The file is not a Photoshop gradient: it does not start with &quot;8BGR&quot;.</translation>
    </message>
    <message>
        <source>Il file non contiene nessun gradiente.</source>
        <translation>The file holds no gradient.</translation>
    </message>
    <message>
        <source>Il file contiene solo gradienti di rumore, che non si possono leggere.</source>
        <translation>The file holds only noise gradients, which cannot be read.</translation>
    </message>
    <message>
        <source>La riga %1 dà una tavolozza nel formato &quot;%2&quot;: si leggono solo RGB e RGBA.</source>
        <translation>Line %1 gives a palette in the format &quot;%2&quot;: only RGB and RGBA are read.</translation>
    </message>
    <message>
        <source>La riga %1 dà una tavolozza di &quot;%2&quot; colori: se ne leggono solo di 256.</source>
        <translation>Line %1 gives a palette of &quot;%2&quot; colours: only palettes of 256 are read.</translation>
    </message>
    <message>
        <source>La riga %1 dà una tavolozza che non è fatta solo di cifre esadecimali a coppie.</source>
        <translation>Line %1 gives a palette that is not made only of pairs of hexadecimal digits.</translation>
    </message>
    <message>
        <source>La riga %1 dà una tavolozza di %2 colori: ne servono 256.</source>
        <translation>Line %1 gives a palette of %2 colours: it needs 256.</translation>
    </message>
    <message>
        <source>La riga %1 dà un colore senza un indice da 0 a 255.</source>
        <translation>Line %1 gives a colour without an index from 0 to 255.</translation>
    </message>
    <message>
        <source>La riga %1 dà un colore senza i suoi tre numeri rosso, verde e blu.</source>
        <translation>Line %1 gives a colour without its three numbers for red, green and blue.</translation>
    </message>
    <message>
        <source>La riga %1 dà una tavolozza della raccolta di flam3 i cui dati non sono 256 gruppi di 8 cifre esadecimali.</source>
        <translation>Line %1 gives a palette of flam3&apos;s collection whose data are not 256 groups of 8 hexadecimal digits.</translation>
    </message>
    <message>
        <source>La riga %1 usa la tavolozza %2 della raccolta di flam3 (%3), che non si trova né accanto al file né fra i file installati.</source>
        <translation>Line %1 uses palette %2 of flam3&apos;s collection (%3), which is found neither beside the file nor among the installed files.</translation>
    </message>
    <message>
        <source>La riga %1 usa la tavolozza %2 della raccolta di flam3 (%3), che non si legge: %4</source>
        <translation>Line %1 uses palette %2 of flam3&apos;s collection (%3), which cannot be read: %4</translation>
    </message>
    <message>
        <source>La riga %1 usa la tavolozza %2 della raccolta di flam3 (%3), che non la contiene.</source>
        <translation>Line %1 uses palette %2 of flam3&apos;s collection (%3), which does not hold it.</translation>
    </message>
    <message>
        <source>La riga %1 usa la tavolozza %2 della raccolta di flam3 (%3), che la dà rovinata: %4</source>
        <translation>Line %1 uses palette %2 of flam3&apos;s collection (%3), which gives it damaged: %4</translation>
    </message>
    <message>
        <source>La riga %1 apre la fiamma &quot;%2&quot;, che non contiene colori.</source>
        <translation>Line %1 opens the flame &quot;%2&quot;, which holds no colours.</translation>
    </message>
    <message>
        <source>La riga %1 dà alla fiamma &quot;%2&quot; la tavolozza &quot;%3&quot;, che non è un numero.</source>
        <translation>Line %1 gives the flame &quot;%2&quot; the palette &quot;%3&quot;, which is not a number.</translation>
    </message>
    <message>
        <source>La riga %1 dà alla fiamma &quot;%2&quot; la tinta &quot;%3&quot;, che non è un numero.</source>
        <translation>Line %1 gives the flame &quot;%2&quot; the hue &quot;%3&quot;, which is not a number.</translation>
    </message>
    <message>
        <source>Il file non contiene nessuna fiamma (&lt;flame&gt;) né tavolozze di flam3.</source>
        <translation>The file holds no flame (&lt;flame&gt;) and no flam3 palettes.</translation>
    </message>
    <message>
        <source>Memoria insufficiente per leggere il file: il programma può usarne al massimo %1 MB.</source>
        <translation>Not enough memory to read the file: the program may use at most %1 MB.</translation>
    </message>
    <message>
        <source>Memoria insufficiente per leggere il file.</source>
        <translation>Not enough memory to read the file.</translation>
    </message>
    <message>
        <source>La riga %1: il valore di %2, &quot;%3&quot;, non è un numero intero.</source>
        <translation>Line %1: the value of %2, &quot;%3&quot;, is not a whole number.</translation>
    </message>
    <message>
        <source>La riga %1: il valore di %2, &quot;%3&quot;, non è un numero.</source>
        <translation>Line %1: the value of %2, &quot;%3&quot;, is not a number.</translation>
    </message>
    <message>
        <source>La riga %1: ColorMethod %2 non esiste: Kalles Fraktaler usa i metodi da 0 a 11.</source>
        <translation>Line %1: ColorMethod %2 does not exist: Kalles Fraktaler uses methods 0 to 11.</translation>
    </message>
    <message>
        <source>La riga %1: ColorMethod %2 colora con la stima della distanza, che questo programma non calcola.</source>
        <translation>Line %1: ColorMethod %2 colours by the distance estimate, which this program does not compute.</translation>
    </message>
    <message>
        <source>La riga %1: IterDiv vale %2, ma deve essere maggiore di zero.</source>
        <translation>Line %1: IterDiv is %2, but it must be greater than zero.</translation>
    </message>
    <message>
        <source>La riga %1: ColorOffset vale %2, ma i valori ammessi vanno da 0 a 1023.</source>
        <translation>Line %1: ColorOffset is %2, but the allowed values are 0 to 1023.</translation>
    </message>
    <message>
        <source>La riga %1: InteriorColor dà %2 numeri invece di tre (rosso, verde e blu).</source>
        <translation>Line %1: InteriorColor gives %2 numbers instead of three (red, green and blue).</translation>
    </message>
    <message>
        <source>La riga %1: InteriorColor dà più di tre numeri (rosso, verde e blu).</source>
        <translation>Line %1: InteriorColor gives more than three numbers (red, green and blue).</translation>
    </message>
    <message>
        <source>La riga %1: Colors dà meno di 2 colori, ma Kalles Fraktaler ne vuole da 2 a 1024.</source>
        <translation>Line %1: Colors gives fewer than 2 colours, but Kalles Fraktaler wants 2 to 1024.</translation>
    </message>
    <message>
        <source>La riga %1: Colors dà più di 1024 colori, ma Kalles Fraktaler ne vuole da 2 a 1024.</source>
        <translation>Line %1: Colors gives more than 1024 colours, but Kalles Fraktaler wants 2 to 1024.</translation>
    </message>
    <message>
        <source>Il file non contiene impostazioni di colore di Kalles Fraktaler (ColorMethod, IterDiv, ColorOffset, Smooth, Flat, InteriorColor o Colors).</source>
        <translation>The file holds no Kalles Fraktaler colour settings (ColorMethod, IterDiv, ColorOffset, Smooth, Flat, InteriorColor or Colors).</translation>
    </message>
    <message>
        <source>Kalles Fraktaler disegna l&apos;insieme di Mandelbrot: un file .kfr non può descrivere un insieme di Julia.</source>
        <translation>Kalles Fraktaler draws the Mandelbrot set: a .kfr file cannot describe a Julia set.</translation>
    </message>
    <message>
        <source>La vista da scrivere nel file .kfr non è valida.</source>
        <translation>The view to write into the .kfr file is not valid.</translation>
    </message>
    <message>
        <source>Un file .kfr non può descrivere la tabella della mappa: Kalles Fraktaler colora con la sua tabella di 1024 voci.</source>
        <translation>A .kfr file cannot describe the map&apos;s own table: Kalles Fraktaler colours with its 1024-entry table.</translation>
    </message>
    <message>
        <source>Un file .kfr non può descrivere il raggio di fuga %1: Kalles Fraktaler conta con il raggio 10000.</source>
        <translation>A .kfr file cannot describe the escape radius %1: Kalles Fraktaler counts with radius 10000.</translation>
    </message>
    <message>
        <source>Un file .kfr non può descrivere i conteggi dall&apos;iterazione di fuga: Kalles Fraktaler li conta dall&apos;iterazione prima.</source>
        <translation>A .kfr file cannot describe counts numbered from the escape iteration: Kalles Fraktaler counts from the iteration before.</translation>
    </message>
    <message>
        <source>La colorazione a istogramma non esiste in Kalles Fraktaler: un file .kfr non può descriverla.</source>
        <translation>Kalles Fraktaler has no histogram colouring: a .kfr file cannot describe it.</translation>
    </message>
    <message>
        <source>Lo scostamento %1 non entra in un file .kfr, che vuole un numero intero da 0 a 1023.</source>
        <translation>The offset %1 does not fit in a .kfr file, which wants a whole number from 0 to 1023.</translation>
    </message>
    <message>
        <source>Un file .kfr non può togliere la retinatura con cui Kalles Fraktaler colora ogni pixel.</source>
        <translation>A .kfr file cannot turn off the dither with which Kalles Fraktaler colours every pixel.</translation>
    </message>
    <message>
        <source>Un file .kfr non può descrivere un interno colorato dalla tabella: Kalles Fraktaler gli dà un colore suo.</source>
        <translation>A .kfr file cannot describe an interior coloured from the table: Kalles Fraktaler gives it a colour of its own.</translation>
    </message>
    <message>
        <source>Un file .kfr vuole da 2 a 1024 colori chiave, non %1.</source>
        <translation>A .kfr file wants 2 to 1024 key colours, not %1.</translation>
    </message>
    <message>
        <source>Il file %1 non si apre per la lettura.</source>
        <translation>The file %1 cannot be opened for reading.</translation>
    </message>
    <message>
        <source>Il file %1 non è un&apos;immagine OpenEXR.</source>
        <translation>The file %1 is not an OpenEXR image.</translation>
    </message>
    <message>
        <source>Il file %1 è un&apos;immagine OpenEXR rovinata o incompleta.</source>
        <translation>The file %1 is a damaged or incomplete OpenEXR image.</translation>
    </message>
    <message>
        <source>Il file %1 è un&apos;immagine OpenEXR profonda (deep): Kalles Fraktaler scrive i conteggi in un&apos;immagine piana.</source>
        <translation>The file %1 is a deep OpenEXR image: Kalles Fraktaler writes its counts into a flat image.</translation>
    </message>
    <message>
        <source>Il file %1 contiene più immagini OpenEXR: Kalles Fraktaler ne scrive una sola per file.</source>
        <translation>The file %1 holds several OpenEXR images: Kalles Fraktaler writes only one per file.</translation>
    </message>
    <message>
        <source>Il file %1 è un&apos;immagine OpenEXR a riquadri (tiled): Kalles Fraktaler la scrive per righe, e solo così si legge.</source>
        <translation>The file %1 is a tiled OpenEXR image: Kalles Fraktaler writes scanlines, and only those are read.</translation>
    </message>
    <message>
        <source>Nel file %1 manca il canale N (o la coppia N0 e N1) con i conteggi delle iterazioni.</source>
        <translation>The file %1 lacks the channel N (or the pair N0 and N1) with the iteration counts.</translation>
    </message>
    <message>
        <source>Nel file %1 manca il canale %2 con la parte frazionaria dei conteggi.</source>
        <translation>The file %1 lacks the channel %2 with the fractional part of the counts.</translation>
    </message>
    <message>
        <source>Nel file %1 il canale %2 è di tipo %3, ma deve essere di tipo %4.</source>
        <translation>In the file %1 the channel %2 is of type %3, but it must be of type %4.</translation>
    </message>
    <message>
        <source>Nel file %1 il canale %2 è sottocampionato, ma serve un valore per ogni pixel.</source>
        <translation>In the file %1 the channel %2 is subsampled, but one value per pixel is needed.</translation>
    </message>
    <message>
        <source>Nel file %1 la finestra dei dati va da (%2, %3) a (%4, %5): non è un&apos;immagine possibile.</source>
        <translation>In the file %1 the data window runs from (%2, %3) to (%4, %5): that is no possible image.</translation>
    </message>
    <message>
        <source>L&apos;immagine del file %1 misura %2 × %3 pixel: se ne leggono al più %4 per lato e %5 in tutto.</source>
        <translation>The image of the file %1 measures %2 × %3 pixels: at most %4 per side and %5 in all are read.</translation>
    </message>
    <message>
        <source>I canali del file %1 occuperebbero %2 MB: se ne leggono al più %3 MB.</source>
        <translation>The channels of the file %1 would take %2 MB: at most %3 MB are read.</translation>
    </message>
    <message>
        <source>Memoria insufficiente per leggere il file %1.</source>
        <translation>Not enough memory to read the file %1.</translation>
    </message>
    <message>
        <source>Nel file %1 l&apos;attributo %2 non è un numero intero.</source>
        <translation>In the file %1 the attribute %2 is not a whole number.</translation>
    </message>
    <message>
        <source>Nel file %1 il limite delle iterazioni è %2: se ne leggono al più 4294967295.</source>
        <translation>In the file %1 the iteration limit is %2: at most 4294967295 are read.</translation>
    </message>
    <message>
        <source>Nel file %1 il pixel (%2, %3) ha un conteggio di iterazioni oltre 4294967295, più di quanti se ne leggono.</source>
        <translation>In the file %1 the pixel (%2, %3) has an iteration count beyond 4294967295, more than can be read.</translation>
    </message>
    <message>
        <source>Il file %1 non si scrive.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Il file %1 non si scrive: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Nel file %1 non si scrive niente: l&apos;immagine è vuota o incompleta.</source>
        <translation>Nothing is written to the file %1: the image is empty or incomplete.</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>Il file non si può leggere: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>La cartella non si può leggere: %1</source>
        <translation>The folder cannot be read: %1</translation>
    </message>
    <message>
        <source>La cartella non esiste.</source>
        <translation>The folder does not exist.</translation>
    </message>
</context>
<context>
    <name>palette</name>
    <message>
        <source>La riga %1 contiene il valore %2: i componenti di un colore chiave vanno da 0 a 255.</source>
        <translation>Line %1 holds the value %2: the components of a key colour run from 0 to 255.</translation>
    </message>
    <message>
        <source>La riga %1 contiene il colore chiave numero %2: i colori chiave possono essere al massimo %3.</source>
        <translation>Line %1 holds key colour number %2: there can be at most %3 key colours.</translation>
    </message>
    <message>
        <source>Il file contiene %1 colore chiave: per generare il file *.map ne servono almeno 2.</source>
        <translation>The file holds %1 key colour: generating the *.map file takes at least 2.</translation>
    </message>
    <message>
        <source>Il file contiene %1 colori chiave: per generare il file *.map ne servono almeno 2.</source>
        <translation>The file holds %1 key colours: generating the *.map file takes at least 2.</translation>
    </message>
    <message>
        <source>troppo grande</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>la riga contiene meno di tre numeri e non è un colore chiave: viene saltata.</source>
        <translation>the line holds fewer than three numbers and is not a key colour: it is skipped.</translation>
    </message>
    <message>
        <source>Problema di caricamento del file *.map : il programma cercherà comunque di caricare il file *.map, che probabilmente contiene righe vuote.</source>
        <translation>Problem loading the *.map file: the program will still try to load the *.map file, which probably contains blank lines.</translation>
    </message>
    <message>
        <source>Errore di caricamento del file *.map</source>
        <translation>Error loading the *.map file</translation>
    </message>
    <message>
        <source>La riga %1 contiene caratteri di controllo: il file non è un file di testo (forse è binario o in formato UTF-16).</source>
        <translation>Line %1 holds control characters: the file is not a text file (perhaps it is binary, or in UTF-16).</translation>
    </message>
    <message>
        <source>La riga %1 contiene il valore %2: i valori ammessi vanno da 0 a 32767.</source>
        <translation>Line %1 holds the value %2: the values allowed run from 0 to 32767.</translation>
    </message>
    <message>
        <source>Il file è troppo grande per essere un elenco di colori chiave.</source>
        <translation>The file is too large to be a list of key colours.</translation>
    </message>
    <message>
        <source>La riga %1 contiene byte che non sono testo.</source>
        <translation>Line %1 holds bytes that are not text.</translation>
    </message>
    <message>
        <source>La riga %1 non indica la voce del colore chiave (R G B VOCE).</source>
        <translation>Line %1 does not give the key colour&apos;s entry (R G B ENTRY).</translation>
    </message>
    <message>
        <source>La riga %1 contiene un componente oltre %2.</source>
        <translation>Line %1 holds a component above %2.</translation>
    </message>
    <message>
        <source>La riga %1 indica una voce fuori dall&apos;intervallo da 1 a 256.</source>
        <translation>Line %1 gives an entry outside the range 1 to 256.</translation>
    </message>
    <message>
        <source>La riga %1 contiene il colore chiave numero 257: i colori chiave possono essere al massimo 256.</source>
        <translation>Line %1 holds key colour number 257: there can be at most 256 key colours.</translation>
    </message>
    <message>
        <source>La riga %1 contiene il primo colore chiave, che va alla voce 1.</source>
        <translation>Line %1 holds the first key colour, which belongs at entry 1.</translation>
    </message>
    <message>
        <source>La riga %1 indica la voce %2, che non segue la voce %3 del colore chiave precedente.</source>
        <translation>Line %1 gives entry %2, which does not come after entry %3 of the key colour before it.</translation>
    </message>
    <message>
        <source>La riga %1 contiene l&apos;ultimo colore chiave, che va alla voce 256.</source>
        <translation>Line %1 holds the last key colour, which belongs at entry 256.</translation>
    </message>
    <message>
        <source>La riga %1 indica lo spazio di colore %2 senza una fusione nota: servono linear, curved, sine, sphere-increasing, sphere-decreasing o step.</source>
        <translation>Line %1 gives the colour space %2 without a known blend: it takes linear, curved, sine, sphere-increasing, sphere-decreasing or step.</translation>
    </message>
    <message>
        <source>La riga %1 indica il punto medio &quot;%2&quot;: deve essere un numero con il punto decimale, tra 0 e 1 esclusi.</source>
        <translation>Line %1 gives the midpoint &quot;%2&quot;: it must be a number with a decimal point, between 0 and 1, both excluded.</translation>
    </message>
    <message>
        <source>La riga %1 continua con &quot;%2&quot; dopo il punto medio (R G B VOCE SPAZIO FUSIONE PUNTOMEDIO).</source>
        <translation>Line %1 goes on with &quot;%2&quot; after the midpoint (R G B ENTRY SPACE BLEND MIDPOINT).</translation>
    </message>
    <message>
        <source>La riga %1 dà un&apos;interpolazione all&apos;ultimo colore chiave, che non apre alcun segmento.</source>
        <translation>Line %1 gives an interpolation to the last key colour, which starts no segment.</translation>
    </message>
    <message>
        <source> Elenco RGB dei colori selezionati</source>
        <translation> RGB list of the selected colours</translation>
    </message>
    <message>
        <source> Sequenza in formato *.map dei colori selezionati</source>
        <translation> *.map sequence of the selected colours</translation>
    </message>
    <message>
        <source> Sequenza in formato *.map dei colori del file</source>
        <translation> *.map sequence of the file&apos;s colours</translation>
    </message>
</context>
</TS>
