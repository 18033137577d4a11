#include "ui/ScreenButton.h"

#include "ui/ScreenFont.h"

#include <QPushButton>

namespace hakoron {

QPushButton* addScreenButton(QWidget* canvas, const char* name, const QString& caption, QRect place, int pixelSize)
{
    auto* button = new QPushButton(caption, canvas);
    button->setObjectName(QLatin1String(name));
    button->setFont(screenFont(pixelSize, QFont::Bold));
    button->setGeometry(place);
    // Enter presses the button that has the focus, as Space does: a child
    // answers with Enter and goes on to the next question with Enter again.
    button->setAutoDefault(true);
    return button;
}

} // namespace hakoron
