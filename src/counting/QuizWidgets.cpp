/*
 * Makes labels and read-only number boxes at fixed places and applies a control state to a widget;
 * the given parent owns each new widget, so callers do not delete it.
 */
#include "counting/QuizWidgets.h"

#include "core/Surface.h"
#include "ui/ScreenFont.h"

#include <QLabel>
#include <QLineEdit>

namespace hakoron {

QLabel* addQuizLabel(QWidget* parent, const char* name, const QString& text, QRect place, int pixelSize)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(screenFont(pixelSize, QFont::Bold));
    label->setGeometry(place);
    label->setStyleSheet(QStringLiteral("background: white; color: black; padding: 0 4px;"));
    return label;
}

QLineEdit* addNumberBox(QWidget* parent, const char* name, QRect place)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setFont(screenFont(pixelsFromPoints(20.25), QFont::Bold));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setReadOnly(true);
    // Read-only alone would still let a click or the Tab key bring the focus here and take the
    // keyboard from another control.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

void setControl(QWidget* control, ControlState state)
{
    control->setVisible(isShown(state));
    control->setEnabled(isEnabled(state));
}

} // namespace hakoron
