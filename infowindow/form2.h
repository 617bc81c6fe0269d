#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace sfumatrix {

class Platform;

// The information window: help.txt from the program's folder, read afresh
// each time the window is created, in a read-only box; "&OK" closes it.
class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(Platform& platform, QWidget* parent = nullptr);

    // Fills the text from help.txt; runs once, when the window is created.
    void Form_Load();
    // Places the window in the middle of the screen, shows it modeless and
    // brings it to the front.
    void showCentred();

    void Command1_Click();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Platform& platform_;
    bool helpMissing_ = false;
    bool helpMessageShown_ = false;
};

} // namespace sfumatrix
