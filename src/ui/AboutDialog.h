#pragma once

#include "core/Surface.h"

#include <QDialog>

namespace hakoron {

class RandomSource;

// The program's name and version over a backdrop of a colour chosen afresh
// each time it opens.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(RandomSource& random, const Surface& spriteSheet, QWidget* parent);

    const Surface& backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Opens in the middle of the screen, as the name dialog does.
    void showEvent(QShowEvent* event) override;

private:
    Surface backdrop_;
};

} // namespace hakoron
