/*
 * Puts a multiplication in front of an adults' view, whose title and help page the caller
 * supplies. The question is drawn once per dialog, and OK leads to confirm(), which stores the
 * result in passed_ and closes the dialog either way. Cancel closes it as rejected without
 * checking the answer.
 */
#include "parent/ParentGateDialog.h"

#include "ui/HelpButton.h"
#include "ui/ScreenFont.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hakoron {

ParentGateDialog::ParentGateDialog(RandomSource& random, HelpService& help, const QString& viewTitle, HelpPage viewHelp,
                                   QWidget* parent)
    : QDialog(parent)
    , gate_(random)
{
    setObjectName(QStringLiteral("ParentGateDialog"));
    setWindowTitle(viewTitle);
    auto* layout = new QVBoxLayout(this);
    // Parents and teachers both come through here.
    auto* explanation = new QLabel(
        tr("ここから先は、おとな（保護者・先生）向けの画面です。\n次の計算の答えを数字で入力してください。"), this);
    explanation->setObjectName(QStringLiteral("gateExplanation"));
    layout->addWidget(explanation);

    auto* question = new QLabel(gate_.question(), this);
    question->setObjectName(QStringLiteral("gateQuestion"));
    question->setFont(screenFont(24, QFont::Bold));
    question->setAlignment(Qt::AlignCenter);
    layout->addWidget(question);

    answerBox_ = new QLineEdit(this);
    answerBox_->setObjectName(QStringLiteral("gateAnswer"));
    answerBox_->setFont(screenFont(20));
    answerBox_->setAlignment(Qt::AlignCenter);
    // The products run from 36 to 81, so two figures are enough and the rest leaves room for
    // spaces.
    answerBox_->setMaxLength(4);
    layout->addWidget(answerBox_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    // As the default button, OK also answers to Enter pressed in the answer box.
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(ok, &QPushButton::clicked, this, &ParentGateDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addButton(addHelpButton(*this, buttons, help, viewHelp), QDialogButtonBox::HelpRole);
    layout->addWidget(buttons);
    answerBox_->setFocus();
}

// A wrong answer gets no second try and no hint which part was wrong.
void ParentGateDialog::confirm()
{
    // Set before done(), which closes the dialog and emits its signals, so that whoever reacts to
    // them finds the result in place.
    passed_ = gate_.accepts(answerBox_->text());
    done(passed_ ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace hakoron
