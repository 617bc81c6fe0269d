// Reset, exit, printing the load trace, and the information menu.

#include "form1.h"

#include "color_value.h"
#include "file_system.h"
#include "form2.h"
#include "key_synthesis.h"
#include "picture_box.h"
#include "platform.h"
#include "text_lines.h"
#include "version.h"

#include <QDir>

namespace sfumatrix {

void Form1::Command4_Click()
{
    // The step is named before the confirmation; declining returns with nothing changed.
    nameStep(tr("reset"));
    if (platform_.messageBox(Confirmation(tr("Si desidera veramente resettare i dati?"))) != MsgButton::Yes)
        return;
    // Every cell from 1 to kCells turns grey; paintCell skips any cell that already has that
    // colour.
    for (int k = 1; k <= kCells; ++k)
        paintCell(k, kLightGrey);
    blankColorBar();
    state_.NextKeyIndex = 1;
    state_.MapGenerated = kFalse;
    // Every key slot, position, kind and map entry goes back to its default value.
    state_.KeyColors.fill(KeyColor{});
    state_.KeyPositions.fill(0);
    state_.KeysPositioned = kFalse;
    state_.KeyKinds.fill(SegmentKind{});
    state_.MapTable.fill(MapEntry{});
    RefreshKeyList();
    // No file is ever left open by a failed save or load: nothing to release.
    setLoadEnabled(true);
    setWindowTitle(QStringLiteral("Sfumatrix"));
    writeCountPanel(0);
}

void Form1::Resetta_Click() { Command4_Click(); }

void Form1::Uscita_Click()
{
    if (platform_.messageBox(Confirmation(tr("Si desidera veramente uscire dal programmma?")))
        != MsgButton::Yes)
        return;
    close(); // takes the information window with it
    platform_.endProgram();
}

void Form1::Stampa_carica_Click()
{
    // Declining prints nothing and shows no further message.
    if (platform_.messageBox(Confirmation(tr("Si desidera stampare FILE.TXT di debug mappe?"),
                                          tr("Stampa FILE.TXT")))
        != MsgButton::Yes)
        return;
    const QString cannotPrint = tr("Non è possibile stampare FILE.TXT");
    const QString folder = platform_.traceFolder();
    const QString name = QString::fromLatin1(kTraceFileName);
    // The trace must exist as a plain file with exactly this name; otherwise only the bare failure
    // message is shown.
    if (!FileSystem::plainFileExistsWithExactName(folder, name)) {
        platform_.messageBox(Failure(cannotPrint));
        return;
    }
    std::string contents;
    const FileOutcome read = FileSystem::readSmallFile(QDir(folder).filePath(name), contents);
    if (!read.ok) {
        platform_.messageBox(Failure(cannotPrint + QLatin1Char('\n') + read.reason));
        return;
    }
    // The text is split into lines and joined again with CR LF, so the printed lines end the same
    // way whatever line ends the file has.
    const QString text = QString::fromLatin1(JoinWithCrLf(SplitTextLines(contents)));
    const PrintOutcome printed = platform_.printText(QStringLiteral("Courier New"), 8, text);
    if (!printed.ok) {
        platform_.messageBox(Failure(cannotPrint + QLatin1Char('\n') + printed.reason));
        return;
    }
    platform_.processPendingEvents();
}

void Form1::Info_programma_Click()
{
    // The window is made and loaded once, on the first request; later requests show the same
    // window centred.
    if (!form2_) {
        form2_ = new Form2(platform_);
        form2_->Form_Load();
    }
    form2_->showCentred();
}

void Form1::Versione_Click()
{
    platform_.messageBox(Information(tr(kVersionText), tr("Versione del programma")));
}

} // namespace sfumatrix
