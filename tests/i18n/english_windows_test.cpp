// Every window in English: no text a user can see or hear is still the
// Italian source of a message that the catalogue translates, and the access
// keys stay unique within each window and each menu.

#include "analysis_window.h"
#include "color_adjust_dialog.h"
#include "colouring_window.h"
#include "cycle_gif_dialog.h"
#include "entry_plot.h"
#include "form2.h"
#include "fractal_preview.h"
#include "gradient_chooser_dialog.h"
#include "image_palette_dialog.h"
#include "key_positions_dialog.h"
#include "library_window.h"
#include "list_box.h"
#include "listing_text.h"
#include "random_palette_dialog.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace sfumatrix {
namespace {

// Every '&' goes, including both halves of a doubled "&&". The text is taken by value, so the
// caller's string is left as it was.
QString WithoutAccessKeys(QString text) { return text.remove(QLatin1Char('&')); }

// The Italian sources of sfumatrix_en.ts whose English differs, as whole
// texts (each %n standing for anything) and as phrases found inside a longer
// text (an untranslated step name after "&Undo ", say).
class ItalianTexts {
public:
    // Reads the .ts catalogue as XML. Each translation is paired with the source read most
    // recently before it, and both the whole-text patterns and the inner phrases are built from
    // those pairs.
    explicit ItalianTexts(const QString& catalogue)
    {
        QFile file(catalogue);
        // EXPECT rather than ASSERT, so a file that fails to open is reported and reading goes on.
        // The count check below then fails as well, because no pairs are read.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << catalogue.toStdString();
        QXmlStreamReader xml(&file);
        QString source;
        std::vector<std::pair<QString, QString>> pairs;
        while (!xml.atEnd()) {
            // Only start tags matter; text, end tags and the document's own tokens are passed
            // over.
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The source is kept until its translation turns up, which relies on each message
            // giving its source before its translation.
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                pairs.emplace_back(source, xml.readElementText());
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // More than 200 pairs shows the real catalogue was read, not an empty or wrong file.
        EXPECT_GT(pairs.size(), 200u);
        QStringList english;
        // All translations, without access keys, including those identical to their source. They
        // are used to drop phrases that also occur in English text.
        for (const auto& [italian, translation] : pairs)
            english << WithoutAccessKeys(translation);
        for (const auto& [italian, translation] : pairs) {
            // A text left the same in English, such as "Sfumatrix" or "&OK", is no sign of Italian
            // and gets no pattern.
            if (italian == translation)
                continue;
            // Splits at each '%' followed by one digit. For example, "Numero di colori inseriti:
            // %1" gives "Numero di colori inseriti: " and "". Escaped and joined with ".*", these
            // match "Numero di colori inseriti: 3".
            QStringList pieces = italian.split(QRegularExpression(QStringLiteral("%\\d")));
            for (QString& piece : pieces)
                piece = QRegularExpression::escape(piece);
            const QString pattern = pieces.join(QStringLiteral(".*"));
            // Anchored, so the pattern must cover the whole shown text. DotMatchesEverything lets
            // a placeholder stand for text spread over several lines.
            wholes_.emplace_back(italian, QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                             QRegularExpression::DotMatchesEverythingOption));
            const QString phrase = WithoutAccessKeys(italian).trimmed();
            const bool inEnglish = std::any_of(english.begin(), english.end(),
                                               [&](const QString& text) { return text.contains(phrase); });
            // Phrases shorter than 8 characters, holding a placeholder, or found inside any
            // English translation would flag correct English, so they are not kept. "generazione
            // della mappa" passes all three tests.
            if (phrase.size() >= 8 && !phrase.contains(QLatin1Char('%')) && !inEnglish)
                phrases_.push_back(phrase);
        }
    }

    // The Italian source that `text` shows, or nothing.
    std::optional<QString> italianIn(const QString& text) const
    {
        // Whole patterns are tried first, against the raw text with its '&' marks, so "S&trumenti"
        // gives back its own source. A pattern whose '&' sits elsewhere would not match.
        for (const auto& [italian, whole] : wholes_)
            if (whole.match(text).hasMatch())
                return italian;
        // Phrases were stored without '&', so the shown text loses its '&' too before the search.
        // This is how a phrase after "&Undo " is still found.
        const QString plain = WithoutAccessKeys(text);
        for (const QString& phrase : phrases_)
            if (plain.contains(phrase))
                return phrase;
        return std::nullopt;
    }

private:
    // Each differing source with its anchored pattern, in catalogue order; the first match wins.
    std::vector<std::pair<QString, QRegularExpression>> wholes_;
    // Differing sources, without '&', that are long enough and absent from every English text.
    std::vector<QString> phrases_;
};

// Built on the first call and then shared by every test. SFUMATRIX_EN_TS is the catalogue path the
// build supplies.
const ItalianTexts& Italian()
{
    static const ItalianTexts texts(QStringLiteral(SFUMATRIX_EN_TS));
    return texts;
}

// One visible text and where it came from; `where` only labels failure messages.
struct Shown {
    QString where;
    QString text;
};

// An action's text, tips and What's This, plus the title of a submenu it opens.
void AddAction(std::vector<Shown>& shown, const QAction* action)
{
    const QString where = QStringLiteral("action ") + action->objectName();
    for (const QString& text : {action->text(), action->toolTip(), action->statusTip(), action->whatsThis()})
        shown.push_back({where, text});
    if (action->menu())
        shown.push_back({where, action->menu()->title()});
}

// Every text of a window: titles, labels, buttons, items, tips, accessible
// names and descriptions, menus and their actions.
std::vector<Shown> TextsOf(QWidget* window)
{
    std::vector<Shown> shown;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself, so it is added at the front to have its title
    // checked.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const QString where = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                              + widget->objectName();
        // Empty values are collected too; ExpectEnglish skips them.
        for (const QString& text : {widget->windowTitle(), widget->accessibleName(), widget->accessibleDescription(),
                                    widget->toolTip(), widget->statusTip(), widget->whatsThis()})
            shown.push_back({where, text});
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown.push_back({where, button->text()});
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown.push_back({where, label->text()});
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            shown.push_back({where, group->title()});
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            shown.push_back({where, line->placeholderText()});
        if (auto* menu = qobject_cast<QMenu*>(widget))
            shown.push_back({where, menu->title()});
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                shown.push_back({where, box->itemText(i)});
        // QSpinBox and QDoubleSpinBox are separate classes, so each needs its own cast.
        if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            shown.push_back({where, spin->prefix()});
            shown.push_back({where, spin->suffix()});
        }
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) {
            shown.push_back({where, spin->prefix()});
            shown.push_back({where, spin->suffix()});
        }
        // Only column 0 and the first 50 rows, in four roles, to keep long lists cheap.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            for (int row = 0; row < std::min(view->model()->rowCount(), 50); ++row)
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole),
                                 int(Qt::AccessibleDescriptionRole)})
                    shown.push_back({where, view->model()->index(row, 0).data(role).toString()});
        }
        // Actions attached to a widget. The search below also finds actions owned anywhere under
        // the window, so some texts may be checked twice, which only repeats a failure.
        for (const QAction* action : widget->actions())
            AddAction(shown, action);
    }
    for (const QAction* action : window->findChildren<QAction*>())
        AddAction(shown, action);
    return shown;
}

void ExpectEnglish(const std::vector<Shown>& shown)
{
    // Counts the non-empty texts. If none were found, the collector saw nothing and the window
    // would otherwise pass untested.
    int checked = 0;
    for (const Shown& item : shown) {
        if (item.text.isEmpty())
            continue;
        ++checked;
        if (const auto italian = Italian().italianIn(item.text))
            ADD_FAILURE() << item.where.toStdString() << " shows \"" << item.text.toStdString()
                          << "\", the Italian \"" << italian->toStdString() << "\"";
    }
    EXPECT_GT(checked, 0);
}

void ExpectEnglish(QWidget* window) { ExpectEnglish(TextsOf(window)); }

// Message boxes are captured as requests, not shown, so their title and text are checked as plain
// strings.
void ExpectEnglish(const std::vector<MessageBoxRequest>& messages)
{
    std::vector<Shown> shown;
    for (const MessageBoxRequest& message : messages) {
        shown.push_back({QStringLiteral("message title"), message.title});
        shown.push_back({QStringLiteral("message"), message.text});
    }
    ExpectEnglish(shown);
}

// The letter after a single '&', lower case; nothing without one.
std::optional<QChar> AccessKey(const QString& text)
{
    // Stops one short of the end, so a trailing '&' gives nothing. A doubled "&&" is a literal
    // ampersand and both characters are stepped over; for "Salt && &Pepper" the key is 'p'.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // Lower case, so "&Open" and "&options" are seen as the same key.
        return text[i + 1].toLower();
    }
    return std::nullopt;
}

void ExpectUniqueKeys(const QString& where, const QStringList& texts)
{
    std::map<QChar, QString> taken;
    for (const QString& text : texts) {
        const auto key = AccessKey(text);
        if (!key)
            continue;
        // emplace leaves an existing entry alone. When `fresh` is false, `at` points at the
        // earlier text that already holds the key.
        const auto [at, fresh] = taken.emplace(*key, text);
        EXPECT_TRUE(fresh) << where.toStdString() << ": \"" << text.toStdString() << "\" and \""
                           << at->second.toStdString() << "\" share the key " << QString(*key).toStdString();
    }
}

// Within the window (its controls, its labels and its menu bar) and within each menu.
void ExpectUniqueAccessKeys(QWidget* window)
{
    QStringList controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Children that are top-level windows of their own, such as dialogs parented here, have
        // their own key space and are skipped.
        if (widget->window() != window)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            controls << button->text();
        if (auto* label = qobject_cast<QLabel*>(widget))
            controls << label->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            controls << group->title();
        // The menu bar's titles share keys with the window's controls. Each menu's items are
        // checked on their own below.
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            for (const QAction* action : bar->actions())
                controls << action->text();
    }
    ExpectUniqueKeys(window->windowTitle(), controls);
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text();
        ExpectUniqueKeys(menu->title(), items);
    }
}

void CheckWindow(QWidget* window)
{
    // ASSERT inside a void helper ends only this helper, not the calling test.
    ASSERT_NE(window, nullptr);
    ExpectEnglish(window);
    ExpectUniqueAccessKeys(window);
}

// The fixture provides `window`, `platform`, appendKeys, takeMessages and the program folder these
// tests use.
class EnglishWindowsTest : public WindowTest {};

TEST_F(EnglishWindowsTest, TheMainWindowItsMenusAndItsMessages)
{
    // The Tools menu title is checked exactly as well as by the Italian scan.
    EXPECT_EQ(window->tools().toolsMenu->title(), QStringLiteral("&Tools"));
    CheckWindow(window.get());
    // Refused before any colour, then texts that change with the work: the
    // colour count, the bar, the step named in Undo.
    window->Genera_Click();
    appendKeys({kBlack, kOrange, kWhite});
    window->Genera->trigger();
    QApplication::processEvents();
    // The Undo text names the last step after a fixed English prefix, which lets the phrase check
    // catch an Italian step name.
    EXPECT_TRUE(window->tools().undoAction->text().startsWith(QStringLiteral("&Undo "))) << window->tools().undoAction->text().toStdString();
    CheckWindow(window.get());
    // Messages from both the refusal and the generation are checked together.
    const std::vector<MessageBoxRequest> messages = takeMessages();
    ASSERT_FALSE(messages.empty());
    ExpectEnglish(messages);
}

// The core's texts reach the windows in English too: a refusal with its line
// number, and the listing's title (its lines are data and stay as they are).
TEST_F(EnglishWindowsTest, TheCoresMessagesAndTheListingsTitle)
{
    appendKeys({kBlack, kOrange, kWhite});
    ASSERT_GT(window->List1->count(), 0);
    const QString title = window->List1->line(0);
    // Differing from the core's own title constant shows the listing's first line went through
    // translation.
    EXPECT_NE(title, QString::fromUtf8(kKeyListTitle.data(), static_cast<qsizetype>(kKeyListTitle.size())));
    EXPECT_EQ(Italian().italianIn(title), std::nullopt) << title.toStdString();

    WriteFile(pathInFolder(QStringLiteral("rotta.gpl")), "GIMP Palette\nName: rotta\n300 0 0\n");
    platform.openNames.push_back(pathInFolder(QStringLiteral("rotta.gpl")));
    window->tools().importAction->trigger();
    const std::vector<MessageBoxRequest> messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Line 3 holds the value 300"))) << messages[0].text.toStdString();
    EXPECT_EQ(Italian().italianIn(messages[0].text), std::nullopt) << messages[0].text.toStdString();
}

TEST_F(EnglishWindowsTest, TheInformationWindowReadsTheEnglishHelpWhenThereIsOne)
{
    // Both help files are written, so the English one must be chosen over the Italian.
    WriteFile(pathInFolder(QStringLiteral("help.txt")), "Aiuto\r\n");
    WriteFile(pathInFolder(QStringLiteral("help-en.txt")), "Help\r\n");
    window->Info_programma_Click();
    QApplication::processEvents();
    CheckWindow(window->infoWindow());
    EXPECT_EQ(window->infoWindow()->Text1->toPlainText(), QStringLiteral("Help\n"));
    window->infoWindow()->Command1->click();
    QApplication::processEvents();
    // Flushes deferred deletions left by the close click, before the English help is removed and
    // the window is opened again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Without it, the Italian help rather than none, and no complaint.
    QFile::remove(pathInFolder(QStringLiteral("help-en.txt")));
    window->Info_programma_Click();
    QApplication::processEvents();
    // The Italian help is shown in place of a missing English one, and takeMessages shows no
    // refusal was raised.
    EXPECT_EQ(window->infoWindow()->Text1->toPlainText(), QStringLiteral("Aiuto\n"));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(EnglishWindowsTest, TheFractalPreview)
{
    window->tools().previewAction->trigger();
    QApplication::processEvents();
    CheckWindow(window->tools().previewWindow());
}

TEST_F(EnglishWindowsTest, TheColouringPanel)
{
    window->tools().colouringPanelAction->trigger();
    QApplication::processEvents();
    CheckWindow(window->tools().colouringWindow());
}

TEST_F(EnglishWindowsTest, TheMapAnalysisWithItsSummaryValuesAndUsage)
{
    appendKeys({kBlack, kOrange, kWhite});
    window->Genera->trigger();
    window->tools().analysisAction->trigger();
    AnalysisWindow* analysis = window->tools().analysisWindow();
    ASSERT_NE(analysis, nullptr);
    CheckWindow(analysis); // before any usage: the empty plot's text
    std::array<std::uint32_t, 256> usage{};
    usage[9] = 42;
    analysis->showUsage(usage);
    const QPoint at = analysis->UsagePlot->pointOf(10);
    QMouseEvent move(QEvent::MouseMove, at, analysis->UsagePlot->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(analysis->UsagePlot, &move);
    EXPECT_TRUE(analysis->Status->text().startsWith(QStringLiteral("Entry 10: "))) << analysis->Status->text().toStdString();
    CheckWindow(analysis);
}

TEST_F(EnglishWindowsTest, TheMapCollection)
{
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("raccolta")));
    std::string map;
    for (int entry = 0; entry < 256; ++entry)
        map += std::to_string(entry) + " 0 0\r\n";
    WriteFile(pathInFolder(QStringLiteral("raccolta/tramonto.map")), map);
    // A two-number line beside the full 256-entry map in the same collection folder.
    WriteFile(pathInFolder(QStringLiteral("raccolta/rotto.map")), "1 2\r\n");
    // The collection's folder list is set through the platform's stored settings, before the
    // window is opened.
    platform.strings[QStringLiteral("RaccoltaMappe/cartelle")] = {pathInFolder(QStringLiteral("raccolta"))};
    window->tools().libraryAction->trigger();
    LibraryWindow* library = window->tools().libraryWindow();
    ASSERT_NE(library, nullptr);
    // Reading happens in the background. This allows up to 2000 rounds of about 10 ms for it to
    // finish before the texts are gathered.
    for (int wait = 0; wait < 2000 && library->reading(); ++wait)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(library->reading());
    CheckWindow(library);
}

TEST(EnglishDialogsTest, ThePaletteWindowsAndTheSmallDialogs)
{
    // A trial callback that does nothing, since only the dialogs' texts are checked here.
    const auto trial = [](const MapTableType&) {};
    RandomPaletteDialog random(trial);
    CheckWindow(&random);

    ColorAdjustDialog adjust(MapTableType{}, trial);
    CheckWindow(&adjust);

    ImagePaletteDialog image({trial, [] { return std::optional<QString>(); }, [](const QString&) {}});
    CheckWindow(&image);
    QTemporaryDir folder;
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString png = folder.filePath(QStringLiteral("prova.png"));
    ASSERT_TRUE(picture.save(png));
    // openImage gives nothing on success and a message when it refuses. The window is checked
    // again after a successful load, and the refusal text is checked on its own.
    EXPECT_FALSE(image.openImage(png));
    CheckWindow(&image);
    const std::optional<QString> refused = image.openImage(folder.filePath(QStringLiteral("manca.png")));
    ASSERT_TRUE(refused);
    EXPECT_EQ(Italian().italianIn(*refused), std::nullopt) << refused->toStdString();

    GradientChooserDialog chooser(QStringLiteral("raccolta.ugr"),
                                  {{QStringLiteral("uno"), {0x000000, 0xFFFFFF}}, {QStringLiteral("due"), {0xFF, 0xFF00}}});
    CheckWindow(&chooser);

    // Three key colours with their positions, so the dialog's list holds rows to scan.
    KeyPositionsDialog positions({{0x000000, 1}, {0x0080FF, 100}, {0xFFFFFF, 256}});
    CheckWindow(&positions);

    CycleGifDialog gif(CycleGifSettings{}, true);
    CheckWindow(&gif);
}

// The checker itself: Italian found, English and texts the catalogue keeps alone.
TEST(ItalianTextsTest, FindsTheItalianWholeAndInside)
{
    // The checker's own test: a whole source is given back with its '&', a filled placeholder
    // matches its pattern, and a phrase is found after an English prefix.
    EXPECT_EQ(Italian().italianIn(QStringLiteral("S&trumenti")), QStringLiteral("S&trumenti"));
    EXPECT_EQ(Italian().italianIn(QStringLiteral("Numero di colori inseriti: 3")),
              QStringLiteral("Numero di colori inseriti: %1"));
    EXPECT_EQ(Italian().italianIn(QStringLiteral("&Undo generazione della mappa")),
              QStringLiteral("generazione della mappa"));
    // None of these English texts may be flagged. "Sfumatrix" and "&OK" are kept the same by the
    // catalogue, so they have no pattern.
    for (const char* english : {"&Tools", "Colours entered: 3", "&Undo Generating the Map", "Sfumatrix", "&OK"})
        EXPECT_EQ(Italian().italianIn(QString::fromUtf8(english)), std::nullopt) << english;
}

} // namespace
} // namespace sfumatrix
