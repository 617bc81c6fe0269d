// Start-up and the views of the palette state: the list, the cells, the
// count panel and the colour bar.

#include "form1.h"

#include "color_bar.h"
#include "color_value.h"
#include "core_message_translation.h"
#include "file_system.h"
#include "list_box.h"
#include "listing_text.h"
#include "main_window_tools.h"
#include "panel_3d.h"
#include "picture_box.h"
#include "platform.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace sfumatrix {

void Form1::Form_Load()
{
    const ScreenMetrics screen = platform_.screen();
    move(screen.centredTopLeft(frameGeometry().size()));
    if (screen.widthInPixels() == 640) {
        // The fixed size would stop the window manager from maximising.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowFlag(Qt::WindowMaximizeButtonHint, true);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    state_.NextKeyIndex = 1;
    state_.MapGenerated = kFalse;
    state_.AutoRefresh = kFalse;
    {
        // The box in step with auto-refresh off, without running its command.
        const QSignalBlocker quiet(Check1);
        Check1->setChecked(false);
    }
    Option3->setChecked(true);
    showLines(KeyListLines(state_));
    // Where the folder cannot be made current the rest still works: FILE.TXT
    // and help.txt are always reached by their full path.
    FileSystem::makeCurrentFolder(platform_.programFolder());
}

void Form1::RefreshKeyList()
{
    listing_ = Listing::KeysOnly;
    showLines(KeyListLines(state_));
    tools_->showKeyMarkers();
}

void Form1::showKeyListWith(const std::vector<std::string>& mapListing)
{
    std::vector<std::string> lines = KeyListLines(state_);
    lines.insert(lines.end(), mapListing.begin(), mapListing.end());
    showLines(lines);
    tools_->showKeyMarkers();
}

void Form1::showLines(const std::vector<std::string>& lines)
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) {
        // The listing's titles are the core's texts; its other lines are data.
        const bool title = line == kKeyListTitle || line == kGeneratedMapTitle || line == kLoadedMapTitle;
        items << (title ? i18n::TranslatedCoreMessage(line) : QString::fromStdString(line));
    }
    // One batch: clearing and appending line by line would repaint each time.
    List1->setLines(items);
}

void Form1::paintCell(int cell, std::uint32_t color)
{
    PictureBox* box = Picture1(cell);
    if (box->backColor() == color)
        return; // only cells whose content changes are repainted
    box->setBackColor(color);
    box->setAccessibleDescription(
        QStringLiteral("%1 %2 %3").arg(RedOf(color)).arg(GreenOf(color)).arg(BlueOf(color)));
}

std::uint32_t Form1::keyColorValue(int key) const
{
    const KeyColor& k = state_.KeyColors.at(key);
    return ColorValue(k.R, k.G, k.B);
}

void Form1::writeCountPanel(int count)
{
    SSPanel1->setCaption(tr("Numero di colori inseriti: %1").arg(count));
}

void Form1::DrawColorBar(PictureBox* box) { paintMapInto(box, state_.MapTable); }

void Form1::drawMap(const MapTableType& map) { paintMapInto(Picture2, map); }

void Form1::paintMapInto(PictureBox* box, const MapTableType& map)
{
    if (box == Picture2)
        barMap_ = map;
    paintBands(box, map);
    box->setAccessibleDescription(tr("Mostra la mappa di 256 colori"));
    if (box == Picture2)
        tools_->showKeyMarkers(); // the bar may have moved
}

void Form1::paintBands(PictureBox* box, const MapTableType& map)
{
    const float width = static_cast<float>(box->width());
    const auto bands = ColorBarBands(map, static_cast<float>(box->height()));
    std::vector<std::pair<QRectF, std::uint32_t>> rects;
    rects.reserve(bands.size());
    for (const ColorBarBand& band : bands)
        rects.emplace_back(QRectF(0, band.top, width, band.bottom - band.top), band.color);
    box->fillRects(rects);
}

void Form1::blankColorBar()
{
    barMap_.reset();
    Picture2->setBackColor(kLightGrey);
    Picture2->setAccessibleDescription(tr("Vuota"));
    tools_->showKeyMarkers();
}

void Form1::setLoadEnabled(bool enabled)
{
    Command6->setEnabled(enabled);
    Carica->setEnabled(enabled);
}

} // namespace sfumatrix
