// The raised panel's frame and font.
#include "panel_3d.h"

namespace sfumatrix {

Panel3D::Panel3D(QWidget* parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    QFont panelFont(QStringLiteral("MS Sans Serif"));
    panelFont.setPointSizeF(8.25);
    setFont(panelFont);
}

} // namespace sfumatrix
