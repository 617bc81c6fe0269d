// Tests that short work shows no progress window and long work shows one that Annulla stops or that closes by itself.

#include "progress_run.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace sfumatrix {
namespace {

using namespace std::chrono_literals;

// Steps until stopped, or until `steps` are done.
ProgressWork Counting(int steps)
{
    // The lambda holds its own copy of steps. It checks cancel before every step, so a stop is
    // seen within one 2 ms step. It returns false when stopped and true after the last step; for
    // example, Counting(3) takes about 6 ms.
    return [steps](const std::atomic<bool>& cancel, std::atomic<int>& done) {
        for (int i = 0; i < steps; ++i) {
            if (cancel)
                return false;
            std::this_thread::sleep_for(2ms);
            ++done;
        }
        return true;
    };
}

TEST(ProgressRun, ShortWorkShowsNothingAndGivesItsAnswer)
{
    bool dialogSeen = false;
    // This timer marks whether a modal window is ever active while it fires during the two runs
    // below.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { dialogSeen |= QApplication::activeModalWidget() != nullptr; });
    watch.start(1);
    // Three steps of about 2 ms end long before the 2 s threshold, so no window is expected and
    // the work's true comes back.
    EXPECT_TRUE(RunWithProgress(nullptr, QStringLiteral("breve"), 3, Counting(3), 2s));
    // Work that fails at once gives false, again with no window.
    EXPECT_FALSE(RunWithProgress(nullptr, QStringLiteral("breve"), 3, [](auto&, auto&) { return false; }, 2s));
    EXPECT_FALSE(dialogSeen);
}

TEST(ProgressRun, LongWorkShowsItsProgressAndStopsOnAnnulla)
{
    QString label, button;
    int maximum = -1, valueSeen = -1;
    // At 300 ms the 10 ms threshold below has long passed, so the dialog should be up. The lambda
    // reads the dialog's label, maximum, value and button text, then clicks the button. An ASSERT
    // here returns only from the lambda.
    QTimer::singleShot(300, [&] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        label = dialog->labelText();
        maximum = dialog->maximum();
        valueSeen = dialog->value();
        auto* annulla = dialog->findChild<QPushButton*>();
        ASSERT_NE(annulla, nullptr);
        button = annulla->text();
        annulla->click();
    });
    // Unstopped, the work would take ten seconds.
    EXPECT_FALSE(RunWithProgress(nullptr, QStringLiteral("Calcolo in corso..."), 5000, Counting(5000), 10ms));
    EXPECT_EQ(label, QStringLiteral("Calcolo in corso..."));
    EXPECT_EQ(maximum, 5000);
    // A value above zero shows that the dialog was fed the work's done count.
    EXPECT_GT(valueSeen, 0);
    EXPECT_EQ(button, QStringLiteral("Annulla"));
    // After the stop, no modal window is left behind.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ProgressRun, LongWorkThatEndsByItselfClosesItsWindow)
{
    // 100 steps take about 200 ms, past the 10 ms threshold, so a window is shown. It must close
    // when the work returns true.
    EXPECT_TRUE(RunWithProgress(nullptr, QStringLiteral("lungo"), 100, Counting(100), 10ms));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace sfumatrix
