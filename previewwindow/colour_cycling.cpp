// The preview's colour cycling: its row above the picture and the clock that turns the map.
#include "colour_cycling.h"

#include "buddy_label.h"
#include "platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace sfumatrix {

// The rotation's own signal re-anchors the cycle, while the cycle's own moves block that signal,
// so only a change made by the user reaches anchor().
ColourCycling::ColourCycling(QMainWindow& window, QSpinBox& rotation, Platform& platform,
                             std::function<void()> turned)
    : rotation_(rotation), platform_(platform), turned_(std::move(turned))
{
    // A user's own rotation is where the cycle goes on from.
    QObject::connect(&rotation_, &QSpinBox::valueChanged, &window, [this] { anchor(); });
    buildRow(window);
}

void ColourCycling::buildRow(QMainWindow& window)
{
    // Set before the connections below, all of which can reach anchor() and so call clock_.
    clock_ = [] { return std::chrono::steady_clock::now(); };
    bar = new QToolBar(tr("Ciclo dei colori"), &window);
    bar->setObjectName(QStringLiteral("CicloDeiColori"));
    bar->setMovable(false);
    toggle = new QCheckBox(tr("&Ciclo dei colori"));
    toggle->setAccessibleName(tr("Ciclo dei colori"));
    toggle->setToolTip(tr("Fa ruotare la mappa nell'anteprima; la barra spaziatrice lo avvia e lo ferma"));
    speed = new QSpinBox;
    speed->setRange(animation::kSlowestCycle, animation::kFastestCycle);
    speed->setValue(32);
    speed->setSuffix(tr(" voci al secondo"));
    direction = new QComboBox;
    direction->addItems({tr("Avanti"), tr("Indietro")});
    direction->setToolTip(tr("Avanti: ogni colore scende verso le iterazioni più basse"));
    saveAnimation = new QPushButton(tr("Salva anima&zione GIF..."));
    saveAnimation->setAccessibleName(tr("Salva animazione GIF"));
    saveAnimation->setToolTip(tr("Salva un ciclo completo dei colori come GIF animato che si ripete"));
    bar->addWidget(toggle);
    bar->addSeparator();
    bar->addWidget(LabelFor(speed, tr("V&elocità:"), tr("Velocità del ciclo")));
    bar->addWidget(speed);
    bar->addWidget(LabelFor(direction, tr("&Direzione:"), tr("Direzione del ciclo")));
    bar->addWidget(direction);
    bar->addSeparator();
    bar->addWidget(saveAnimation);
    window.addToolBar(Qt::TopToolBarArea, bar);

    timer_ = new QTimer(&window);
    // A precise timer keeps each tick close to the interval worked out from the screen's rate.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, &window, [this] { tick(); });
    QObject::connect(toggle, &QCheckBox::toggled, &window, [this](bool on) { startOrStop(on); });
    // A new speed or direction goes on from where the rotation stands.
    QObject::connect(speed, &QSpinBox::valueChanged, &window, [this] { anchor(); });
    QObject::connect(direction, &QComboBox::currentIndexChanged, &window, [this] { anchor(); });
}

void ColourCycling::setClock(Clock clock)
{
    clock_ = std::move(clock);
    anchor();
}

void ColourCycling::setStepsPerEntry(int steps)
{
    // An unchanged count returns without re-anchoring, so the cycle's fraction of an entry is
    // kept.
    if (steps == stepsPerEntry_)
        return;
    stepsPerEntry_ = steps;
    anchor();
}

animation::ColourCycle ColourCycling::cycle() const
{
    // Index 1 is the second item added, "Indietro"; any other index counts as forward.
    return {static_cast<double>(speed->value()),
            direction->currentIndex() == 1 ? animation::CycleDirection::Backward : animation::CycleDirection::Forward};
}

// If the rotation still equals the anchor's offset times stepsPerEntry_, nothing else moved it,
// and the anchor's fractional position is kept. Otherwise the rotation's own value becomes the
// position: with 4 steps an entry, a user setting the rotation to 12 anchors at 3.0 entries.
// Either way the time restarts now, so elapsed seconds count from this call.
void ColourCycling::anchor()
{
    // Within the entry the rotation shows, the cycle keeps its fraction.
    const double shown = static_cast<double>(rotation_.value()) / stepsPerEntry_;
    const double now
        = animation::CycleOffset(anchorPosition_) * stepsPerEntry_ == rotation_.value() ? anchorPosition_ : shown;
    anchorPosition_ = now;
    anchorTime_ = clock_();
}

void ColourCycling::startOrStop(bool on)
{
    if (!on) {
        timer_->stop();
        return;
    }
    // Starting takes the rotation as an exact position, dropping any fraction left from a previous
    // run.
    anchorPosition_ = static_cast<double>(rotation_.value()) / stepsPerEntry_;
    anchorTime_ = clock_();
    // One tick a frame of the screen the window stands on.
    const double rate = std::clamp(platform_.mainWindowScreen().refreshRate, 24.0, 240.0);
    timer_->start(static_cast<int>(std::lround(1000.0 / rate)));
}

void ColourCycling::tick()
{
    const std::chrono::steady_clock::time_point now = clock_();
    const double seconds = std::chrono::duration<double>(now - anchorTime_).count();
    // The position comes from the anchor plus elapsed time, not from counting ticks, so late or
    // missed ticks do not slow the cycle.
    const double position = animation::CyclePositionAfter(anchorPosition_, seconds, cycle());
    // Re-anchored every frame: a change of speed never jumps.
    anchorPosition_ = position;
    anchorTime_ = now;
    const int offset = animation::CycleOffset(position) * stepsPerEntry_;
    // Within the same step no value changes and nothing is recoloured.
    if (offset == rotation_.value())
        return;
    {
        // The blocker keeps the spin box's valueChanged listeners, anchor() among them, from
        // running for this move; turned_ is the only notice of it.
        const QSignalBlocker quiet(&rotation_);
        rotation_.setValue(offset);
    }
    turned_();
}

} // namespace sfumatrix
