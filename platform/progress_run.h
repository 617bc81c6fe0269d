#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>

class QWidget;

namespace sfumatrix {

// Long work run off the window's thread. It counts its steps in `done` and
// stops soon after `cancel` is set; it returns whether it finished.
using ProgressWork = std::function<bool(const std::atomic<bool>& cancel, std::atomic<int>& done)>;

// Runs `work` on a thread of its own and waits for it. Work over within
// `quiet` shows nothing (the window simply waits, as for any short command);
// longer work gets a modal progress window over `parent` with `label`, the
// steps done out of `total`, and "Annulla", which sets `cancel`. Returns what
// `work` returns.
bool RunWithProgress(QWidget* parent, const QString& label, int total, const ProgressWork& work,
                     std::chrono::milliseconds quiet = std::chrono::milliseconds(300));

} // namespace sfumatrix
