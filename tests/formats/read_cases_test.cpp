// The reading cases of the text formats in one table: a file's bytes, and
// the gradients they read as or the refusal they get, each read through its
// format's row of the format table.

#include "format_registry.h"
#include "text_fixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sfumatrix::formats {
namespace {

struct Expected {
    int entry = 0;
    MapEntry colour{};
    std::size_t gradient = 0; // of the file's gradients, from 0
};

// How a refusal's reason holds its words.
enum class Words {
    Start,         // it starts with them
    Within,        // somewhere
    WithinAtLine,  // somewhere, and names "riga N" where the refusal has a line
};

struct ReadCase {
    std::string format{}; // the row's id in the format table
    std::string what{};   // told when the case fails
    std::string bytes{};
    // A reading: how many gradients, their names (unchecked where none are
    // given), entries, and the first one's tolerance (unchecked below 0).
    std::size_t gradients = 1;
    std::vector<std::string> names{};
    std::vector<Expected> entries{};
    int tolerance = -1;
    // A refusal: the line it is placed at and the words of its reason.
    std::optional<std::int64_t> refusedAt{};
    std::string words{};
    Words how = Words::Within;
    std::string id{}; // the case's name among the test's
};

// One line, as the test lists print it.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.id << ' ' << testing::PrintToString(c.what); }

MapEntry Rgb(int r, int g, int b)
{
    return {static_cast<std::int16_t>(r), static_cast<std::int16_t>(g), static_cast<std::int16_t>(b)};
}

std::string Shown(const std::string& bytes) { return bytes.substr(0, 200); }

// Rows in the shape each section's cases are written in.
struct NamedReading {
    const char* what;
    std::string text;
    std::vector<std::string> names;
    std::vector<Expected> entries; // of the first gradient, unless they say
};

struct Reading {
    const char* what;
    std::string text;
    std::vector<Expected> entries;
};

struct OneColour {
    const char* part; // of the file that sets the colour
    MapEntry colour;
};

struct NamedRefusal {
    const char* what;
    std::string text;
    std::int64_t line;
    std::string words;
};

struct Refusal {
    std::string text;
    std::int64_t line;
    std::string words;
};

void AddReadings(std::vector<ReadCase>& table, const char* format, int tolerance,
                 const std::vector<NamedReading>& rows)
{
    for (const NamedReading& r : rows)
        table.push_back({.format = format, .what = r.what, .bytes = r.text, .gradients = r.names.size(),
                         .names = r.names, .entries = r.entries, .tolerance = tolerance});
}

void AddRefusals(std::vector<ReadCase>& table, const char* format, Words how, const std::vector<NamedRefusal>& rows)
{
    for (const NamedRefusal& r : rows)
        table.push_back({.format = format, .what = r.what, .bytes = r.text, .refusedAt = r.line, .words = r.words,
                         .how = how});
}

void AddRefusals(std::vector<ReadCase>& table, const char* format, Words how, const std::vector<Refusal>& rows)
{
    for (const Refusal& r : rows)
        table.push_back({.format = format, .what = Shown(r.text), .bytes = r.text, .refusedAt = r.line,
                         .words = r.words, .how = how});
}

// ---- Kalles Fraktaler

// Entry k is table entry i = 4 (k - 1); t = i N / 1024, f' = sin((f - 1/2) pi) / 2 + 1/2,
// each channel f' key[q] + (1 - f') key[p] cut to its whole part. The one
// gradient has no name.
void KallesFraktalerCases(std::vector<ReadCase>& table)
{
    std::vector<NamedReading> readings;
    for (const Reading& r : std::vector<Reading>{
        // N = 2, keys A = (0,255,10), B = (255,0,200). k = 33: t = 1/4,
        // f' = 1/2 - sin(pi/4)/2 = 0.146447: R 37.34, G 217.66, B 37.82. k = 65:
        // f' = 1/2: 127.5, 127.5, 105. k = 129: t = 1, key B. k = 193: B back to A
        // half-way. k = 256: t = 1.9921875, f' = 0.999849: 0.038, 254.96, 10.03.
        {"two keys spread by the sine, wrapping round",
         "Colors: 0,255,10,255,0,200,\n",
         {{1, {0, 255, 10}}, {33, {37, 217, 37}}, {65, {127, 127, 105}}, {129, {255, 0, 200}},
          {193, {127, 127, 105}}, {256, {0, 254, 10}}}},
        // N = 3, keys (0,0,0), (255,255,255), (200,100,50). k = 86: t = 255/256,
        // f' = 0.9999624: 254.99. k = 87: t = 1 + 1/128, f' = 0.0001506: 254.99,
        // 254.98, 254.97. k = 171: t = 2 - 1/128, f' = 0.999849: 200.008, 100.02,
        // 50.03. k = 172: t = 2 + 1/256, f' = 0.0000376: 199.99, 99.996, 49.998.
        // k = 256: key 2 to key 0 nearly done: 0.068, 0.034, 0.017.
        {"three keys: the cut loses almost a whole unit",
         "Colors: 0,0,0,255,255,255,200,100,50\n",
         {{1, {0, 0, 0}}, {86, {254, 254, 254}}, {87, {254, 254, 254}}, {171, {200, 100, 50}},
          {172, {199, 99, 49}}, {256, {0, 0, 0}}}},
        // A .kfr location: other Key: value lines, CR LF ends, blanks after commas.
        {"the Colors line among other keys",
         "Re: -0.75\r\nIm: 0\r\nZoom: 1\r\nIterations: 200\r\nColors: 0,0,0, 255,255,255,\r\nSmooth: 1\r\n",
         {{1, {0, 0, 0}}, {65, {127, 127, 127}}, {129, {255, 255, 255}}}},
         })
        readings.push_back({r.what, r.text, {""}, r.entries});
    AddReadings(table, "kfp", -1, readings);

    std::string tooMany = "Colors: ";
    for (int i = 0; i < 3 * 1025; ++i)
        tooMany += "1,";
    AddRefusals(table, "kfp", Words::Within, std::vector<NamedRefusal>{
        {"no Colors line", "Re: 0\nIm: 0\n", 0, "Colors:"},
        {"empty file", "", 0, "Colors:"},
        {"one key", "Re: 0\nColors: 1,2,3,\n", 2, "meno di 2"},
        {"no keys", "Colors:\n", 1, "meno di 2"},
        {"more than 1024 keys", "x: 1\n" + tooMany + "\n", 2, "più di 1024"},
        {"not triples", "Colors: 1,2,3,4,5,\n", 1, "terne"},
        {"value above 255", "Colors: 1,2,3,4,256,6\n", 1, "256"},
        {"not a number", "Colors: 1,2,3,4,5x,6\n", 1, "\"5x\" non è un numero"},
        {"negative", "Colors: 1,2,3,-4,5,6\n", 1, "\"-4\" non è un numero"},
        {"empty item", "Colors: 1,2,,3,4,5,6\n", 1, "non è un numero"},
    });
}

// ---- Mandelbulber

// Entry k samples x = (k - 1) * (1/255), in floats; in a segment
// d = (x - p1) / (p2 - p1) and each channel is the whole part of
// c1 (1 - d) + c2 d.
void MandelbulberCases(std::vector<ReadCase>& table)
{
    AddReadings(table, "mandelbulber", 1, {
        // (100,0,0) at 0, (0,0,200) at 5000, and the first colour again at 10000.
        // k = 64: x = 0.24706, d = 0.49412: R 50.59, B 98.82. k = 192: x = 0.74902,
        // d = 0.49804 towards the closing copy: R 49.80, B 100.39.
        {"the first colour closes the gradient",
         "0 640000 5000 0000c8\n",
         {""},
         {{1, {100, 0, 0}}, {64, {50, 0, 98}}, {192, {49, 0, 100}}, {256, {100, 0, 0}}}},
        // Red and green both at 0: x = 0 falls in the zero-width segment between
        // them and takes red. The closing red sorts before the white at 10000, so
        // entry 256 is red. k = 2: d = 0.0098 from green to blue: G 252.5, B 2.5.
        // k = 103: x = 102 * (1/255) lands a hair past the stop at 0.4 in floats,
        // so blue is mixed with a trace of the closing red: B 254.99..., cut to
        // 254. k = 200: d = 0.634 from blue to the closing red: R 161.67, B 93.33.
        {"a zero-width segment gives its first colour",
         "0 ff0000 0 00ff00 4000 0000ff 10000 ffffff\n",
         {""},
         {{1, {255, 0, 0}}, {2, {0, 252, 2}}, {103, {0, 0, 254}}, {200, {161, 0, 93}}, {256, {255, 0, 0}}}},
        // Before the first stop (0.2) the first colour; k = 52, x = 51 * (1/255),
        // lands a hair past 0.2 in floats: G 254.99..., cut to 254; k = 53 is
        // d = 0.0098 from green to blue. Over two lines, with a ';'.
        {"before the first stop, its colour",
         "# gradiente\n2000 00ff00\n6000 0000FF;\n\n",
         {""},
         {{1, {0, 255, 0}}, {51, {0, 255, 0}}, {52, {0, 254, 0}}, {53, {0, 252, 2}}, {256, {0, 255, 0}}}},
        // Stops out of order are sorted; the closing copy is the first in the file.
        {"stops are sorted by position",
         "5000 0000c8 0 640000\n",
         {""},
         {{1, {100, 0, 0}}, {64, {50, 0, 98}}, {256, {0, 0, 200}}}},
        // Mandelbulber's gradient editor saves one line after a [gradient] mark,
        // and its loader reads that line only: what follows is not looked at.
        {"the editor's one line",
         "[gradient] 0 640000 5000 0000c8\nnon un gradiente\n",
         {""},
         {{1, {100, 0, 0}}, {64, {50, 0, 98}}, {192, {49, 0, 100}}, {256, {100, 0, 0}}}},
        // Single precision, as Mandelbulber: k = 8 samples x = 7 * (1/255 as a
        // float), d = x / 0.1, and 255 d is 70 exactly in floats; in doubles it is
        // 69.99999999999999, and with x = 7 / 255 in floats 69.99999: 69 both.
        {"the mix is a float's",
         "0 000000 1000 ffffff\n",
         {""},
         {{8, {70, 70, 70}}, {10, {90, 90, 90}}}},
        // A .fract file: every ..._gradient parameter, named after it; other
        // parameters (a colour list not named _gradient among them) ignored.
        // k = 64 of the second: x = 0.24706, d = 0.98824 from 200 to 0: 2.35.
        {"the gradients of a settings file",
         "# Mandelbulber settings file\r\n# version 2.34\r\n[main_parameters]\r\nDE_factor 0,6;\r\n"
         "mat1_surface_color_gradient 0 640000 5000 0000c8;\r\nnebula_iterations_colors 0 000000 100 zz;\r\n"
         "[fractal_1]\r\nmat2_luminosity_gradient 0 c80000 2500 000000;\r\n",
         {"mat1_surface_color_gradient", "mat2_luminosity_gradient"},
         {{1, {100, 0, 0}}, {64, {50, 0, 98}}, {192, {49, 0, 100}}, {64, {2, 0, 0}, 1}}},
    });
    AddRefusals(table, "mandelbulber", Words::Within, std::vector<NamedRefusal>{
        {"position without colour", "0 ff0000\n5000\n", 2, "senza il suo colore"},
        {"colour not six hex digits", "0 ff00g0\n", 1, "\"ff00g0\" non è un colore"},
        {"short colour", "0 fff\n", 1, "\"fff\" non è un colore"},
        {"position past 10000", "0 ff0000 10001 00ff00\n", 1, "\"10001\" non è una posizione"},
        {"position not whole", "0 ff0000 5e3 00ff00\n", 1, "\"5e3\" non è una posizione"},
        {"negative position", "[main_parameters]\nx_gradient -1 ff0000;\n", 2, "\"-1\" non è una posizione"},
        {"more after the ';'", "0 ff0000;\n5000 00ff00\n", 2, "segue il ;"},
        {"odd words in a parameter", "[p]\nmat1_surface_color_gradient 0 ff0000 10;\n", 2, "senza il suo colore"},
        {"parameter without stops", "[p]\nmat1_surface_color_gradient ;\n", 2, "senza nessun colore"},
        {"settings without gradients", "# Mandelbulber settings file\n[main_parameters]\nDE_factor 1;\n", 0,
         "nessun gradiente"},
        {"empty file", "", 0, "nessun gradiente"},
        {"only comments", "# nulla\n", 0, "nessun gradiente"},
        {"one line with a position alone", "[gradient] 0 ff0000 5000\n", 1, "senza il suo colore"},
        {"one line with a bad colour", "# x\n[gradient] 0 ff0000 5000 red\n", 2, "\"red\" non è un colore"},
        {"one line without stops", "[gradient]\n0 ff0000\n", 0, "nessun colore"},
    });
}

// ---- Ultra Fractal

// Entry of index I: round(I * 255 / 399) + 1.
void UltraFractalCases(std::vector<ReadCase>& table)
{
    AddReadings(table, "ugr", 0, {
        // Index 200 lands on entry 129 (127.82 rounds to 128). Black to red over
        // 128 entries: entry 65 is half-way, 127.5 rounded up. The wrap from 129
        // back to 1 is red to black: entry 256 is 1/128 of the way from black.
        {"wraps round from the last key to the first",
         "due {\ngradient:\n  title=\"Due\" smooth=no\n  index=0 color=0\n  index=200 color=255\n}\n",
         {"Due"},
         {{1, {0, 0, 0}}, {65, {128, 0, 0}}, {129, {255, 0, 0}}, {193, {128, 0, 0}}, {256, {2, 0, 0}}}},
        // -1 is place 399 (entry 256), 1000 is place 200 (entry 129). Entry 1 is
        // one step into the wrap from green (256) to blue (129 + 256): 255/129.
        {"negative and large indices wrap modulo 400",
         "giri {\ngradient:\n  index=-1 color=65280\n  index=1000 color=16711680\n}\n",
         {"giri"},
         {{129, {0, 0, 255}}, {256, {0, 255, 0}}, {1, {0, 253, 2}}, {2, {0, 251, 4}}}},
        // 10^20 - 1 is -1 modulo 400 (place 399, entry 256); -4 * 10^23 is place 0.
        {"indices of any length",
         "lunghi {\ngradient:\n  index=99999999999999999999 color=255\n  index=-400000000000000000000000 color=65280\n}\n",
         {"lunghi"},
         {{256, {255, 0, 0}}, {1, {0, 255, 0}}}},
        // Indices 1 and 2 both land on entry 2: the later (green) wins. Entry 1
        // is half-way round the two-step wrap from blue (256) to green (2).
        {"the later of two keys on one entry wins",
         "stessa {\ngradient:\n  index=1 color=255\n  index=2 color=65280\n  index=399 color=16711680\n}\n",
         {"stessa"},
         {{2, {0, 255, 0}}, {256, {0, 0, 255}}, {1, {0, 128, 128}}}},
        // Black to white over 255 entries eased: 255 s(j/255) = j^2 (765 - 2j) / 65025;
        // j = 64: 40.125, j = 128: 128.25, j = 1: 0.0117.
        {"smooth=yes eases each segment",
         "liscio {\ngradient:\n  smooth=yes\n  index=0 color=0\n  index=399 color=16777215\n}\n",
         {"liscio"},
         {{1, {0, 0, 0}}, {2, {0, 0, 0}}, {65, {40, 40, 40}}, {129, {128, 128, 128}}, {256, {255, 255, 255}}}},
        // A lone key fills the whole gradient.
        {"a single key fills every entry",
         "uno {\ngradient:\n  index=37 color=197121\n}\n",
         {"uno"},
         {{1, {1, 2, 3}}, {128, {1, 2, 3}}, {256, {1, 2, 3}}}},
        // Comments, an entry without a gradient, other sections (whose index=
        // keys are not colours), other keys and CR LF ends.
        {"ignores what is not the gradient",
         "; tavolozze\r\nsolo_opacita {\r\nopacity:\r\n  index=0 opacity=255\r\n}\r\n"
         "Primo {  ; il primo\r\ngradient:\r\n  numnodes=2 rotation=1\r\n  index=0 color=255 ; rosso\r\n"
         "  index=399 color=255\r\nopacity:\r\n  smooth=no index=200 opacity=0\r\nmapping:\r\n"
         "  index=100 color=65280\r\n}\r\n"
         "Secondo {\r\ngradient:\r\n title=\"Due parole; e { graffe }\" index=0 color=0\r\n}\r\n",
         {"Primo", "Due parole; e { graffe }"},
         {{1, {255, 0, 0}}, {100, {255, 0, 0}}, {200, {255, 0, 0}}, {256, {255, 0, 0}}}},
    });
    AddRefusals(table, "ugr", Words::WithinAtLine, std::vector<NamedRefusal>{
        {"index not a number", "a {\ngradient:\nindex=1.5 color=0\n}\n", 3, "non è un numero intero"},
        {"colour not a number", "a {\ngradient:\nindex=0\ncolor=12x\n}\n", 4, "non è un numero intero"},
        {"colour above range", "a {\ngradient:\nindex=0 color=16777216\n}\n", 3, "fuori dall'intervallo"},
        {"negative colour", "a {\ngradient:\nindex=0 color=-1\n}\n", 3, "fuori dall'intervallo"},
        {"index with a sign alone", "a {\ngradient:\nindex=- color=0\n}\n", 3, "non è un numero intero"},
        {"no gradient section", "a {\nopacity:\nindex=0 opacity=1\n}\n", 0, "nessun gradiente"},
        {"empty file", "", 0, "nessun gradiente"},
        {"gradient without colours", "a {\ngradient:\ntitle=\"x\"\n}\n", 2, "nessun colore"},
        {"index without colour", "a {\ngradient:\nindex=0 color=0\nindex=5\n}\n", 4, "senza il suo color"},
        {"index without colour before a section", "a {\ngradient:\nindex=5\nopacity:\n}\n", 3, "senza il suo color"},
        {"colour without index", "a {\ngradient:\ncolor=5\n}\n", 3, "senza l'index"},
        {"unclosed entry", "a {\ngradient:\nindex=0 color=0\n", 1, "non si chiude"},
        {"entry inside an entry", "a {\ngradient:\nb {\n}\n}\n", 3, "dentro la voce"},
        {"stray closing brace", "}\n", 1, "mai aperta"},
        {"unclosed quote", "a {\ngradient:\ntitle=\"x\n}\n", 3, "virgolette"},
        {"smooth neither yes nor no", "a {\ngradient:\nsmooth=forse index=0 color=0\n}\n", 3, "yes o no"},
    });
}

// ---- GIMP palettes and gradients

void GimpCases(std::vector<ReadCase>& table)
{
    AddRefusals(table, "gpl", Words::Start, std::vector<Refusal>{
        {"", 1, "Il file non è una tavolozza di GIMP"},
        {"GIMP Gradient\n0 0 0\n", 1, "Il file non è una tavolozza di GIMP"},
        {" GIMP Palette\n0 0 0\n", 1, "Il file non è una tavolozza di GIMP"},
        {"GIMP Palettes\n0 0 0\n", 1, "Il file non è una tavolozza di GIMP"},
        {"GIMP Palette\n1 2 3\n4 5\n", 3, "La riga 3 non è un colore"},
        {"GIMP Palette\n1 2 3\n4 5 6x\n", 3, "La riga 3 non è un colore"},
        {"GIMP Palette\n1 2 3\n-4 5 6\n", 3, "La riga 3 non è un colore"},
        {"GIMP Palette\n1 2 3\nName: tardi\n", 3, "La riga 3 non è un colore"},
        {"GIMP Palette\r\n#\r\n1 256 3\r\n", 3, "La riga 3 contiene il valore 256:"},
        {"GIMP Palette\n1 2 99999999999999999999\n", 2, "La riga 2 contiene il valore troppo grande:"},
        {"GIMP Palette\nName: vuota\n#\n", 0, "La tavolozza non contiene nessun colore"},
        {"GIMP Palette\n7 7 7 solo\n", 0, "La tavolozza contiene un solo colore"},
    });

    const std::string good = "0 0.5 1 0 0 0 1 1 1 1 1 0 0\n";
    AddRefusals(table, "ggr", Words::Start, std::vector<Refusal>{
        {"", 1, "Il file non è un gradiente di GIMP"},
        {"GIMP Palette\n1\n" + good, 1, "Il file non è un gradiente di GIMP"},
        {"GIMP Gradient\nName: x\n", 3, "La riga 3 deve dare il numero dei segmenti"},
        {"GIMP Gradient\nName: x\n0\n", 3, "La riga 3 deve dare il numero dei segmenti"},
        {"GIMP Gradient\n1 2\n" + good, 2, "La riga 2 deve dare il numero dei segmenti"},
        {"GIMP Gradient\n2\n0 0.25 0.5 0 0 0 1 1 1 1 1 0 0\n", 2, "Il file finisce prima dell'ultimo segmento"},
        {"GIMP Gradient\n1\n0 0.5 1 0 0 0 1 1 1 1 1 0\n", 3, "La riga 3 non è un segmento"},
        {"GIMP Gradient\n1\n0 0.5 1 0 0 0 1 1 1 1 1 0 0 0\n", 3, "La riga 3 non è un segmento"},
        {"GIMP Gradient\n1\n0 0.5 1 0 0 zero 1 1 1 1 1 0 0\n", 3, "La riga 3: \"zero\" non è un numero."},
        {"GIMP Gradient\n1\n0 0.5 1 0 0 nan 1 1 1 1 1 0 0\n", 3, "La riga 3: \"nan\" non è un numero."},
        {"GIMP Gradient\n1\n0 0.5 1 0 0 0 1 1 1 1 1 0.5 0\n", 3, "La riga 3: \"0.5\" non è un numero intero."},
        {"GIMP Gradient\n1\n0 0.5 1 0 0 0 1 1 1 1 1 6 0\n", 3, "La riga 3 indica una funzione di fusione sconosciuta (6)"},
        {"GIMP Gradient\n1\n0 0.5 1 0 0 0 1 1 1 1 1 0 3\n", 3, "La riga 3 indica un modello di colore sconosciuto (3)"},
        {"GIMP Gradient\n1\n0 0.5 1 0 0 0 1 1 1 1 1 0 0 5 0\n", 3, "La riga 3 indica un tipo di colore sconosciuto"},
        {"GIMP Gradient\n1\n0 0.5 1 0 0 1.5 1 1 1 1 1 0 0\n", 3, "La riga 3 contiene una componente di colore fuori"},
        {"GIMP Gradient\n1\n0 0.5 1 0 0 -0.1 1 1 1 1 1 0 0\n", 3, "La riga 3 contiene una componente di colore fuori"},
        {"GIMP Gradient\n1\n0 0.7 0.6 0 0 0 1 1 1 1 1 0 0\n", 3, "La riga 3 contiene posizioni fuori ordine"},
        {"GIMP Gradient\n1\n0.1 0.5 1 0 0 0 1 1 1 1 1 0 0\n", 3, "La riga 3 dà il primo segmento, che deve cominciare da 0."},
        {"GIMP Gradient\n2\n0 0.2 0.4 0 0 0 1 1 1 1 1 0 0\n0.5 0.7 1 0 0 0 1 1 1 1 1 0 0\n", 4,
         "La riga 4 dà un segmento che non comincia dove finisce il precedente."},
        {"GIMP Gradient\n1\n0 0.2 0.9 0 0 0 1 1 1 1 1 0 0\n", 3, "La riga 3 dà l'ultimo segmento, che deve finire a 1."},
        {"GIMP Gradient\n1\n" + good + "\n" + good, 5, "La riga 5 è di troppo"},
    });
    // Blank lines after the last segment are not extra segments.
    table.push_back({.format = "ggr", .what = "blank lines after the last segment",
                     .bytes = "GIMP Gradient\n1\n" + good + "\n \n"});
}

// ---- GMT colour tables

void GmtCases(std::vector<ReadCase>& table)
{
    // One slice of one colour: every entry takes it.
    for (const OneColour& c : std::vector<OneColour>{
            {"0 255/128/0 1 255/128/0", Rgb(255, 128, 0)},
            {"0 128 1 128", Rgb(128, 128, 128)},
            {"0 #ff8000 1 #FF8000", Rgb(255, 128, 0)},
            {"0 120-1-1 1 120-1-1", Rgb(0, 255, 0)},
            {"0 0-0-0.5 1 0-0-0.5", Rgb(128, 128, 128)},      // 127.5 rounds up
            {"0 0/100/100/0 1 0/100/100/0", Rgb(255, 0, 0)},  // c/m/y/k
            {"0 0/0/0/50 1 0/0/0/50", Rgb(128, 128, 128)},
            {"0 green 1 GREEN", Rgb(0, 255, 0)},              // X11's, not the web's 0/128/0
            {"0 NavyBlue 1 navyblue", Rgb(0, 0, 128)},
            {"0 gray80 1 Grey80", Rgb(204, 204, 204)},        // X11's numbered greys
            {"0 gray50 1 grey50", Rgb(127, 127, 127)},        // X11's level, not 127.5 rounded up
            {"0 gray0 1 gray0", Rgb(0, 0, 0)},
            {"0 darkorange1 1 DarkOrange1", Rgb(255, 127, 0)}, // not darkorange's 255/140/0
            {"0 darkorange3 1 darkorange3", Rgb(205, 102, 0)},
            {"0 azure4 1 azure4", Rgb(131, 139, 139)},
            {"0 10 20 30 1 10 20 30", Rgb(10, 20, 30)},       // separate fields
            {"0 0 100 100 0 1 0 100 100 0", Rgb(255, 0, 0)},  // separate CMYK fields
            {"0 255/0/0@50 1 red ;rosso L", Rgb(255, 0, 0)},  // transparency, label, flag
         })
        table.push_back({.format = "cpt", .what = c.part, .bytes = std::string(c.part) + '\n',
                         .entries = {{1, c.colour}, {200, c.colour}, {256, c.colour}}});

    AddRefusals(table, "cpt", Words::WithinAtLine, std::vector<Refusal>{
        {"0 black 1 black\n2 white 3 white\n", 2, "non comincia dove finisce"},
        {"# t\n0 black 2 black\n1 white 3 white\n", 3, "non comincia dove finisce"},
        {"0 black 1 verdolino\n", 1, "verdolino"},
        {"0 black 1 gray101\n", 1, "gray101"},
        {"0 black 1 gray080\n", 1, "gray080"},
        {"0 black 1 darkorange5\n", 1, "darkorange5"},
        {"0 black 1 darkorange0\n", 1, "darkorange0"},
        {"0 black 1 black2\n", 1, "black2"},
        {"0 300/0/0 1 red\n", 1, "da 0 a 255"},
        {"5 black 1 white\n", 1, "all'indietro"},
        {"0 black 1\n", 1, "non è una fascia"},
        {"# COLOR_MODEL = LAB\n0 black 1 white\n", 1, "modello di colore"},
        {"# solo commenti\nB black\n", 0, "nessuna fascia"},
    });
}

// ---- Flames (without flam3's collection: the refusals about it are the flame tests')

void FlameCases(std::vector<ReadCase>& table)
{
    const std::string ok = "<flame><color index=\"0\" rgb=\"1 2 3\"/></flame>";
    AddRefusals(table, "flame", Words::Within, std::vector<Refusal>{
        {ok + "\n<flame palette=\"4\"/>", 2, "non si trova"},
        {"<flame>\n<palette>" + Repeated("010203", 255) + "</palette></flame>", 2, "255 colori"},
        {"<flame>\n<palette>" + Repeated("010203", 257) + "</palette></flame>", 2, "257 colori"},
        {"<flame>\n<palette>" + Repeated("010203", 255) + "01020" + "</palette></flame>", 2, "esadecimali"},
        {"<flame>\n<palette>" + Repeated("0102g3", 256) + "</palette></flame>", 2, "esadecimali"},
        {"<flame>\n<palette count=\"128\">" + kHexRgb + "</palette></flame>", 2, "256"},
        {"<flame>\n<palette format=\"HSV\">" + kHexRgb + "</palette></flame>", 2, "RGB"},
        {"<flame>\n\n<color index=\"256\" rgb=\"1 2 3\"/></flame>", 3, "da 0 a 255"},
        {"<flame>\n<color rgb=\"1 2 3\"/></flame>", 2, "da 0 a 255"},
        {"<flame>\n<color index=\"1\" rgb=\"1 2\"/></flame>", 2, "tre numeri"},
        {"<flame>\n<color index=\"1\" rgb=\"1 2 3 4\"/></flame>", 2, "tre numeri"},
        {"<palettes>\n<palette number=\"1\" data=\"00FF0000\"/></palettes>", 2, "256"},
        {"<flame>\n<color index=\"1\" rgb=\"1 2 3\"></flame>", 2, "chiude"},
        {"<fiamma/>", 0, "nessuna fiamma"},
    });
}

// ---- SVG gradients

void SvgCases(std::vector<ReadCase>& table)
{
    // A single stop: its colour is the whole gradient's.
    for (const OneColour& c : std::vector<OneColour>{
            {"stop-color=\"green\"", {0, 128, 0}},
            {"stop-color=\"DarkSlateGray\"", {47, 79, 79}},
            {"stop-color=\"#f80\"", {255, 136, 0}},
            {"stop-color=\"#FF8001\"", {255, 128, 1}},
            {"stop-color=\"rgb(100%, 50%, 0%)\"", {255, 128, 0}}, // 127.5 rounded up
            {"stop-color=\"rgb(300, -5, 128.5)\"", {255, 0, 129}},
            {"stop-color=\"hsl(120, 100%, 25%)\"", {0, 128, 0}},
            {"stop-color=\"hsl(0.5turn 100% 50%)\"", {0, 255, 255}},
            {"stop-color=\"nessuno\"", {0, 0, 0}},
            {"stop-color=\"rgb(1, 2)\"", {0, 0, 0}},
            {"", {0, 0, 0}},
            {"style=\"stop-color: blue\" stop-color=\"red\"", {0, 0, 255}}, // style wins
            {"style=\"stop-opacity:0.5;STOP-COLOR:#00ff00 !important;\" stop-color=\"red\"", {0, 255, 0}},
            {"style=\"stop-color: rosso\" stop-color=\"red\"", {0, 0, 0}},
            {"style=\"stop-opacity: 1\" stop-color=\"red\"", {255, 0, 0}},
            {"stop-color=\"currentColor\" color=\"blue\" style=\"color: #102030\"", {16, 32, 48}},
            {"stop-color=\"currentColor\" color=\"blue\"", {0, 0, 255}},
            {"stop-color=\"currentColor\" color=\"non un colore\"", {255, 0, 0}}, // the gradient's
            {"stop-color=\"currentColor\" color=\"inherit\"", {255, 0, 0}},
            {"style=\"stop-color:currentcolor\"", {255, 0, 0}},
         })
        table.push_back({.format = "svg",
                         .what = c.part,
                         .bytes = Svg("<g color=\"yellow\"><linearGradient id=\"g\" style=\"color: red\"><stop offset=\"0\" "
                                      + std::string(c.part) + "/></linearGradient></g>"),
                         .entries = {{1, c.colour}, {256, c.colour}},
                         .tolerance = 1});

    std::string laughs = "<!DOCTYPE svg [\n<!ENTITY l0 \"#ff0000#ff0000\">\n";
    for (int i = 1; i <= 9; ++i) {
        laughs += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            laughs += "&l" + std::to_string(i - 1) + ";";
        laughs += "\">\n";
    }
    laughs += "]>\n<svg><linearGradient><stop stop-color=\"&l9;\"/></linearGradient></svg>";
    std::string deep = "<svg>\n";
    for (int i = 0; i < 10'000; ++i)
        deep += "<g>";
    AddRefusals(table, "svg", Words::Within, std::vector<Refusal>{
        {Svg("<linearGradient>\n<stop offset=\"0\">\n</linearGradient>"), 5, "La riga 5"},
        {"<svg>\n<linearGradient id=\"a\" id=\"b\"/></svg>", 2, "La riga 2"},
        {Svg("<rect width=\"10\" height=\"10\"/><radialGradient><stop/></radialGradient>"), 0, "linearGradient"},
        {Svg("<linearGradient id=\"vuoto\"/>"), 0, "stop"},
        {laughs, 13, "La riga 13"},
        {deep, 2, "annidati"},
        {"", 1, "La riga 1"},
    });
}

std::vector<ReadCase> Table()
{
    std::vector<ReadCase> table;
    KallesFraktalerCases(table);
    MandelbulberCases(table);
    UltraFractalCases(table);
    GimpCases(table);
    GmtCases(table);
    FlameCases(table);
    SvgCases(table);
    std::size_t number = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        number = i > 0 && table[i].format == table[i - 1].format ? number + 1 : 1;
        table[i].id = table[i].format + '_' + std::to_string(number);
    }
    return table;
}

class ReadCases : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadCases, ReadAsTheTableSays)
{
    const ReadCase& c = GetParam();
    const FileFormat* format = FormatNamed(c.format);
    ASSERT_NE(format, nullptr) << c.format;
    const GradientsResult result = format->read(c.bytes);
    if (c.refusedAt) {
        ASSERT_TRUE(result.failure) << c.what;
        EXPECT_TRUE(result.gradients.empty()) << c.what;
        EXPECT_EQ(result.failure->lineNumber, *c.refusedAt) << c.what;
        const std::string& reason = result.failure->reason;
        if (c.how == Words::Start) {
            EXPECT_EQ(reason.rfind(c.words, 0), 0u) << reason;
        } else {
            EXPECT_NE(reason.find(c.words), std::string::npos) << c.what << ": " << reason;
        }
        if (c.how == Words::WithinAtLine && *c.refusedAt > 0) {
            EXPECT_NE(reason.find("riga " + std::to_string(*c.refusedAt)), std::string::npos)
                << c.what << ": " << reason;
        }
        return;
    }
    ASSERT_FALSE(result.failure) << c.what << ": " << result.failure->reason;
    ASSERT_EQ(result.gradients.size(), c.gradients) << c.what;
    for (std::size_t i = 0; i < c.names.size(); ++i)
        EXPECT_EQ(result.gradients[i].name, c.names[i]) << c.what;
    for (const Expected& e : c.entries) {
        ASSERT_LT(e.gradient, result.gradients.size()) << c.what;
        EXPECT_EQ(result.gradients[e.gradient].map(e.entry), e.colour) << c.what << ", entry " << e.entry;
    }
    if (c.tolerance >= 0) {
        EXPECT_EQ(result.gradients[0].synthesisTolerance, c.tolerance) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ReadCases, testing::ValuesIn(Table()),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.id; });

} // namespace
} // namespace sfumatrix::formats
