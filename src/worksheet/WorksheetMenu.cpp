#include "worksheet/WorksheetMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace hakoron {

namespace {

// The help menu stays last, where every screen has it.
QAction* helpMenuOf(QMenuBar& bar)
{
    for (QAction* action : bar.actions())
        if (action->menu() != nullptr && action->menu()->objectName() == QStringLiteral("helpMenu"))
            return action;
    return nullptr;
}

} // namespace

WorksheetMenu::WorksheetMenu(QMainWindow& window)
    : QObject(&window)
{
    QMenuBar& bar = *window.menuBar();
    // Alt+I: Alt+P already presses the editor's 前の問題(&P), and a menu
    // sharing its key would leave both waiting for a second press.
    // The editor is the adults' screen: its menus are in kanji.
    auto* menu = new QMenu(tr("印刷(&I)"), &bar);
    menu->setObjectName(QStringLiteral("printMenu"));
    bar.insertMenu(helpMenuOf(bar), menu);

    addKind(menu, WorksheetKind::Counting, tr("数える問題(&C)…"), QStringLiteral("printCounting"));
    addKind(menu, WorksheetKind::Views, tr("見る向きの問題(&V)…"), QStringLiteral("printViews"));
    menu->addSeparator();

    QMenu* columns = menu->addMenu(tr("横に並べる問題の数(&L)"));
    columns->setObjectName(QStringLiteral("printColumnsMenu"));
    for (int count = MinimumColumns; count <= MaximumColumns; ++count) {
        QAction* item = columns->addAction(tr("%1問(&%1)").arg(count));
        item->setObjectName(QStringLiteral("printColumns_%1").arg(count));
        item->setCheckable(true);
        item->setChecked(count == options_.Columns);
        connect(item, &QAction::triggered, this, [this, count] { chooseColumns(count); });
        columnItems_[static_cast<std::size_t>(count - 1)] = item;
    }

    QAction* grey = menu->addAction(tr("白黒で印刷(&G)"));
    grey->setObjectName(QStringLiteral("printGrey"));
    grey->setCheckable(true);
    connect(grey, &QAction::toggled, this,
            [this](bool checked) { options_.Shading = checked ? Shading::Grey : Shading::Colour; });
}

void WorksheetMenu::addKind(QMenu* menu, WorksheetKind kind, const QString& caption, const QString& name)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    connect(item, &QAction::triggered, this, [this, kind] {
        options_.Kind = kind;
        emit previewRequested(options_);
    });
}

// One check mark among the three, also when the checked item is chosen again.
void WorksheetMenu::chooseColumns(int columns)
{
    options_.Columns = columns;
    for (int count = MinimumColumns; count <= MaximumColumns; ++count)
        columnItems_[static_cast<std::size_t>(count - 1)]->setChecked(count == columns);
}

} // namespace hakoron
