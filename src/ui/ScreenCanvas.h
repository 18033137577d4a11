#pragma once

#include "core/Surface.h"

#include <QWidget>

#include <functional>

namespace hakoron {

// A screen's client area: it shows the screen's persistent image, and the
// screen's buttons, labels and boxes sit on it as children at fixed places.
class ScreenCanvas : public QWidget {
    Q_OBJECT
public:
    ScreenCanvas(Surface& image, QWidget* parent);

    // Called with the place and the button of every mouse release.
    std::function<void(QPoint, Qt::MouseButton)> onMouseRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Surface& image_;
};

} // namespace hakoron
