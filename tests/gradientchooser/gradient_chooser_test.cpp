// Tests that the gradient chooser lists every gradient with its strip, filters by name, takes one on Enter, and has
// its names and access keys.

#include "gradient_chooser_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace sfumatrix {
namespace {

std::vector<GradientChoice> Choices()
{
    auto flat = [](std::uint32_t c) { return std::vector<std::uint32_t>(256, c); };
    return {{"Rosa antico", flat(0x8080FF)}, {"Mare", flat(0xFF0000)}, {"Rosso", flat(0x0000FF)},
            {"Notte", flat(0x000000)}};
}

void Press(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

std::vector<QString> ShownNames(const QListWidget* list)
{
    std::vector<QString> names;
    for (int row = 0; row < list->count(); ++row)
        if (!list->item(row)->isHidden())
            names.push_back(list->item(row)->text());
    return names;
}

TEST(GradientChooser, ListsEveryGradientWithItsStripTheFirstChosen)
{
    GradientChooserDialog dialog("tanti.ugr", Choices());
    QListWidget* list = dialog.gradientList();
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(1)->text(), "Mare");
    const QImage strip = list->item(1)->icon().pixmap(256, 16).toImage();
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.pixelColor(strip.width() / 2, strip.height() / 2), QColor(0, 0, 255));
    EXPECT_EQ(dialog.chosenIndex(), 0);
    Press(list, Qt::Key_Down);
    EXPECT_EQ(dialog.chosenIndex(), 1);
}

// Typing keeps the names holding the text, in any case; arrows in the field
// move through what is left; an empty result leaves OK off.
TEST(GradientChooser, TheSearchFieldFiltersByName)
{
    GradientChooserDialog dialog("tanti.ugr", Choices());
    QPushButton* ok = dialog.buttons()->button(QDialogButtonBox::Ok);
    dialog.searchField()->setText("ROS");
    EXPECT_EQ(ShownNames(dialog.gradientList()), (std::vector<QString>{"Rosa antico", "Rosso"}));
    EXPECT_EQ(dialog.chosenIndex(), 0);
    Press(dialog.searchField(), Qt::Key_Down);
    EXPECT_EQ(dialog.chosenIndex(), 2); // "Rosso", its place in the file
    dialog.searchField()->setText("rosso");
    EXPECT_EQ(dialog.chosenIndex(), 2); // still shown: still chosen
    dialog.searchField()->setText("viola");
    EXPECT_TRUE(ShownNames(dialog.gradientList()).empty());
    EXPECT_EQ(dialog.chosenIndex(), std::nullopt);
    EXPECT_FALSE(ok->isEnabled());
    dialog.searchField()->setText("");
    EXPECT_EQ(ShownNames(dialog.gradientList()).size(), 4u);
    EXPECT_TRUE(ok->isEnabled());
}

TEST(GradientChooser, EnterOnTheListTakesTheGradient)
{
    GradientChooserDialog dialog("tanti.ugr", Choices());
    dialog.show();
    dialog.gradientList()->setCurrentRow(3);
    Press(dialog.gradientList(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenIndex(), 3);
}

// Every control is named for a screen reader and reached by its own access key.
TEST(GradientChooser, NamesAndAccessKeys)
{
    GradientChooserDialog dialog("tanti.ugr", Choices());
    EXPECT_EQ(dialog.searchField()->accessibleName(), "Cerca");
    EXPECT_EQ(dialog.gradientList()->accessibleName(), "Gradienti");
    EXPECT_EQ(dialog.buttons()->button(QDialogButtonBox::Ok)->text(), "&OK");
    EXPECT_EQ(dialog.buttons()->button(QDialogButtonBox::Cancel)->text(), "&Annulla");
    std::vector<QChar> keys;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        const qsizetype amp = label->text().indexOf('&');
        if (amp < 0)
            continue;
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        keys.push_back(label->text().at(amp + 1).toLower());
    }
    for (const QPushButton* button : dialog.buttons()->findChildren<QPushButton*>())
        keys.push_back(button->text().at(button->text().indexOf('&') + 1).toLower());
    ASSERT_EQ(keys.size(), 4u);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
}

} // namespace
} // namespace sfumatrix
