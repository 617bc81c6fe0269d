// Building and editing the key colour list: append, delete last, and the
// cell clicks that modify, insert or delete at a position. The rules of each
// edit live in the palette core; here the colour is picked and the views
// follow the state.

#include "form1.h"

#include "color_value.h"
#include "key_list_editing.h"
#include "panel_3d.h"
#include "picture_box.h"
#include "platform.h"

#include <QRadioButton>

namespace sfumatrix {

namespace {

Rgb RgbOf(const std::optional<std::uint32_t>& chosen)
{
    const std::uint32_t c = *chosen;
    return Rgb{static_cast<std::int16_t>(c & 0xFF), static_cast<std::int16_t>((c >> 8) & 0xFF),
               static_cast<std::int16_t>((c >> 16) & 0xFF)};
}

} // namespace

std::optional<Rgb> Form1::PickKeyColor()
{
    const std::optional<std::uint32_t> chosen = platform_.pickColor();
    if (!chosen)
        return std::nullopt;
    return RgbOf(chosen);
}

bool Form1::refuseInsertBefore(int key)
{
    const std::optional<InsertRefusal> refusal = CheckInsertKey(state_, key);
    if (!refusal)
        return false;
    if (refusal->reason == InsertRefusal::Reason::TableFull) {
        platform_.messageBox(Refusal(tr("Non è possibile inserire più di 256 colori.")));
    } else {
        platform_.messageBox(Refusal(
            tr("Non c'è posto per un nuovo colore chiave tra le voci %1 e %2 della mappa.\n"
                           "Spostare uno dei colori vicini oppure scegliere \"Posizioni uniformi\" nel menu "
                           "Strumenti.")
                .arg(refusal->lowerEntry)
                .arg(refusal->upperEntry)));
    }
    return true;
}

void Form1::showKeyCells()
{
    for (int cell = 1; cell <= kCells; ++cell)
        paintCell(cell, cell <= state_.keyCount() ? keyColorValue(cell) : kLightGrey);
}

void Form1::showEditedKeyList()
{
    showKeyCells();
    writeCountPanel(state_.keyCount());
    RefreshKeyList();
    RunAutoRefreshStep();
}

void Form1::Command1_Click()
{
    nameStep(tr("aggiunta di un colore"));
    if (refuseInsertBefore(state_.keyCount() + 1))
        return;
    const std::optional<Rgb> picked = PickKeyColor();
    if (!picked)
        return;
    AppendKey(state_, *picked);
    showEditedKeyList();
}

void Form1::Command5_Click()
{
    if (state_.keyCount() == 0)
        return;
    nameStep(tr("eliminazione dell'ultimo colore"));
    if (platform_.messageBox(Confirmation(tr("Si desidera veramente eliminare l'ultimo colore introdotto?")))
        != MsgButton::Yes)
        return;
    DeleteLastKey(state_);
    showEditedKeyList();
    if (state_.AutoRefresh == kTrue && !state_.canGenerate())
        blankColorBar();
}

void Form1::Picture1_Click(int cell)
{
    const int count = state_.keyCount();
    if (cell > count + 1) {
        platform_.messageBox(Refusal(tr(
            "E' possibile selezionare solo le celle comprese tra la prima e la successiva all'ultima.")));
        return;
    }
    if (Option3->isChecked())
        editCellModify(cell);
    else if (Option2->isChecked())
        editCellInsert(cell);
    else if (Option1->isChecked())
        editCellDelete(cell);
}

void Form1::editCellModify(int cell)
{
    if (cell == state_.keyCount() + 1) {
        Command1_Click();
        return;
    }
    nameStep(tr("modifica della cella %1").arg(cell));
    const std::optional<Rgb> picked = PickKeyColor();
    if (!picked)
        return;
    ModifyKey(state_, cell, *picked);
    showKeyCells(); // the count stays, and so does its panel
    RefreshKeyList();
    RunAutoRefreshStep();
}

void Form1::editCellInsert(int cell)
{
    nameStep(tr("inserimento nella cella %1").arg(cell));
    if (refuseInsertBefore(cell))
        return;
    // While the dialog is open the cells show the gap the new colour will
    // fill; the list itself changes only once a colour is chosen.
    for (int i = std::min(state_.keyCount(), kCells - 1); i >= cell; --i)
        paintCell(i + 1, Picture1(i)->backColor());
    paintCell(cell, kLightGrey);

    const std::optional<Rgb> picked = PickKeyColor();
    if (!picked) {
        showKeyCells();
        return;
    }
    InsertKey(state_, cell, *picked);
    showEditedKeyList();
}

void Form1::editCellDelete(int cell)
{
    const int count = state_.keyCount();
    if (count < 1 || cell > count)
        return;
    nameStep(tr("eliminazione della cella %1").arg(cell));
    if (platform_.messageBox(Confirmation(tr("Si desidera veramente eliminare la cella selezionata?")))
        != MsgButton::Yes)
        return;
    DeleteKey(state_, cell);
    showEditedKeyList();
    if (state_.NextKeyIndex == 2)
        blankColorBar(); // exactly one key left, auto-refresh on or off
}

} // namespace sfumatrix
