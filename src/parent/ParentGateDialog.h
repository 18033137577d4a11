#pragma once

#include "parent/ParentGate.h"

#include <QDialog>

class QLineEdit;

namespace hakoron {

// The small dialog that asks the gate's question before the parent's view
// opens. One try: a wrong or empty answer closes it like Cancel does.
class ParentGateDialog : public QDialog {
    Q_OBJECT
public:
    explicit ParentGateDialog(RandomSource& random, QWidget* parent = nullptr);

    // True once the right product was confirmed with OK.
    bool passed() const { return passed_; }
    const ParentGate& gate() const { return gate_; }

    void confirm();

private:
    ParentGate gate_;
    QLineEdit* answerBox_ = nullptr;
    bool passed_ = false;
};

} // namespace hakoron
