/*
 * Adds help to a window as a button, a shortcut or both; each ends in showHelp with the window as
 * owner and the page fixed when it was added. The button brings the key with it, so calling
 * addHelpKey as well would make F1 ambiguous.
 */
#include "ui/HelpButton.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace hakoron {

QPushButton* addHelpButton(QWidget& window, QWidget* buttonParent, HelpService& help, HelpPage page)
{
    auto* button = new QPushButton(QCoreApplication::translate("hakoron::HelpButton", "ヘルプ"), buttonParent);
    button->setObjectName(QStringLiteral("helpButton"));
    // The dialog's Enter stays with its own buttons.
    button->setAutoDefault(false);
    QWidget* owner = &window;
    // The window is the connection's context, so the lambda goes when it does; help is held by
    // reference and must outlive it.
    QObject::connect(button, &QPushButton::clicked, &window, [owner, &help, page] { help.showHelp(owner, page); });
    addHelpKey(window, help, page);
    return button;
}

void addHelpKey(QWidget& window, HelpService& help, HelpPage page)
{
    auto* key = new QShortcut(QKeySequence::HelpContents, &window);
    key->setObjectName(QStringLiteral("helpKey"));
    key->setContext(Qt::WindowShortcut);
    QWidget* owner = &window;
    QObject::connect(key, &QShortcut::activated, &window, [owner, &help, page] { help.showHelp(owner, page); });
}

} // namespace hakoron
