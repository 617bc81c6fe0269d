// Map files given from outside the window: named on the command line (as the
// file manager starts the program) or dropped on it. Each loads exactly as if
// chosen in the open dialog, and only while a load is allowed.

#include "window_fixture.h"

#include "color_value.h"
#include "list_box.h"
#include "map_file_format.h"
#include "panel_3d.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <memory>

#include <sys/stat.h>

namespace sfumatrix {
namespace {

std::string Ramp(int lines, const char* lineEnd = "\r\n")
{
    std::string text;
    for (int j = 0; j < lines; ++j)
        text += std::to_string(j) + " " + std::to_string(255 - j) + " 7" + lineEnd;
    return text;
}

// A second window with a program folder of its own, to compare with the
// fixture's window.
struct OtherWindow {
    QTemporaryDir folder;
    PaletteState state;
    ScriptedPlatform platform{folder.path()};
    ScriptedDialogs dialogs;
    std::unique_ptr<Form1> window;

    OtherWindow()
    {
        window = std::make_unique<Form1>(state, platform, dialogs);
        window->Form_Load();
        window->show();
    }
};

std::vector<std::string> Lines(const Form1& window)
{
    std::vector<std::string> lines;
    for (int i = 0; i < window.List1->count(); ++i)
        lines.push_back(window.List1->line(i).toStdString());
    return lines;
}

MessageBoxRequest Refused(const QString& path)
{
    return Refusal(QStringLiteral("Il file %1 non viene caricato: è già stato caricato un file o generata una "
                                  "mappa.\nPer caricare un altro file usare prima \"Resetta\".")
                       .arg(path));
}

class OpenFilesTest : public WindowTest {
protected:
    // Drags data over the window; whether the window takes it.
    bool dragEnter(QMimeData& data)
    {
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        return enter.isAccepted();
    }

    // Drops data on the window and lets the load that follows run.
    void drop(QMimeData& data)
    {
        QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        QApplication::processEvents();
    }

    static QMimeData* files(const QList<QUrl>& urls)
    {
        auto* data = new QMimeData;
        data->setUrls(urls);
        return data;
    }
};

struct MapCase {
    const char* name;
    std::string bytes;
};

TEST_F(OpenFilesTest, AGivenFileLoadsExactlyAsTheOpenDialogWould)
{
    const MapCase cases[] = {
        {"a ramp of 256 lines", Ramp(256)},
        {"a short file with LF ends and a line of two numbers", Ramp(40, "\n") + "5 5\n"},
        {"an unreadable line among good ones", Ramp(10) + "1 2 x3\r\n" + Ramp(10)},
        {"a value out of range", Ramp(10) + "40000 0 0\r\n"},
        {"not a text file", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
    };
    for (const MapCase& c : cases) {
        OtherWindow byDialog;
        OtherWindow given;
        const QString path = pathInFolder("mappa di prova.map");
        WriteFile(path, c.bytes);
        byDialog.platform.openNames = {path};
        byDialog.window->Command6_Click();
        given.window->openMapFiles({path});

        EXPECT_EQ(given.platform.shownMessages, byDialog.platform.shownMessages) << c.name;
        EXPECT_EQ(given.state.KeyColors, byDialog.state.KeyColors) << c.name;
        EXPECT_EQ(given.state.MapTable, byDialog.state.MapTable) << c.name;
        EXPECT_EQ(given.state.NextKeyIndex, byDialog.state.NextKeyIndex) << c.name;
        EXPECT_EQ(Lines(*given.window), Lines(*byDialog.window)) << c.name;
        EXPECT_EQ(given.window->windowTitle(), byDialog.window->windowTitle()) << c.name;
        EXPECT_EQ(given.window->Command6->isEnabled(), byDialog.window->Command6->isEnabled()) << c.name;
        EXPECT_EQ(given.window->Carica->isEnabled(), byDialog.window->Carica->isEnabled()) << c.name;
        EXPECT_EQ(given.window->SSPanel1->caption(), byDialog.window->SSPanel1->caption()) << c.name;
        EXPECT_EQ(ReadFile(given.folder.filePath("FILE.TXT")), ReadFile(byDialog.folder.filePath("FILE.TXT")))
            << c.name;
        EXPECT_TRUE(given.platform.fileDialogFilters.empty()) << c.name; // no dialog was shown
    }
}

TEST_F(OpenFilesTest, AFileGivenWhenNoLoadIsAllowedIsRefusedAndChangesNothing)
{
    const QString path = pathInFolder("in.map");
    WriteFile(path, Ramp(256));
    appendKeys({kRed, kBlue});
    window->Command2_Click(); // a generation disables loading
    const PaletteState before = state;
    const auto lines = listLines();

    window->openMapFiles({path});
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{Refused(path)});
    EXPECT_EQ(state.KeyColors, before.KeyColors);
    EXPECT_EQ(state.MapTable, before.MapTable);
    EXPECT_EQ(listLines(), lines);
    EXPECT_EQ(window->windowTitle(), "Sfumatrix");
    EXPECT_FALSE(QFile::exists(pathInFolder("FILE.TXT")));

    // After a reset the same file loads.
    platform.messageAnswers = {MsgButton::Yes};
    window->Command4_Click();
    takeMessages();
    window->openMapFiles({path});
    EXPECT_TRUE(platform.shownMessages.empty());
    EXPECT_EQ(window->windowTitle(), "Sfumatrix - " + path);
    EXPECT_FALSE(window->Command6->isEnabled());
}

// A FIFO named on the command line: no writer will come, and the window must
// not wait for one. It is refused as the open dialog would refuse it.
TEST_F(OpenFilesTest, AFifoGivenIsRefusedWithoutWaitingForAWriter)
{
    const QString fifo = pathInFolder("canale.map");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    window->openMapFiles({fifo});
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{Failure(
                                  "Non è possibile caricare il file " + fifo
                                  + ".\nIl percorso non indica un file normale.")});
    EXPECT_EQ(window->windowTitle(), "Sfumatrix");
    EXPECT_TRUE(window->Command6->isEnabled());
    EXPECT_FALSE(QFile::exists(pathInFolder("FILE.TXT")));
}

TEST_F(OpenFilesTest, OfTwoFilesGivenTheFirstLoadsAndTheSecondIsRefused)
{
    const QString first = pathInFolder("prima.map");
    const QString second = pathInFolder("seconda.map");
    WriteFile(first, Ramp(256));
    WriteFile(second, Ramp(3));
    window->openMapFiles({first, second});
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{Refused(second)});
    EXPECT_EQ(window->windowTitle(), "Sfumatrix - " + first);
    EXPECT_EQ(state.MapTable(256), (MapEntry{255, 0, 7}));
}

TEST_F(OpenFilesTest, ADroppedFileLoadsWhileALoadIsAllowed)
{
    const QString path = pathInFolder("trascinata.map");
    WriteFile(path, Ramp(256));
    std::unique_ptr<QMimeData> data(files({QUrl::fromLocalFile(path)}));
    ASSERT_TRUE(window->acceptDrops());
    EXPECT_TRUE(dragEnter(*data));
    drop(*data);
    EXPECT_TRUE(platform.shownMessages.empty());
    EXPECT_EQ(window->windowTitle(), "Sfumatrix - " + path);
    EXPECT_EQ(state.MapTable(1), (MapEntry{0, 255, 7}));
    EXPECT_FALSE(window->Command6->isEnabled());

    // Loading is no longer allowed: the window takes no drop, and a drop
    // that comes all the same does nothing.
    const QString other = pathInFolder("altra.map");
    WriteFile(other, Ramp(3));
    std::unique_ptr<QMimeData> again(files({QUrl::fromLocalFile(other)}));
    EXPECT_FALSE(dragEnter(*again));
    drop(*again);
    EXPECT_TRUE(platform.shownMessages.empty());
    EXPECT_EQ(window->windowTitle(), "Sfumatrix - " + path);
}

TEST_F(OpenFilesTest, OnlyLocalFilesAreTaken)
{
    std::unique_ptr<QMimeData> text(new QMimeData);
    text->setText(pathInFolder("in.map"));
    std::unique_ptr<QMimeData> remote(files({QUrl(QStringLiteral("https://example.org/mappa.map"))}));
    EXPECT_FALSE(dragEnter(*text));
    EXPECT_FALSE(dragEnter(*remote));
    drop(*remote);
    EXPECT_TRUE(platform.shownMessages.empty());
    EXPECT_TRUE(window->Command6->isEnabled());
}

} // namespace
} // namespace sfumatrix
