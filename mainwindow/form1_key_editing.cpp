// Building and editing the key colour list: append, delete last, and the
// cell clicks that modify, insert or delete at a position.

#include "form1.h"

#include "color_value.h"
#include "panel_3d.h"
#include "picture_box.h"
#include "platform.h"

#include <QRadioButton>

namespace sfumatrix {

namespace {

// Only R, G and B move between slots; the Rising word stays where it is.
void CopyRgb(const KeyColor& from, KeyColor& to)
{
    to.R = from.R;
    to.G = from.G;
    to.B = from.B;
}

} // namespace

std::optional<Form1::PickedColor> Form1::PickKeyColor()
{
    const std::optional<std::uint32_t> chosen = platform_.pickColor();
    if (!chosen)
        return std::nullopt;
    const std::uint32_t c = *chosen;
    return PickedColor{c & 0xFFFFFF, static_cast<std::int16_t>(c & 0xFF), static_cast<std::int16_t>((c >> 8) & 0xFF),
                       static_cast<std::int16_t>((c >> 16) & 0xFF)};
}

void Form1::storeKey(int position, const PickedColor& picked)
{
    KeyColor& key = state_.KeyColors.at(position);
    key.R = picked.R;
    key.G = picked.G;
    key.B = picked.B;
}

bool Form1::refuseKeyBeyondTable()
{
    if (state_.hasRoomForKey())
        return false;
    platform_.messageBox(Refusal(QStringLiteral("Non è possibile inserire più di 256 colori.")));
    return true;
}

void Form1::Command1_Click()
{
    if (refuseKeyBeyondTable())
        return;
    const std::optional<PickedColor> picked = PickKeyColor();
    if (!picked)
        return;
    const int n = state_.NextKeyIndex;
    if (n <= kCells)
        paintCell(n, picked->value);
    storeKey(n, *picked);
    writeCountPanel(n);
    state_.NextKeyIndex = static_cast<std::int16_t>(n + 1);
    RefreshKeyList();
    RunAutoRefreshStep();
}

void Form1::Command5_Click()
{
    if (state_.keyCount() == 0)
        return;
    if (platform_.messageBox(Confirmation(QStringLiteral("Si desidera veramente eliminare l'ultimo colore introdotto?")))
        != MsgButton::Yes)
        return;
    state_.NextKeyIndex = static_cast<std::int16_t>(state_.NextKeyIndex - 1);
    const int n = state_.NextKeyIndex; // the removed colour's position; its slot keeps its values
    writeCountPanel(n - 1);
    if (n <= kCells)
        paintCell(n, kLightGrey);
    RefreshKeyList();
    RunAutoRefreshStep();
    if (state_.AutoRefresh == kTrue && !state_.canGenerate())
        blankColorBar();
}

void Form1::Picture1_Click(int cell)
{
    const int count = state_.keyCount();
    if (cell > count + 1) {
        platform_.messageBox(Refusal(QStringLiteral(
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
    const std::optional<PickedColor> picked = PickKeyColor();
    if (!picked)
        return;
    paintCell(cell, picked->value);
    storeKey(cell, *picked);
    RefreshKeyList();
    RunAutoRefreshStep();
}

void Form1::editCellInsert(int cell)
{
    if (refuseKeyBeyondTable())
        return;
    const int count = state_.keyCount();
    // What the shift overwrites, to put back on Cancel: slots cell..count+1.
    std::vector<KeyColor> before;
    for (int i = cell; i <= count + 1; ++i)
        before.push_back(state_.KeyColors.at(i));
    std::vector<std::uint32_t> cellsBefore;
    for (int i = cell; i <= std::min(count + 1, kCells); ++i)
        cellsBefore.push_back(Picture1(i)->backColor());

    for (int i = count; i >= cell; --i) {
        CopyRgb(state_.KeyColors.at(i), state_.KeyColors.at(i + 1));
        if (i + 1 <= kCells)
            paintCell(i + 1, Picture1(i)->backColor());
    }
    paintCell(cell, kLightGrey); // the gap shows while the dialog is open

    const std::optional<PickedColor> picked = PickKeyColor();
    if (!picked) {
        for (int i = cell; i <= count + 1; ++i)
            CopyRgb(before[static_cast<std::size_t>(i - cell)], state_.KeyColors.at(i));
        for (int i = cell; i <= std::min(count + 1, kCells); ++i)
            paintCell(i, cellsBefore[static_cast<std::size_t>(i - cell)]);
        return;
    }
    paintCell(cell, picked->value);
    storeKey(cell, *picked);
    state_.NextKeyIndex = static_cast<std::int16_t>(state_.NextKeyIndex + 1);
    writeCountPanel(state_.keyCount());
    RefreshKeyList();
    RunAutoRefreshStep();
}

void Form1::editCellDelete(int cell)
{
    const int count = state_.keyCount();
    if (count < 1 || cell > count)
        return;
    if (platform_.messageBox(Confirmation(QStringLiteral("Si desidera veramente eliminare la cella selezionata?")))
        != MsgButton::Yes)
        return;
    for (int i = cell + 1; i <= count; ++i) {
        CopyRgb(state_.KeyColors.at(i), state_.KeyColors.at(i - 1));
        if (i - 1 <= kCells)
            paintCell(i - 1, keyColorValue(i - 1));
    }
    state_.NextKeyIndex = static_cast<std::int16_t>(state_.NextKeyIndex - 1);
    writeCountPanel(state_.keyCount());
    if (count <= kCells)
        paintCell(count, kLightGrey);
    RefreshKeyList();
    RunAutoRefreshStep();
    if (state_.NextKeyIndex == 2)
        blankColorBar(); // exactly one key left, auto-refresh on or off
}

} // namespace sfumatrix
