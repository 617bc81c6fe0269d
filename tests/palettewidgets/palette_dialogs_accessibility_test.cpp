// What a screen reader and the keyboard get from the palette windows: a name
// for every control, and access keys that never clash within a window.

#include "color_adjust_dialog.h"
#include "equalise_dialog.h"
#include "image_palette_dialog.h"
#include "random_palette_dialog.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sfumatrix {
namespace {

// Entry k holds k - 1 in all three components, a grey ramp from 0 upward to give the colour
// dialogs a map.
MapTableType Grey()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>(k - 1)};
    return map;
}

struct PaletteDialog {
    const char* title;
    std::function<std::unique_ptr<QDialog>()> make;
};

// Each title must equal the dialog's window title; the lambdas build a fresh dialog for each test.
const PaletteDialog kDialogs[] = {
    {"Mappa casuale", [] { return std::make_unique<RandomPaletteDialog>(nullptr); }},
    {"Regola i colori", [] { return std::make_unique<ColorAdjustDialog>(Grey(), nullptr); }},
    {"Mappa da un'immagine", [] { return std::make_unique<ImagePaletteDialog>(ImagePaletteDialog::Hooks{}); }},
    {"Uniforma la mappa", [] { return std::make_unique<EqualiseDialog>(Grey(), analysis::EntryUse{}, nullptr); }},
};

// The key a text with '&' gives, lower case; nothing without one.
QString AccessKey(const QString& text)
{
    // The loop stops before the last character, since an '&' at the end marks no key; "&&" stands
    // for a literal ampersand and is skipped by the ++i, so "Salva && &chiudi" gives "c".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text.mid(i + 1, 1).toLower();
        ++i;
    }
    return {};
}

// A control here is any widget that can take focus, apart from the inner fields of spin and combo
// boxes.
bool IsControl(QWidget* widget)
{
    // The field inside a spin box or a combo box belongs to it.
    if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) || qobject_cast<QComboBox*>(widget->parentWidget()))
        return false;
    return widget->focusPolicy() != Qt::NoFocus;
}

TEST(PaletteDialogs, EveryControlHasANameAndTheAccessKeysAreUnique)
{
    for (const PaletteDialog& entry : kDialogs) {
        const std::unique_ptr<QDialog> dialog = entry.make();
        EXPECT_EQ(dialog->windowTitle(), entry.title);
        int controls = 0;
        // findChildren searches the whole tree of the dialog, not just its direct children.
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (!IsControl(widget))
                continue;
            ++controls;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << entry.title << ": " << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
        // At least six controls, so a dialog that built next to nothing cannot pass the loop
        // trivially.
        EXPECT_GE(controls, 6) << entry.title;

        QStringList keys;
        // Collects each access key once; a key already seen within the same dialog fails the test.
        const auto take = [&](const QString& text) {
            const QString key = AccessKey(text);
            if (key.isEmpty())
                return;
            EXPECT_FALSE(keys.contains(key)) << entry.title << ": " << text.toStdString();
            keys << key;
        };
        for (QLabel* label : dialog->findChildren<QLabel*>())
            take(label->text());
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            take(button->text());
        for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
            take(box->title());
        // The OK button's "o" must be among the keys collected.
        EXPECT_TRUE(keys.contains("o")) << entry.title; // OK
    }
}

// Every label with an access key leads somewhere.
TEST(PaletteDialogs, EveryAccessKeyLabelHasABuddy)
{
    for (const PaletteDialog& entry : kDialogs) {
        const std::unique_ptr<QDialog> dialog = entry.make();
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!AccessKey(label->text()).isEmpty()) {
                // A label with an access key and no buddy would have nowhere to send the focus.
                EXPECT_NE(label->buddy(), nullptr) << entry.title << ": " << label->text().toStdString();
            }
        }
    }
}

} // namespace
} // namespace sfumatrix
