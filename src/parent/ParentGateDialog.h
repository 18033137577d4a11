#pragma once

#include "parent/ParentGate.h"
#include "platform/HelpService.h"

#include <QDialog>

class QLineEdit;

namespace hakoron {

// The small dialog that asks the gate's question before an adults' view
// opens. One try: a wrong or empty answer closes it like Cancel does. It
// carries the title and the help page of the view it guards.
class ParentGateDialog : public QDialog {
    Q_OBJECT
public:
    ParentGateDialog(RandomSource& random, HelpService& help, const QString& viewTitle, HelpPage viewHelp,
                     QWidget* parent = nullptr);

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
