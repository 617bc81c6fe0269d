<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>sfumatrix-map</name>
    <message>
        <source>%1; &apos;sfumatrix-map --help&apos; mostra l&apos;uso.</source>
        <translation>%1; &apos;sfumatrix-map --help&apos; shows the usage.</translation>
    </message>
    <message>
        <source>il nome del file</source>
        <translation>the file name</translation>
    </message>
    <message>
        <source>l&apos;opzione %1 è ripetuta</source>
        <translation>the option %1 is given twice</translation>
    </message>
    <message>
        <source>opzione sconosciuta &apos;%1&apos; per il comando %2</source>
        <translation>unknown option &apos;%1&apos; for the command %2</translation>
    </message>
    <message>
        <source>manca %1 dopo %2</source>
        <translation>%1 is missing after %2</translation>
    </message>
    <message>
        <source>generate legge un solo file di colori chiave</source>
        <translation>generate reads only one key colour file</translation>
    </message>
    <message>
        <source>%1 vuole il file *.map da leggere</source>
        <translation>%1 needs the *.map file to read</translation>
    </message>
    <message>
        <source>lo standard input (&quot;-&quot;) si legge una volta sola</source>
        <translation>standard input (&quot;-&quot;) can be read only once</translation>
    </message>
    <message>
        <source>--trace scrive il tracciato di un solo file *.map</source>
        <translation>--trace writes the trace of only one *.map file</translation>
    </message>
    <message>
        <source>valore non valido &apos;%1&apos; per %2 (%3)</source>
        <translation>invalid value &apos;%1&apos; for %2 (%3)</translation>
    </message>
    <message>
        <source>la dimensione</source>
        <translation>the size</translation>
    </message>
    <message>
        <source>il centro</source>
        <translation>the centre</translation>
    </message>
    <message>
        <source>la larghezza</source>
        <translation>the width</translation>
    </message>
    <message>
        <source>il numero</source>
        <translation>the number</translation>
    </message>
    <message>
        <source>la costante</source>
        <translation>the constant</translation>
    </message>
    <message>
        <source>lo spostamento</source>
        <translation>the shift</translation>
    </message>
    <message>
        <source>LARGHEZZAxALTEZZA, da 1 a 8192 pixel</source>
        <translation>WIDTHxHEIGHT, 1 to 8192 pixels</translation>
    </message>
    <message>
        <source>X,Y con il punto decimale</source>
        <translation>X,Y with a decimal point</translation>
    </message>
    <message>
        <source>un numero maggiore di 0, al massimo 1000</source>
        <translation>a number above 0, at most 1000</translation>
    </message>
    <message>
        <source>da 1 a 1000000</source>
        <translation>1 to 1000000</translation>
    </message>
    <message>
        <source>da 0 a 255</source>
        <translation>0 to 255</translation>
    </message>
    <message>
        <source>render vuole il file PNG da scrivere (-o USCITA.png)</source>
        <translation>render needs the PNG file to write (-o OUTPUT.png)</translation>
    </message>
    <message>
        <source>render vuole il file *.map da leggere</source>
        <translation>render needs the *.map file to read</translation>
    </message>
    <message>
        <source>render legge un solo file *.map</source>
        <translation>render reads only one *.map file</translation>
    </message>
    <message>
        <source>formato sconosciuto &apos;%1&apos; per --from (%2)</source>
        <translation>unknown format &apos;%1&apos; for --from (%2)</translation>
    </message>
    <message>
        <source>formato sconosciuto &apos;%1&apos; per --to (%2)</source>
        <translation>unknown format &apos;%1&apos; for --to (%2)</translation>
    </message>
    <message>
        <source>il formato di &apos;%1&apos; non si ricava dall&apos;estensione (%2): indicalo con --to</source>
        <translation>the format of &apos;%1&apos; cannot be told from its extension (%2): name it with --to</translation>
    </message>
    <message>
        <source>il formato</source>
        <translation>the format</translation>
    </message>
    <message>
        <source>l&apos;altezza</source>
        <translation>the height</translation>
    </message>
    <message>
        <source>il nome</source>
        <translation>the name</translation>
    </message>
    <message>
        <source>convert vuole il file da leggere</source>
        <translation>convert needs the file to read</translation>
    </message>
    <message>
        <source>convert legge un solo file</source>
        <translation>convert reads only one file</translation>
    </message>
    <message>
        <source>convert --all vuole la cartella in cui scrivere (-o CARTELLA/)</source>
        <translation>convert --all needs the folder to write into (-o FOLDER/)</translation>
    </message>
    <message>
        <source>convert vuole il file da scrivere (-o USCITA)</source>
        <translation>convert needs the file to write (-o OUTPUT)</translation>
    </message>
    <message>
        <source>--index e --name scelgono entrambi un gradiente: se ne usa uno solo</source>
        <translation>--index and --name both choose a gradient: use only one of them</translation>
    </message>
    <message>
        <source>--all scrive tutti i gradienti: non vuole --index né --name</source>
        <translation>--all writes every gradient: it takes neither --index nor --name</translation>
    </message>
    <message>
        <source>convert --all scrive in una cartella, non sullo standard output</source>
        <translation>convert --all writes into a folder, not to standard output</translation>
    </message>
    <message>
        <source>un numero da 1 in su</source>
        <translation>a number from 1 up</translation>
    </message>
    <message>
        <source>--height vale solo per le immagini PNG</source>
        <translation>--height applies only to PNG images</translation>
    </message>
    <message>
        <source>da 1 a %1</source>
        <translation>1 to %1</translation>
    </message>
    <message>
        <source>gradients vuole il file da leggere</source>
        <translation>gradients needs the file to read</translation>
    </message>
    <message>
        <source>gradients legge un solo file</source>
        <translation>gradients reads only one file</translation>
    </message>
    <message>
        <source>il metodo</source>
        <translation>the method</translation>
    </message>
    <message>
        <source>lo schema</source>
        <translation>the scheme</translation>
    </message>
    <message>
        <source>l&apos;andamento</source>
        <translation>the contour</translation>
    </message>
    <message>
        <source>il seme</source>
        <translation>the seed</translation>
    </message>
    <message>
        <source>random non legge file: &apos;%1&apos; è di troppo</source>
        <translation>random reads no file: &apos;%1&apos; is one argument too many</translation>
    </message>
    <message>
        <source>harmony, cosine o walk</source>
        <translation>harmony, cosine or walk</translation>
    </message>
    <message>
        <source>analogous, complementary, split-complementary, triadic o tetradic</source>
        <translation>analogous, complementary, split-complementary, triadic or tetradic</translation>
    </message>
    <message>
        <source>da %1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>rising, falling o wave</source>
        <translation>rising, falling or wave</translation>
    </message>
    <message>
        <source>un numero intero da 0 a 18446744073709551615</source>
        <translation>a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>--scheme vale solo con --method harmony</source>
        <translation>--scheme applies only with --method harmony</translation>
    </message>
    <message>
        <source>--contour vale solo con --method harmony</source>
        <translation>--contour applies only with --method harmony</translation>
    </message>
    <message>
        <source>--keys vale solo con --method harmony o walk</source>
        <translation>--keys applies only with --method harmony or walk</translation>
    </message>
    <message>
        <source>i gradi</source>
        <translation>the degrees</translation>
    </message>
    <message>
        <source>la percentuale</source>
        <translation>the percentage</translation>
    </message>
    <message>
        <source>la gamma</source>
        <translation>the gamma</translation>
    </message>
    <message>
        <source>adjust vuole il file *.map da leggere</source>
        <translation>adjust needs the *.map file to read</translation>
    </message>
    <message>
        <source>adjust legge un solo file *.map</source>
        <translation>adjust reads only one *.map file</translation>
    </message>
    <message>
        <source>gradi da -180 a 180</source>
        <translation>degrees from -180 to 180</translation>
    </message>
    <message>
        <source>per cento da 0 a 400</source>
        <translation>per cent from 0 to 400</translation>
    </message>
    <message>
        <source>da -100 a 100</source>
        <translation>-100 to 100</translation>
    </message>
    <message>
        <source>da 0.1 a 10</source>
        <translation>0.1 to 10</translation>
    </message>
    <message>
        <source>la tolleranza</source>
        <translation>the tolerance</translation>
    </message>
    <message>
        <source>fit vuole il file *.map da leggere</source>
        <translation>fit needs the *.map file to read</translation>
    </message>
    <message>
        <source>fit legge un solo file *.map</source>
        <translation>fit reads only one *.map file</translation>
    </message>
    <message>
        <source>--tolerance vuole un numero intero da 0 a 32767, non &apos;%1&apos;</source>
        <translation>--tolerance needs a whole number from 0 to 32767, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>la linea</source>
        <translation>the line</translation>
    </message>
    <message>
        <source>il raggio</source>
        <translation>the radius</translation>
    </message>
    <message>
        <source>il numero di colori</source>
        <translation>the number of colours</translation>
    </message>
    <message>
        <source>from-image vuole --line o --dominant, uno dei due</source>
        <translation>from-image needs either --line or --dominant</translation>
    </message>
    <message>
        <source>--seed e --proportional valgono solo con --dominant</source>
        <translation>--seed and --proportional apply only with --dominant</translation>
    </message>
    <message>
        <source>--radius vale solo con --line</source>
        <translation>--radius applies only with --line</translation>
    </message>
    <message>
        <source>from-image vuole l&apos;immagine da leggere</source>
        <translation>from-image needs the picture to read</translation>
    </message>
    <message>
        <source>from-image legge una sola immagine</source>
        <translation>from-image reads only one picture</translation>
    </message>
    <message>
        <source>from-image legge l&apos;immagine da un file, non dallo standard input</source>
        <translation>from-image reads the picture from a file, not from standard input</translation>
    </message>
    <message>
        <source>X0,Y0,X1,Y1 e altri punti X,Y a piacere, con il punto decimale, da -1e9 a 1e9</source>
        <translation>X0,Y0,X1,Y1 and any further X,Y points, with a decimal point, from -1e9 to 1e9</translation>
    </message>
    <message>
        <source>da 0 a 100</source>
        <translation>0 to 100</translation>
    </message>
    <message>
        <source>da 2 a 32</source>
        <translation>2 to 32</translation>
    </message>
    <message>
        <source>l&apos;ordine</source>
        <translation>the order</translation>
    </message>
    <message>
        <source>index vuole la cartella da leggere</source>
        <translation>index needs the folder to read</translation>
    </message>
    <message>
        <source>index legge cartelle, non lo standard input</source>
        <translation>index reads folders, not standard input</translation>
    </message>
    <message>
        <source>name, lightness, chroma, hue o keys</source>
        <translation>name, lightness, chroma, hue or keys</translation>
    </message>
    <message>
        <source>--reverse vale solo con --sort</source>
        <translation>--reverse applies only with --sort</translation>
    </message>
    <message>
        <source>%1 non vuole altri argomenti</source>
        <translation>%1 takes no other arguments</translation>
    </message>
    <message>
        <source>comando sconosciuto &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Formati (FORMATO per --from e --to):
</source>
        <translation>Formats (FORMAT for --from and --to):
</translation>
    </message>
    <message>
        <source>; solo lettura)</source>
        <translation>; read only)</translation>
    </message>
    <message>
        <source>Uso:
</source>
        <translation>Usage:
</translation>
    </message>
    <message>
        <source>  sfumatrix-map generate [-o USCITA] [FILECHIAVI]
      Genera il file *.map di 256 righe (&quot; R G B&quot; e CR LF) dai colori chiave di
      FILECHIAVI, uno per riga: i primi tre numeri della riga sono rosso, verde e
      blu, da 0 a 255; le righe con meno di tre numeri vengono saltate. Servono da
      2 a 256 colori chiave. Senza FILECHIAVI, o con &quot;-&quot;, legge lo standard
      input. Scrive il file USCITA, sostituendolo in un solo passo, oppure lo
      standard output.
</source>
        <translation>  sfumatrix-map generate [-o OUTPUT] [KEYFILE]
      Generates the 256-line *.map file (&quot; R G B&quot; and CR LF) from the key
      colours of KEYFILE, one per line: the first three numbers on a line are
      red, green and blue, from 0 to 255; lines with fewer than three numbers
      are skipped. It takes 2 to 256 key colours. Without KEYFILE, or with &quot;-&quot;,
      it reads standard input. It writes the file OUTPUT, replacing it in a
      single step, or else standard output.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map generate --positions [-o USCITA] [FILECHIAVI]
      Come sopra, ma il quarto numero di ogni riga (&quot;R G B VOCE&quot;) è la voce
      della mappa del colore chiave: 1 per il primo, 256 per l&apos;ultimo, sempre
      crescente; i componenti vanno da 0 a 32767, come in un file *.map. La riga
      può continuare con l&apos;interpolazione del segmento che la chiave apre
      (&quot;R G B VOCE SPAZIO FUSIONE PUNTOMEDIO&quot;): SPAZIO è rgb, oklab, hsv-ccw o
      hsv-cw, FUSIONE linear, curved, sine, sphere-increasing, sphere-decreasing o
      step, PUNTOMEDIO tra 0 e 1 esclusi (0.5 se manca). Se l&apos;estensione di
      USCITA è di un formato che si scrive, la mappa è scritta in quel formato.
</source>
        <translation>  sfumatrix-map generate --positions [-o OUTPUT] [KEYFILE]
      As above, but the fourth number on each line (&quot;R G B ENTRY&quot;) is the map
      entry of the key colour: 1 for the first, 256 for the last, always
      rising; the components run from 0 to 32767, as in a *.map file. A line
      may go on with the interpolation of the segment its key starts
      (&quot;R G B ENTRY SPACE BLEND MIDPOINT&quot;): SPACE is rgb, oklab, hsv-ccw or
      hsv-cw, BLEND linear, curved, sine, sphere-increasing, sphere-decreasing or
      step, MIDPOINT between 0 and 1, both excluded (0.5 when absent). When the
      extension of OUTPUT is that of a format written, the map is written in it.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map keys [--trace TRACCIA] FILEMAP...
      Legge ogni FILEMAP come lo carica Sfumatrix e stampa i colori chiave
      sintetizzati, uno per riga (&quot;R G B&quot;). Con --trace, ammesso con un solo
      FILEMAP, scrive nel file TRACCIA il tracciato del caricamento nel formato
      di FILE.TXT.
</source>
        <translation>  sfumatrix-map keys [--trace TRACE] MAPFILE...
      Reads each MAPFILE as Sfumatrix loads it and prints the key colours it
      finds, one per line (&quot;R G B&quot;). With --trace, allowed with a single
      MAPFILE, it writes the trace of the load to the file TRACE, in the format
      of FILE.TXT.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map list FILEMAP...
      Stampa le 256 righe di ogni mappa come le elenca Sfumatrix
      (&quot;1.  0 0 0&quot; ... &quot;256.255 255 255&quot;).
</source>
        <translation>  sfumatrix-map list MAPFILE...
      Prints the 256 lines of each map as Sfumatrix lists them
      (&quot;1.  0 0 0&quot; ... &quot;256.255 255 255&quot;).
</translation>
    </message>
    <message>
        <source>  sfumatrix-map convert [--from FORMATO] [--to FORMATO] [--height N]
                        [--index N | --name NOME] [--force] FILE -o USCITA
      Legge FILE in un formato e scrive la stessa mappa in un altro (i formati
      sono elencati sotto). Il formato di FILE viene dall&apos;estensione se vi si
      legge, se no dal contenuto; quello di USCITA dall&apos;estensione; --from e --to li
      indicano. FILE &quot;-&quot; legge lo standard input, USCITA &quot;-&quot; scrive sullo
      standard output, con il formato indicato. Una striscia PNG ha 256 colonne
      ed è alta N righe, 32 se non indicato. Di un file con più gradienti si
      prende il primo, o il gradiente numero N (--index, da 1) o quello di nome
      NOME (--name). Un formato che non può tenere la mappa non la scrive e dice
      perché; --force la scrive lo stesso, come il formato la può tenere.
</source>
        <translation>  sfumatrix-map convert [--from FORMAT] [--to FORMAT] [--height N]
                        [--index N | --name NAME] [--force] FILE -o OUTPUT
      Reads FILE in one format and writes the same map in another (the formats
      are listed below). The format of FILE is its extension&apos;s if that reads
      it, else its content&apos;s; that of OUTPUT by its extension; --from and --to name
      them. FILE &quot;-&quot; reads standard input, OUTPUT &quot;-&quot; writes to standard
      output, in the format named. A PNG strip is 256 columns wide and N rows
      high, 32 unless told. From a file of several gradients it takes the
      first, or gradient number N (--index, from 1), or the one named NAME
      (--name). A format that cannot hold the map does not write it and says
      why; --force writes it anyway, as far as the format can hold it.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map convert --all [--from FORMATO] [--to FORMATO] [--force] FILE
                        -o CARTELLA/
      Scrive ogni gradiente di FILE in un file suo nella CARTELLA, che deve
      esistere, nel formato di --to (map se non indicato). Il file prende il
      nome del gradiente: &apos;/&apos;, &apos;\&apos; e i caratteri di controllo diventano &apos;_&apos;, i
      punti e gli spazi iniziali cadono, un nome che resta vuoto diventa
      &quot;gradiente N&quot;. Nessun file viene sostituito: se il nome è già preso si
      aggiunge &quot; (2)&quot;, &quot; (3)&quot;... prima dell&apos;estensione.
</source>
        <translation>  sfumatrix-map convert --all [--from FORMAT] [--to FORMAT] [--force] FILE
                        -o FOLDER/
      Writes each gradient of FILE to a file of its own in FOLDER, which must
      exist, in the format of --to (map unless told). Each file is named after
      its gradient: &apos;/&apos;, &apos;\&apos; and control characters become &apos;_&apos;, leading dots
      and spaces are dropped, and a name left empty becomes &quot;gradiente N&quot;. No
      file is ever replaced: when a name is taken, &quot; (2)&quot;, &quot; (3)&quot;... go before
      the extension.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map gradients FILE
      Stampa i gradienti di FILE, uno per riga, come &quot;N&lt;TAB&gt;NOME&quot;, numerati
      da 1 nell&apos;ordine del file.
</source>
        <translation>  sfumatrix-map gradients FILE
      Prints the gradients of FILE, one per line, as &quot;N&lt;TAB&gt;NAME&quot;, numbered
      from 1 in the order of the file.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map fit [--tolerance T] [--kinds] [-o FILECHIAVI] FILEMAP
      Trova il minor numero di colori chiave posizionati che riproducono FILEMAP
      con uno scarto di al massimo T per canale (0, il valore predefinito: la
      stessa mappa) e li stampa, uno per riga, come &quot;R G B VOCE&quot; in ordine.
      &quot;sfumatrix-map fit M.map | sfumatrix-map generate --positions&quot; ridà M.map.
      Con --kinds un segmento può essere anche oklab, hsv-ccw o hsv-cw (linear,
      punto medio 0.5) dove serve a usare meno chiavi: &quot;R G B VOCE SPAZIO
      FUSIONE PUNTOMEDIO&quot;.
</source>
        <translation>  sfumatrix-map fit [--tolerance T] [--kinds] [-o KEYFILE] MAPFILE
      Finds the fewest positioned key colours that give MAPFILE back with each
      channel off by at most T (0, the default: the very same map) and prints
      them in order, one per line, as &quot;R G B ENTRY&quot;.
      &quot;sfumatrix-map fit M.map | sfumatrix-map generate --positions&quot; gives M.map.
      With --kinds a segment may also be oklab, hsv-ccw or hsv-cw (linear,
      midpoint 0.5) where that takes fewer keys: &quot;R G B ENTRY SPACE BLEND
      MIDPOINT&quot;.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map random [--method harmony|cosine|walk] [--scheme SCHEMA]
                       [--keys N] [--contour rising|falling|wave] [--cyclic]
                       [--seed SEME] [-o USCITA]
      Crea una mappa casuale dal numero SEME (da 0 a 18446744073709551615): lo
      stesso seme dà la stessa mappa su ogni computer. Senza --seed ne estrae uno
      e lo scrive sullo standard error (&quot;seme: SEME&quot;). harmony (predefinito):
      N colori chiave (da 2 a 16, 5 se non indicato) con le tinte dello SCHEMA
      (analogous, complementary, split-complementary, triadic, tetradic) e la
      luminosità che sale (rising), scende (falling) o sale e riscende (wave);
      cosine: a + b·cos(2π(c·t + d)) per canale; walk: un cammino morbido per N
      punti. Con --cyclic la voce 256 si ricongiunge alla voce 1.
</source>
        <translation>  sfumatrix-map random [--method harmony|cosine|walk] [--scheme SCHEME]
                       [--keys N] [--contour rising|falling|wave] [--cyclic]
                       [--seed SEED] [-o OUTPUT]
      Makes a random map from the number SEED (0 to 18446744073709551615): the
      same seed gives the same map on every computer. Without --seed it draws
      one and writes it to standard error (&quot;seed: SEED&quot;). harmony (default):
      N key colours (2 to 16, 5 unless told) with the hues of SCHEME
      (analogous, complementary, split-complementary, triadic, tetradic) and a
      lightness that rises (rising), falls (falling) or rises and falls again
      (wave); cosine: a + b·cos(2π(c·t + d)) per channel; walk: a smooth path
      through N points. With --cyclic entry 256 leads back into entry 1.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map adjust [--hue GRADI] [--chroma P] [--lightness D] [--contrast P]
                       [--gamma G] [-o USCITA] FILEMAP
      Regola i colori di tutta la mappa in OKLCH: gamma G (da 0.1 a 10), poi
      luminosità più D (da -100 a 100), contrasto P per cento (da 0 a 400),
      saturazione P per cento (da 0 a 400) e tinta ruotata di GRADI (da -180 a
      180). Senza opzioni la mappa resta com&apos;è.
</source>
        <translation>  sfumatrix-map adjust [--hue DEGREES] [--chroma P] [--lightness D] [--contrast P]
                       [--gamma G] [-o OUTPUT] MAPFILE
      Adjusts the colours of the whole map in OKLCH: gamma G (0.1 to 10), then
      lightness plus D (-100 to 100), contrast P per cent (0 to 400), chroma P
      per cent (0 to 400) and hue turned by DEGREES (-180 to 180). Without
      options the map stays as it is.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map from-image --line X0,Y0,X1,Y1[,X2,Y2...] [--radius R]
                           [-o USCITA] IMMAGINE
</source>
        <translation>  sfumatrix-map from-image --line X0,Y0,X1,Y1[,X2,Y2...] [--radius R]
                           [-o OUTPUT] PICTURE
</translation>
    </message>
    <message>
        <source>  sfumatrix-map from-image --dominant K [--seed S] [--proportional]
                           [-o USCITA] IMMAGINE
      Ricava una mappa da un&apos;immagine PNG o JPEG (al massimo 100 megapixel).
      Con --line, la voce k prende il pixel più vicino al punto della spezzata
      per i punti X,Y (coordinate dei pixel: il pixel X,Y ha il centro in X,Y)
      a (k-1)/255 della sua lunghezza, in media sul quadrato di lato 2R+1
      (R da 0 a 100, predefinito 0). Con --dominant, trova i K colori dominanti
      (da 2 a 32, k-means in OKLab su al più un milione di pixel presi a passo
      fisso), li mette in un ordine morbido dal più scuro e ne fa i colori
      chiave, a distanze uguali o, con --proportional, ognuno con lo spazio della
      sua quota. Lo stesso seme S dà la stessa mappa; senza --seed se ne estrae
      uno e lo si scrive sullo standard error come &quot;seme: S&quot;.
</source>
        <translation>  sfumatrix-map from-image --dominant K [--seed S] [--proportional]
                           [-o OUTPUT] PICTURE
      Draws a map from a PNG or JPEG picture (at most 100 megapixels). With
      --line, entry k takes the pixel nearest the point at (k-1)/255 of the
      length of the polyline through the points X,Y (pixel coordinates: pixel
      X,Y has its centre at X,Y), averaged over a square of side 2R+1 (R from
      0 to 100, default 0). With --dominant, it finds the K dominant colours
      (2 to 32, k-means in OKLab over at most a million pixels taken at a
      fixed step), puts them in a smooth order from the darkest and makes them
      the key colours, evenly spaced or, with --proportional, each given room
      by its share. The same seed S gives the same map; without --seed one is
      drawn and written to standard error as &quot;seed: S&quot;.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map index [--sort name|lightness|chroma|hue|keys] [--reverse]
                      [--keys] CARTELLA...
      Legge i file di tavolozze di ogni CARTELLA e delle sue sottocartelle (in
      ordine di nome; i nomi che cominciano con &quot;.&quot; si saltano) e stampa una
      riga per gradiente: &quot;FILE&lt;TAB&gt;N&lt;TAB&gt;NOME&lt;TAB&gt;L&lt;TAB&gt;C&lt;TAB&gt;TINTA&lt;TAB&gt;CHIAVI&quot;.
      È un file di tavolozze un file con l&apos;estensione di un formato noto o con
      il contenuto di uno; gli altri (testi, fotografie) non si elencano. L e C
      sono la media di luminosità e croma OKLab delle 256 voci, TINTA l&apos;angolo
      in gradi della media di a e b pesata con la croma, &quot;-&quot; per una mappa
      grigia; tutti con 4 decimali. CHIAVI è il numero di colori chiave
      posizionati che ridanno la mappa entro 2 per canale, calcolato solo con
      --keys o --sort keys (più lento), altrimenti &quot;-&quot;. Senza --sort le righe
      escono nell&apos;ordine della lettura; con --sort in ordine di nome,
      luminosità, croma, tinta (le grigie in fondo) o chiavi, a parità in ordine
      di nome; --reverse capovolge l&apos;ordine. Un file che non si legge è
      segnalato sullo standard error con il motivo e non ferma gli altri.
</source>
        <translation>  sfumatrix-map index [--sort name|lightness|chroma|hue|keys] [--reverse]
                      [--keys] FOLDER...
      Reads the palette files of each FOLDER and its subfolders (in order of
      name; names starting with &quot;.&quot; are skipped) and prints one line per
      gradient: &quot;FILE&lt;TAB&gt;N&lt;TAB&gt;NAME&lt;TAB&gt;L&lt;TAB&gt;C&lt;TAB&gt;HUE&lt;TAB&gt;KEYS&quot;. A palette
      file is one with the extension of a known format or the content of one;
      other files (texts, photographs) are not listed. L and C are the mean
      OKLab lightness and chroma of the 256 entries, HUE the angle in degrees
      of the mean of a and b weighted by chroma, &quot;-&quot; for a grey map; all with
      4 decimals. KEYS is the number of positioned key colours that give the
      map back within 2 per channel, measured only with --keys or --sort keys
      (slower), otherwise &quot;-&quot;. Without --sort the lines come out in the order
      they are read; with --sort, in order of name, lightness, chroma, hue
      (grey maps last) or keys, ties in order of name; --reverse turns the
      order around. A file that cannot be read is reported on standard error
      with the reason and does not stop the others.
</translation>
    </message>
    <message>
        <source>--lang it o --lang en, prima o dopo il comando, sceglie la lingua dei messaggi;
senza, l&apos;inglese se lo chiedono LANGUAGE, LC_ALL, LC_MESSAGES o LANG, altrimenti
l&apos;italiano.
</source>
        <translation>--lang it or --lang en, before or after the command, chooses the language of
the messages; without it, English if LANGUAGE, LC_ALL, LC_MESSAGES or LANG asks
for it, Italian otherwise.
</translation>
    </message>
    <message>
        <source>FILEMAP &quot;-&quot; legge lo standard input. Con più FILEMAP, il risultato di ciascuno
è preceduto da &quot;==&gt; FILEMAP &lt;==&quot; e separato dal precedente da una riga vuota;
un file non valido o non leggibile non ferma gli altri.
Stato di uscita: 0 riuscito, 1 file non valido o non leggibile (anche uno solo),
2 errore d&apos;uso.
</source>
        <translation>MAPFILE &quot;-&quot; reads standard input. With several MAPFILEs, the result of each is
headed by &quot;==&gt; MAPFILE &lt;==&quot; and set off from the one before by a blank line; a
file that is invalid or cannot be read does not stop the others.
Exit status: 0 success, 1 a file invalid or unreadable (even a single one),
2 usage error.
</translation>
    </message>
    <message>
        <source>%1: un numero della riga non si legge, la riga viene saltata.</source>
        <translation>%1: a number on the line cannot be read; the line is skipped.</translation>
    </message>
    <message>
        <source>l&apos;immagine PNG non si può comporre: %1</source>
        <translation>the PNG image cannot be made: %1</translation>
    </message>
    <message>
        <source>%1 Indicalo con --from.</source>
        <translation>%1 Name it with --from.</translation>
    </message>
    <message>
        <source>%1 Con --force si scrive lo stesso.</source>
        <translation>%1 With --force it is written anyway.</translation>
    </message>
    <message>
        <source>il file contiene %1 gradiente, non c&apos;è il numero %2.</source>
        <translation>the file holds %1 gradient; there is no number %2.</translation>
    </message>
    <message>
        <source>il file contiene %1 gradienti, non c&apos;è il numero %2.</source>
        <translation>the file holds %1 gradients; there is no number %2.</translation>
    </message>
    <message>
        <source>il file non contiene un gradiente di nome &quot;%1&quot;.</source>
        <translation>the file holds no gradient named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>la cartella non esiste.</source>
        <translation>the folder does not exist.</translation>
    </message>
    <message>
        <source>seme: %1
</source>
        <translation>seed: %1
</translation>
    </message>
    <message>
        <source>avviso: </source>
        <translation>warning: </translation>
    </message>
    <message>
        <source>impossibile leggere il file: %1</source>
        <translation>cannot read the file: %1</translation>
    </message>
    <message>
        <source>impossibile scrivere il file: %1</source>
        <translation>cannot write the file: %1</translation>
    </message>
    <message>
        <source>lo standard output è un terminale: un&apos;immagine non vi si scrive. Reindirizzalo su un file o in un comando, o indica il file con -o.</source>
        <translation>standard output is a terminal: a picture is not written to it. Redirect it to a file or a command, or name the file with -o.</translation>
    </message>
    <message>
        <source>impossibile scrivere sullo standard output: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>l&apos;immagine JPEG è incompleta: il file finisce prima della fine dei dati.</source>
        <translation>the JPEG image is incomplete: the file ends before its data do.</translation>
    </message>
    <message>
        <source>l&apos;immagine JPEG ha più di %1 passate progressive e non si legge.</source>
        <translation>the JPEG image has more than %1 progressive scans and is not read.</translation>
    </message>
    <message>
        <source>l&apos;immagine JPEG è danneggiata o incompleta e non si legge (libjpeg: %1).</source>
        <translation>the JPEG image is damaged or incomplete and cannot be read (libjpeg: %1).</translation>
    </message>
    <message>
        <source>la lingua</source>
        <translation>the language</translation>
    </message>
    <message>
        <source>lingua sconosciuta &apos;%1&apos; per --lang (it, en o auto)</source>
        <translation>unknown language &apos;%1&apos; for --lang (it, en or auto)</translation>
    </message>
    <message>
        <source>errore interno: %1</source>
        <translation>internal error: %1</translation>
    </message>
    <message>
        <source>l&apos;immagine è di %1 x %2 pixel, più dei %3 che si possono leggere.</source>
        <translation>the image is %1 x %2 pixels, more than the %3 that can be read.</translation>
    </message>
    <message>
        <source>impossibile leggere il file: %1.</source>
        <translation>cannot read the file: %1.</translation>
    </message>
    <message>
        <source>il file non si può rileggere dall&apos;inizio.</source>
        <translation>the file cannot be read again from its start.</translation>
    </message>
    <message>
        <source>il file non è un&apos;immagine PNG né JPEG.</source>
        <translation>the file is neither a PNG nor a JPEG image.</translation>
    </message>
    <message>
        <source>l&apos;immagine PNG è danneggiata o incompleta e non si legge (libpng: %1).</source>
        <translation>the PNG image is damaged or incomplete and cannot be read (libpng: %1).</translation>
    </message>
    <message>
        <source>il file non contiene gradienti.</source>
        <translation>the file holds no gradients.</translation>
    </message>
    <message>
        <source>crescente</source>
        <translation>increasing</translation>
    </message>
    <message>
        <source>decrescente</source>
        <translation>decreasing</translation>
    </message>
    <message>
        <source>costante</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>non monotona</source>
        <translation>not monotonic</translation>
    </message>
    <message>
        <source>voce L C tinta DE00
</source>
        <translation>entry L C hue DE00
</translation>
    </message>
    <message>
        <source>riepilogo: salto massimo %1 dalla voce %2 alla %3; dalla 256 alla 1: %4; salti oltre 5: %5; luminosità %6
</source>
        <translation>summary: largest jump %1 from entry %2 to %3; from 256 to 1: %4; jumps over 5: %5; lightness %6
</translation>
    </message>
    <message>
        <source>--delay vale solo con --cycle-gif</source>
        <translation>--delay applies only with --cycle-gif</translation>
    </message>
    <message>
        <source>--smooth non vale con --cycle-gif: il GIF mostra i colori delle voci, senza sfumature</source>
        <translation>--smooth does not apply with --cycle-gif: the GIF shows the entries&apos; colours, unblended</translation>
    </message>
    <message>
        <source>da 1 a 256</source>
        <translation>1 to 256</translation>
    </message>
    <message>
        <source>centesimi di secondo, da 1 a 6000</source>
        <translation>hundredths of a second, 1 to 6000</translation>
    </message>
    <message>
        <source>il numero di fotogrammi</source>
        <translation>the number of frames</translation>
    </message>
    <message>
        <source>la durata</source>
        <translation>the duration</translation>
    </message>
    <message>
        <source>analyze vuole il file da leggere</source>
        <translation>analyze needs the file to read</translation>
    </message>
    <message>
        <source>analyze legge un solo file</source>
        <translation>analyze reads only one file</translation>
    </message>
    <message>
        <source>la visione</source>
        <translation>the view</translation>
    </message>
    <message>
        <source>simulate vuole la visione da simulare (--view grey, protan, deutan o tritan)</source>
        <translation>simulate needs the view to simulate (--view grey, protan, deutan or tritan)</translation>
    </message>
    <message>
        <source>simulate vuole il file da scrivere (-o USCITA.map)</source>
        <translation>simulate needs the file to write (-o OUTPUT.map)</translation>
    </message>
    <message>
        <source>simulate vuole il file da leggere</source>
        <translation>simulate needs the file to read</translation>
    </message>
    <message>
        <source>simulate legge un solo file</source>
        <translation>simulate reads only one file</translation>
    </message>
    <message>
        <source>grey, protan, deutan o tritan</source>
        <translation>grey, protan, deutan or tritan</translation>
    </message>
    <message>
        <source>per cento da 0 a 100</source>
        <translation>per cent from 0 to 100</translation>
    </message>
    <message>
        <source>--severity vale solo con --view protan, deutan o tritan</source>
        <translation>--severity applies only with --view protan, deutan or tritan</translation>
    </message>
    <message>
        <source>manca il comando (generate, keys, list, fit, render, convert, gradients, random, adjust, from-image, index, analyze, simulate o equalize)</source>
        <translation>the command is missing (generate, keys, list, fit, render, convert, gradients, random, adjust, from-image, index, analyze, simulate or equalize)</translation>
    </message>
    <message>
        <source>  sfumatrix-map render [--size LxA] [--center X,Y] [--width W] [--iterations N]
                       [--julia X,Y] [--smooth] [--offset K] -o USCITA.png FILEMAP
      Disegna l&apos;insieme di Mandelbrot (o di Julia con la costante X,Y) colorato
      con la mappa di FILEMAP e lo scrive come immagine PNG in USCITA.png. Un punto
      che sfugge all&apos;iterazione n prende il colore n mod 256 + 1, un punto interno
      il colore 1. Predefiniti: 640x480 pixel, centro -0.75,0, larghezza 3.5,
      256 iterazioni. --smooth sfuma tra colori vicini; --offset ruota la mappa
      di K posizioni (da 0 a 255). I numeri si scrivono con il punto decimale.
      Con --cycle-gif F [--delay CS] scrive invece in USCITA un GIF animato che
      si ripete senza fine: un ciclo completo dei colori (256 voci) diviso in F
      fotogrammi (da 1 a 256), ognuno di CS centesimi di secondo (4 se non
      indicato), a partire dalla rotazione di --offset. Ogni fotogramma ha per
      tavolozza la mappa ruotata; --smooth non vale, il GIF non sfuma.
</source>
        <translation>  sfumatrix-map render [--size WxH] [--center X,Y] [--width W] [--iterations N]
                       [--julia X,Y] [--smooth] [--offset K] -o OUTPUT.png MAPFILE
      Draws the Mandelbrot set (or a Julia set, with the constant X,Y) coloured
      with the map of MAPFILE and writes it as a PNG image to OUTPUT.png. A
      point that escapes at iteration n takes colour n mod 256 + 1, a point
      inside the set colour 1. Defaults: 640x480 pixels, centre -0.75,0, width
      3.5, 256 iterations. --smooth blends neighbouring colours; --offset turns
      the map by K entries (0 to 255). Numbers are written with a decimal point.
      With --cycle-gif F [--delay CS] it writes to OUTPUT an animated GIF
      instead, one that repeats for ever: a full cycle of the colours (256
      entries) split into F frames (1 to 256), each shown for CS hundredths of
      a second (4 unless told), starting from the turn of --offset. Each
      frame&apos;s palette is the turned map; --smooth does not apply, a GIF does
      not blend.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map analyze [--from FORMATO] FILE
      Misura la mappa di FILE (un file che convert legge; di più gradienti il
      primo) come la vede l&apos;occhio. Stampa la riga &quot;voce L C tinta DE00&quot;, poi
      una riga per voce, &quot;VOCE L C TINTA DE&quot;: luminosità, croma e tinta OKLab
      (la tinta in gradi, 0 per un grigio) e la differenza CIEDE2000 dalla voce
      seguente (per la 256, dalla voce 1, perché i frattali ripetono la mappa),
      tutte con 4 decimali; infine il riepilogo, &quot;riepilogo: salto massimo D
      dalla voce V alla W; dalla 256 alla 1: D; salti oltre 5: N; luminosità
      ...&quot;, con la luminosità crescente, decrescente, costante o non monotona.
</source>
        <translation>  sfumatrix-map analyze [--from FORMAT] FILE
      Measures the map of FILE (any file convert reads; of several gradients,
      the first) as the eye sees it. Prints the line &quot;entry L C hue DE00&quot;, then
      one line per entry, &quot;ENTRY L C HUE DE&quot;: OKLab lightness, chroma and hue
      (the hue in degrees, 0 for a grey) and the CIEDE2000 difference from the
      next entry (for 256, from entry 1, since fractals repeat the map), all
      with 4 decimals; last the summary, &quot;summary: largest jump D from entry V
      to W; from 256 to 1: D; jumps over 5: N; lightness ...&quot;, with the
      lightness increasing, decreasing, constant or not monotonic.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map simulate --view grey|protan|deutan|tritan [--severity P]
                         [--from FORMATO] FILE -o USCITA.map
      Scrive in USCITA.map la mappa di FILE come la vede chi ha una visione dei
      colori diversa: grey in scala di grigi (il grigio della stessa luminosità
      OKLab), protan, deutan e tritan con il modello di Machado, Oliveira e
      Fernandes (2009) alla gravità P per cento (da 0 a 100, 100 se non
      indicato: la visione dicromatica). USCITA &quot;-&quot; scrive sullo standard
      output.
</source>
        <translation>  sfumatrix-map simulate --view grey|protan|deutan|tritan [--severity P]
                         [--from FORMAT] FILE -o OUTPUT.map
      Writes to OUTPUT.map the map of FILE as someone with another colour
      vision sees it: grey in greyscale (the grey of the same OKLab
      lightness), protan, deutan and tritan by the model of Machado, Oliveira
      and Fernandes (2009) at a severity of P per cent (0 to 100, 100 unless
      told: dichromatic vision). OUTPUT &quot;-&quot; writes to standard output.
</translation>
    </message>
    <message>
        <source>il GIF animato non si può comporre: %1</source>
        <translation>the animated GIF cannot be made: %1</translation>
    </message>
    <message>
        <source>memoria insufficiente</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>l&apos;immagine JPEG chiede più di %1 MiB di memoria per essere decodificata.</source>
        <translation>the JPEG picture needs more than %1 MiB of memory to be decoded.</translation>
    </message>
    <message>
        <source>  sfumatrix-map equalize [--by lightness|colour|ciede2000] [--cyclic]
                         [--usage FILE] [--close-cycle] [-o USCITA] FILEMAP
      Rende la mappa percettivamente uniforme. Le voci sono punti in OKLab; il
      passo k va dalla voce k alla k+1 e misura |ΔL| (lightness, il valore
      predefinito), la distanza in OKLab (colour) o la differenza CIEDE2000
      (ciede2000); con --cyclic conta anche il passo dalla 256 alla 1. La voce k
      nuova sta alla lunghezza S(k-1)/255 del percorso di lunghezza S (S(k-1)/256
      con --cyclic), interpolata in OKLab tra le due voci del passo che la
      contiene, riportata in sRGB riducendo il croma e arrotondata all&apos;intero più
      vicino (le metà in su); i passi lunghi 0 si saltano. Con --usage FILE, un
      testo di 256 numeri (l&apos;uso di ogni voce nell&apos;immagine, la voce 1 per prima,
      separati da spazi, virgole o a capo; le righe con # in testa sono commenti),
      la voce k sta invece a S W(k)/W(fine), con W(1) = 0 e W(k) = W(k-1) +
      (u(k-1) + u(k))/2; con --cyclic W(fine) aggiunge (u(256) + u(1))/2. Con
      --close-cycle fonde poi le ultime m voci, con pesi i/m, verso il percorso
      diritto in OKLab dalla voce 256-m alla 1 su cui la 256 sta un passo uguale
      prima della 1, con m il minimo che porta il passo dalla 256 alla 1 entro 1,2
      volte la mediana dei passi. Sullo standard error stampa l&apos;uniformità (lo
      scarto quadratico medio dei passi dalla loro media, in percento della media)
      prima e dopo e, con --close-cycle, le voci fuse e la variazione massima.
      Una mappa senza lunghezza nella misura scelta è rifiutata.
</source>
        <translation>  sfumatrix-map equalize [--by lightness|colour|ciede2000] [--cyclic]
                         [--usage FILE] [--close-cycle] [-o OUTPUT] MAPFILE
      Makes the map perceptually even. The entries are points in OKLab; step k
      runs from entry k to k+1 and measures |ΔL| (lightness, the default), the
      distance in OKLab (colour) or the CIEDE2000 difference (ciede2000); with
      --cyclic the step from 256 back to 1 counts too. New entry k stands at
      length S(k-1)/255 of the path of length S (S(k-1)/256 with --cyclic),
      interpolated in OKLab between the two entries of the step that holds it,
      brought into sRGB by reducing chroma and rounded to the nearest whole
      number (halves up); steps of length 0 are passed over. With --usage FILE,
      a text of 256 numbers (the use of each entry in the picture, entry 1 first,
      separated by spaces, commas or line ends; lines starting with # are
      comments), entry k stands instead at S W(k)/W(end), with W(1) = 0 and W(k) =
      W(k-1) + (u(k-1) + u(k))/2; with --cyclic W(end) adds (u(256) + u(1))/2.
      With --close-cycle it then blends the last m entries, with weights i/m,
      toward the straight OKLab path from entry 256-m to entry 1 on which entry
      256 stands one even step before entry 1, with m the fewest that bring the
      step from 256 to 1 within 1.2 times the median step. On standard error it
      prints the unevenness (the RMS deviation of the steps from their mean, as
      a percentage of the mean) before and after and, with --close-cycle, the
      entries blended and the largest change. A map with no length under the
      chosen measure is refused.
</translation>
    </message>
    <message>
        <source>la misura</source>
        <translation>the measure</translation>
    </message>
    <message>
        <source>equalize vuole il file *.map da leggere</source>
        <translation>equalize needs the *.map file to read</translation>
    </message>
    <message>
        <source>equalize legge un solo file *.map</source>
        <translation>equalize reads a single *.map file</translation>
    </message>
    <message>
        <source>lightness, colour o ciede2000</source>
        <translation>lightness, colour or ciede2000</translation>
    </message>
    <message>
        <source>il file è troppo grande per un testo di 256 numeri.</source>
        <translation>the file is too large for a text of 256 numbers.</translation>
    </message>
    <message>
        <source>uniformità: prima %1, dopo %2</source>
        <translation>unevenness: before %1, after %2</translation>
    </message>
    <message>
        <source>; ciclo chiuso fondendo le ultime %1 voci, variazione massima %2</source>
        <translation>; cycle closed by blending the last %1 entries, largest change %2</translation>
    </message>
    <message>
        <source>uniformità: luminosità %1; colore %2; CIEDE2000 %3
</source>
        <translation>unevenness: lightness %1; colour %2; CIEDE2000 %3
</translation>
    </message>
    <message>
        <source>  sfumatrix-map analyze --score [--from FORMATO] FILE
      Come sopra, con in più l&apos;ultima riga &quot;uniformità: luminosità A; colore B;
      CIEDE2000 C&quot;: per ogni misura dei passi (|ΔL| in OKLab, la distanza in OKLab, la
      differenza CIEDE2000), dalla voce 1 alla 256, lo scarto quadratico medio dalla
      loro media in percento della media, con 2 decimali (0 per una mappa di un
      solo colore). Più è basso, più la mappa è uniforme.
</source>
        <translation>  sfumatrix-map analyze --score [--from FORMAT] FILE
      As above, with one more line at the end, &quot;unevenness: lightness A; colour B;
      CIEDE2000 C&quot;: for each measure of the steps (|ΔL| in OKLab, the distance in OKLab, the
      CIEDE2000 difference), from entry 1 to 256, the RMS deviation from their
      mean as a percentage of the mean, with 2 decimals (0 for a map of one
      colour). The lower it is, the more even the map.
</translation>
    </message>
    <message>
        <source>  sfumatrix-map render [--preset maps|kf] [--settings FILEKFR] [--radius R]
                       [--count whole|continuous] [--transfer FUNZIONE]
                       [--divide X] [--offset K] [--table map|kf]
                       [--blend | --no-blend] [--interior R,G,B] -o USCITA.png FILEMAP
      Colora come i programmi di frattali. --preset maps è la regola qui sopra;
      --preset kf quella di Kalles Fraktaler (KF): raggio 10000, conteggio
      continuous, tabella kf, sfumatura, il dithering di KF e interno nero.
      --settings prende da FILEKFR ColorMethod, IterDiv, ColorOffset, Smooth,
      Flat e InteriorColor sopra il preset kf; la mappa resta FILEMAP. --smooth
      vale come preset: maps con conteggio continuous e sfumatura. Si sceglie
      un solo preset (--preset kf con --settings è ammesso); le altre opzioni
      lo modificano, in qualunque punto della riga si trovino.
      --radius R (da 2 a 1e10): il punto sfugge all&apos;iterazione n, la prima con
      |z_n| &gt; R. --count whole conta n, continuous n + 1 - log2(ln|z_n| / ln R),
      senza salti tra una banda e l&apos;altra; con --preset kf e con --settings si
      conta come KF, uno in meno: n - 1 e n - log2(ln|z_n| / ln R).
      --transfer trasforma il conteggio x: linear x; sqrt radice quadrata di
      max(0, x); cbrt radice cubica di max(0, x); root4 radice quarta di
      max(0, x); log ln(max(1, x)); loglog ln(1 + ln(1 + x)); atan arcotangente
      di x; stretched C (x - min) / (max - min), con min e max la minima e la
      massima parte intera dei conteggi dell&apos;immagine; histogram
      C (F(k) + (F(k + 1) - F(k)) f), con k e f parte intera e frazionaria di x
      e F(k) la quota dei punti esterni con parte intera minore di k. C è un
      ciclo della tabella. --divide X (maggiore di 0, al massimo 1000000; è
      IterDiv di KF) divide il risultato per X e --offset K gli aggiunge K
      passi della tabella: ne viene la posizione p. --table map (C = 256) dà la
      voce floor(p) mod 256 + 1 della mappa, con K da 0 a 255. --table kf
      (C = 1024) dà la tabella di KF di 1024 colori fatta con le 256 voci della
      mappa come colori chiave (la voce k al posto 4(k - 1), in mezzo tre
      colori sfumati col coseno), con K da 0 a 1023, in 1024esimi del ciclo.
      --blend sfuma verso il colore seguente della tabella secondo la parte
      frazionaria di p, --no-blend no. --interior R,G,B (da 0 a 255) colora i
      punti interni; senza, hanno il colore della posizione K. Il PNG è
      indicizzato quando ogni punto ha il colore di una voce della mappa
      (tabella map, senza sfumatura né --interior), altrimenti RGB; solo
      allora vale --cycle-gif, che fa girare K.
</source>
        <translation>  sfumatrix-map render [--preset maps|kf] [--settings KFRFILE] [--radius R]
                       [--count whole|continuous] [--transfer FUNCTION]
                       [--divide X] [--offset K] [--table map|kf]
                       [--blend | --no-blend] [--interior R,G,B] -o OUTPUT.png MAPFILE
      Colours as fractal programs do. --preset maps is the rule above;
      --preset kf is Kalles Fraktaler&apos;s (KF): radius 10000, continuous count,
      the kf table, blending, KF&apos;s dithering and a black inside. --settings
      takes ColorMethod, IterDiv, ColorOffset, Smooth, Flat and InteriorColor
      from KFRFILE over the kf preset; the map is still MAPFILE. --smooth
      counts as a preset: maps with the continuous count and blending. Only
      one preset is chosen (--preset kf with --settings is allowed); the other
      options change it, wherever they stand on the line.
      --radius R (2 to 1e10): a point escapes at iteration n, the first with
      |z_n| &gt; R. --count whole counts n, continuous n + 1 - log2(ln|z_n| / ln R),
      with no jump from one band to the next; with --preset kf and with
      --settings the counts are KF&apos;s, one less: n - 1 and n - log2(ln|z_n| / ln R).
      --transfer turns the count x into: linear x; sqrt the square root of
      max(0, x); cbrt the cube root of max(0, x); root4 the fourth root of
      max(0, x); log ln(max(1, x)); loglog ln(1 + ln(1 + x)); atan the
      arctangent of x; stretched C (x - min) / (max - min), min and max being
      the least and greatest whole parts of the picture&apos;s counts; histogram
      C (F(k) + (F(k + 1) - F(k)) f), k and f being the whole and fractional
      parts of x and F(k) the share of the outside points whose whole part is
      below k. C is one cycle of the table. --divide X (above 0, at most
      1000000; KF&apos;s IterDiv) divides the result by X and --offset K adds K
      steps of the table: that gives the position p. --table map (C = 256)
      gives the map&apos;s entry floor(p) mod 256 + 1, with K from 0 to 255.
      --table kf (C = 1024) gives KF&apos;s table of 1024 colours made from the
      map&apos;s 256 entries as key colours (entry k at place 4(k - 1), three
      cosine-eased colours between), with K from 0 to 1023, in 1024ths of the
      cycle. --blend blends towards the table&apos;s next colour by the fractional
      part of p, --no-blend does not. --interior R,G,B (0 to 255) colours the
      inside points; without it they take the colour of position K. The PNG
      is indexed when every point has the colour of a map entry (the map
      table, no blending, no --interior), RGB otherwise; only then does
      --cycle-gif apply, turning K.
</translation>
    </message>
    <message>
        <source>maps o kf</source>
        <translation>maps or kf</translation>
    </message>
    <message>
        <source>un numero da 2 a 1e10</source>
        <translation>a number from 2 to 1e10</translation>
    </message>
    <message>
        <source>whole o continuous</source>
        <translation>whole or continuous</translation>
    </message>
    <message>
        <source>linear, sqrt, cbrt, root4, log, loglog, atan, stretched o histogram</source>
        <translation>linear, sqrt, cbrt, root4, log, loglog, atan, stretched or histogram</translation>
    </message>
    <message>
        <source>un numero maggiore di 0, al massimo 1000000</source>
        <translation>a number above 0, at most 1000000</translation>
    </message>
    <message>
        <source>map o kf</source>
        <translation>map or kf</translation>
    </message>
    <message>
        <source>R,G,B, tre numeri interi da 0 a 255</source>
        <translation>R,G,B, three whole numbers from 0 to 255</translation>
    </message>
    <message>
        <source>--blend e --no-blend si escludono</source>
        <translation>--blend and --no-blend exclude each other</translation>
    </message>
    <message>
        <source>--smooth non vale con --preset né con --settings: è già una colorazione</source>
        <translation>--smooth does not apply with --preset or --settings: it is a colouring already</translation>
    </message>
    <message>
        <source>--settings non vale con --preset maps: le impostazioni di KF partono dal preset kf</source>
        <translation>--settings does not apply with --preset maps: KF&apos;s settings start from the kf preset</translation>
    </message>
    <message>
        <source>da 0 a 1023, 1024esimi del ciclo con la tabella kf</source>
        <translation>0 to 1023, 1024ths of the cycle with the kf table</translation>
    </message>
    <message>
        <source>--cycle-gif vuole la tabella map: la tabella di KF ha 1024 colori, non le 256 voci della mappa</source>
        <translation>--cycle-gif needs the map table: KF&apos;s table has 1024 colours, not the map&apos;s 256 entries</translation>
    </message>
    <message>
        <source>--cycle-gif non vale con --blend: il GIF mostra i colori delle voci, senza sfumature</source>
        <translation>--cycle-gif does not apply with --blend: the GIF shows the entries&apos; colours, unblended</translation>
    </message>
    <message>
        <source>--cycle-gif non vale con --interior: il colore interno non è una voce della mappa</source>
        <translation>--cycle-gif does not apply with --interior: the inside colour is not a map entry</translation>
    </message>
    <message>
        <source>il preset</source>
        <translation>the preset</translation>
    </message>
    <message>
        <source>il conteggio</source>
        <translation>the count</translation>
    </message>
    <message>
        <source>la funzione</source>
        <translation>the function</translation>
    </message>
    <message>
        <source>il divisore</source>
        <translation>the divisor</translation>
    </message>
    <message>
        <source>la tabella</source>
        <translation>the table</translation>
    </message>
    <message>
        <source>il colore</source>
        <translation>the colour</translation>
    </message>
    <message>
        <source>  sfumatrix-map render --exr-in FILEEXR [OPZIONI DI COLORE] -o USCITA FILEMAP
  sfumatrix-map render --exr-out FILEEXR [OPZIONI] -o USCITA FILEMAP
      --exr-in colora i conteggi di un&apos;immagine EXR nella disposizione di Kalles
      Fraktaler (canali N, o N0 e N1, e NF) invece di calcolarli: l&apos;immagine ha
      la dimensione del file, e --size, --center, --width, --iterations, --julia
      e --radius non valgono. --exr-out scrive anche i conteggi calcolati in
      FILEEXR in quella disposizione (N = n - 1 + 1024, 0xFFFFFFFF per i punti
      interni, NF la parte frazionaria di n + 1 - log2(ln|z_n| / ln R)), con la
      posizione e la colorazione come testo .kfr quando un .kfr sa dirle. Con
      le stesse opzioni di colore, --exr-out e poi --exr-in danno la stessa
      immagine. Valgono anche con --cycle-gif.
</source>
        <translation>  sfumatrix-map render --exr-in EXRFILE [COLOUR OPTIONS] -o OUTPUT MAPFILE
  sfumatrix-map render --exr-out EXRFILE [OPTIONS] -o OUTPUT MAPFILE
      --exr-in colours the counts of an EXR picture in Kalles Fraktaler&apos;s
      layout (channels N, or N0 and N1, and NF) instead of computing them: the
      picture has the file&apos;s size, and --size, --center, --width, --iterations,
      --julia and --radius do not apply. --exr-out also writes the computed
      counts to EXRFILE in that layout (N = n - 1 + 1024, 0xFFFFFFFF for the
      inside points, NF the fractional part of n + 1 - log2(ln|z_n| / ln R)),
      with the location and the colouring as .kfr text where a .kfr can say
      them. With the same colour options, --exr-out then --exr-in give the
      same picture. Both apply with --cycle-gif too.
</translation>
    </message>
    <message>
        <source>--exr-in e --exr-out si escludono</source>
        <translation>--exr-in and --exr-out exclude each other</translation>
    </message>
    <message>
        <source>  sfumatrix-map render --location FILEKFR [--size LxA] [--exr-out FILEEXR]
                       [OPZIONI DI COLORE] -o USCITA.png [FILEMAP]
  sfumatrix-map render --zoom Z [--center X,Y] [--iterations N] [OPZIONI]
                       -o USCITA FILEMAP
      Disegna l&apos;insieme di Mandelbrot a qualunque profondità, come lo campiona
      Kalles Fraktaler: la vista è alta 4/Z, il pixel (i, j) sta a
      (X + (i - L/2) s, Y + (j - A/2) s) con s = 4/(Z A) e le divisioni intere, e
      la parte immaginaria cresce verso il basso (verso l&apos;alto con
      ImagPointsUp: 1). --location prende da FILEKFR Re, Im, Zoom, Iterations e
      ImagPointsUp, e le impostazioni di colore come --settings; i colori sono
      la mappa di FILEMAP o, senza FILEMAP, i Colors del file come colori chiave
      della tabella kf. Un file che disegna altro che z² + c, o una vista
      ruotata o stirata, è rifiutato. --zoom prende il centro da --center, con
      decimali di qualunque lunghezza (-0.75,0 se non indicato), e il limite da
      --iterations (da 1 a 10000000, 256 se non indicato); Z va da 1e-3 a meno
      di 1e100000. Non valgono --width, --julia né --exr-in.
</source>
        <translation>  sfumatrix-map render --location KFRFILE [--size WxH] [--exr-out EXRFILE]
                       [COLOUR OPTIONS] -o OUTPUT.png [MAPFILE]
  sfumatrix-map render --zoom Z [--center X,Y] [--iterations N] [OPTIONS]
                       -o OUTPUT MAPFILE
      Draws the Mandelbrot set at any depth, sampled as Kalles Fraktaler
      samples it: the view is 4/Z high, pixel (i, j) lies at
      (X + (i - W/2) s, Y + (j - H/2) s) with s = 4/(Z H) and whole-number
      divisions, and the imaginary part grows downwards (upwards with
      ImagPointsUp: 1). --location takes Re, Im, Zoom, Iterations and
      ImagPointsUp from KFRFILE, and the colour settings as --settings does;
      the colours are MAPFILE&apos;s map or, without MAPFILE, the file&apos;s Colors as
      the key colours of the kf table. A file that draws anything but z² + c,
      or a rotated or stretched view, is refused. --zoom takes the centre from
      --center, decimals of any length (-0.75,0 when not given), and the limit
      from --iterations (1 to 10000000, 256 when not given); Z goes from 1e-3
      to below 1e100000. --width, --julia and --exr-in do not apply.
</translation>
    </message>
    <message>
        <source>lo zoom</source>
        <translation>the zoom</translation>
    </message>
    <message>
        <source>--location non vale con --center, --zoom, --width, --iterations e --julia: la posizione è nel file</source>
        <translation>--location does not apply with --center, --zoom, --width, --iterations and --julia: the location is in the file</translation>
    </message>
    <message>
        <source>--location non vale con --settings, --preset e --smooth: i colori sono nel file</source>
        <translation>--location does not apply with --settings, --preset and --smooth: the colours are in the file</translation>
    </message>
    <message>
        <source>--zoom non vale con --width né con --julia: la vista è alta 4/Z sull&apos;insieme di Mandelbrot</source>
        <translation>--zoom does not apply with --width or --julia: the view is 4/Z high on the Mandelbrot set</translation>
    </message>
    <message>
        <source>--exr-in non vale con --location né con --zoom</source>
        <translation>--exr-in does not apply with --location or --zoom</translation>
    </message>
    <message>
        <source>--table map vuole un FILEMAP: senza, i colori sono i Colors del file nella tabella kf</source>
        <translation>--table map needs a MAPFILE: without one, the colours are the file&apos;s Colors in the kf table</translation>
    </message>
    <message>
        <source>X,Y con il punto decimale, di qualunque lunghezza</source>
        <translation>X,Y with a decimal point, of any length</translation>
    </message>
    <message>
        <source>il file non ha i Colors di Kalles Fraktaler: indica un FILEMAP</source>
        <translation>the file has no Kalles Fraktaler Colors: give a MAPFILE</translation>
    </message>
    <message>
        <source>--exr-in non vale con --size, --center, --width, --iterations, --julia e --radius: l&apos;immagine EXR ha già i suoi conteggi</source>
        <translation>--exr-in does not apply with --size, --center, --width, --iterations, --julia or --radius: the EXR picture has its counts already</translation>
    </message>
    <message>
        <source>--exr-out vuole un file, non lo standard output</source>
        <translation>--exr-out needs a file, not standard output</translation>
    </message>
    <message>
        <source>  sfumatrix-map equalize --usage FILEEXR [OPZIONI] FILEMAP
      Con un&apos;immagine EXR nel formato di Kalles Fraktaler al posto del testo, l&apos;uso
      di ogni voce è il numero di pixel che colora sotto la colorazione scritta
      nel file (quella di KF se il file non ne scrive), come in render --exr-in.
</source>
        <translation>  sfumatrix-map equalize --usage EXRFILE [OPTIONS] MAPFILE
      With an EXR picture in Kalles Fraktaler&apos;s layout instead of the text, the
      use of each entry is the number of pixels it colours under the colouring
      written in the file (KF&apos;s when the file writes none), as in render --exr-in.
</translation>
    </message>
</context>
</TS>
