#pragma once

#include <QWidget>

namespace hakoron {

// The on-screen keypad beside the answer box, for a child who finds the
// digits on the keyboard hard: 7 8 9 at the top as on a calculator, then
// クリア, 0 and OK. Its keys never take the focus, so typing goes on in
// the answer box.
class Keypad : public QWidget {
    Q_OBJECT
public:
    explicit Keypad(QWidget* canvas);

signals:
    void digitPressed(int digit);
    void clearPressed();
    void okPressed();
};

} // namespace hakoron
