// A raised 3-D panel showing one line of text.
#pragma once

#include <QLabel>

namespace sfumatrix {

// A raised 3-D panel showing one line of text.
class Panel3D : public QLabel {
    Q_OBJECT
public:
    explicit Panel3D(QWidget* parent = nullptr);
    void setCaption(const QString& text) { setText(text); }
    QString caption() const { return text(); }
};

} // namespace sfumatrix
