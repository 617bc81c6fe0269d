#pragma once

#include "gradient_choice.h"

#include <QDialog>

#include <optional>
#include <vector>

class QDialogButtonBox;
class QLineEdit;
class QListWidget;

namespace sfumatrix {

// Picks one gradient of a file that holds several: a list of their names,
// each with its colour strip, and a field that keeps only the names holding
// what is typed in it. Arrow keys move through the list from either, Enter
// takes the gradient chosen.
class GradientChooserDialog : public QDialog {
    Q_OBJECT
public:
    GradientChooserDialog(const QString& fileName, const std::vector<GradientChoice>& gradients,
                          QWidget* parent = nullptr);

    // The place in the file (from 0) of the gradient chosen; nothing when
    // the filter leaves none.
    std::optional<int> chosenIndex() const;

    QLineEdit* searchField() const { return search_; }
    QListWidget* gradientList() const { return list_; }
    QDialogButtonBox* buttons() const { return buttons_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter(const QString& text);
    void updateOk();

    QLineEdit* search_ = nullptr;
    QListWidget* list_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

} // namespace sfumatrix
