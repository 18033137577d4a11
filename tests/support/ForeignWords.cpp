#include "support/ForeignWords.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

namespace hakoron::testing {

// Kept short on purpose: a word joins only with a reason a Japanese adult
// would accept.
const QStringList AllowedLatinWords {
    // File kinds and the paper, as Japanese writes them, and the OK button.
    QStringLiteral("CSV"),
    QStringLiteral("PDF"),
    QStringLiteral("A4"),
    QStringLiteral("OK"),
    QStringLiteral("MIDI"),
    QStringLiteral("WAV"),
    QStringLiteral("BGM"),
    // The program's own names and the toolkit whose options it passes on.
    QStringLiteral("Hakoron"),
    QStringLiteral("hakoron"),
    QStringLiteral("hakoron-game"),
    QStringLiteral("Qt"),
    // The settings menu names each language in itself.
    QStringLiteral("English"),
    // Option names and the placeholders of their values, typed as they stand.
    QStringLiteral("h"),
    QStringLiteral("help"),
    QStringLiteral("v"),
    QStringLiteral("version"),
    QStringLiteral("data-folder"),
    QStringLiteral("DIR"),
    QStringLiteral("worksheet"),
    QStringLiteral("output"),
    QStringLiteral("columns"),
    QStringLiteral("grey"),
    QStringLiteral("kind"),
    QStringLiteral("count"),
    QStringLiteral("views"),
    QStringLiteral("platform"),
    QStringLiteral("style"),
    // The command that reinstalls the package, typed as it stands.
    QStringLiteral("sudo"),
    QStringLiteral("apt"),
    QStringLiteral("install"),
    QStringLiteral("reinstall"),
    // The class's server: its software, the part that reaches it (a package,
    // named so that it can be installed) and the table an administrator
    // fills in for the class view.
    QStringLiteral("PostgreSQL"),
    QStringLiteral("libqt6sql6-psql"),
    QStringLiteral("class_roles"),
};

namespace {

void addText(QStringList& texts, const QString& text)
{
    if (!text.trimmed().isEmpty())
        texts.append(text);
}

void addMenu(QStringList& texts, const QList<QAction*>& actions)
{
    for (const QAction* action : actions) {
        addText(texts, action->text());
        addText(texts, action->toolTip());
        if (action->menu() != nullptr) {
            addText(texts, action->menu()->title());
            addMenu(texts, action->menu()->actions());
        }
    }
}

void addTree(QStringList& texts, const QTreeWidget& tree)
{
    for (int column = 0; column < tree.columnCount(); ++column)
        addText(texts, tree.headerItem()->text(column));
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        for (int column = 0; column < tree.columnCount(); ++column)
            addText(texts, tree.topLevelItem(row)->text(column));
}

void addTable(QStringList& texts, const QTableWidget& table)
{
    for (int column = 0; column < table.columnCount(); ++column)
        if (const QTableWidgetItem* heading = table.horizontalHeaderItem(column))
            addText(texts, heading->text());
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            if (const QTableWidgetItem* item = table.item(row, column)) {
                addText(texts, item->text());
                addText(texts, item->toolTip());
            }
}

} // namespace

QStringList textsShownBy(const QWidget& window)
{
    QStringList texts;
    addText(texts, window.windowTitle());
    addMenu(texts, window.actions());
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (widget->isWindow())
            addText(texts, widget->windowTitle());
        addText(texts, widget->toolTip());
        addMenu(texts, widget->actions());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            addText(texts, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            addText(texts, button->text());
        else if (const auto* menu = qobject_cast<const QMenu*>(widget))
            addText(texts, menu->title());
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int index = 0; index < combo->count(); ++index)
                addText(texts, combo->itemText(index));
        else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int index = 0; index < tabs->count(); ++index)
                addText(texts, tabs->tabText(index));
        else if (const auto* tree = qobject_cast<const QTreeWidget*>(widget))
            addTree(texts, *tree);
        else if (const auto* table = qobject_cast<const QTableWidget*>(widget))
            addTable(texts, *table);
    }
    return texts;
}

QStringList foreignWordsIn(const QStringList& texts)
{
    // "(&S)", a lone "&" before a letter and "(S)" in a tool tip, which
    // Qt makes from the caption, are keyboard accelerators.
    static const QRegularExpression accelerator(QStringLiteral("\\(&?[A-Za-z0-9]\\)|&(?=\\w)"));
    // Anything with a slash is a path; a word with an ending is a file name.
    static const QRegularExpression path(QStringLiteral("[~$]?[\\w.$-]*(/[\\w.$-]+)+/?"));
    static const QRegularExpression fileName(
        QStringLiteral("[\\w-]*\\.(so|qes|pdf|csv|sqlite|dat|wrg|ptn|mid|wav|html)\\b"));
    // 「…」 with no Japanese in it quotes what the user typed or a name.
    static const QRegularExpression quoted(QStringLiteral("「[^」\\p{Hiragana}\\p{Katakana}\\p{Han}]*」"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9_-]*"));
    QStringList foreign;
    for (const QString& text : texts) {
        QString plain = text.normalized(QString::NormalizationForm_KC);
        plain.remove(accelerator).remove(quoted).remove(path).remove(fileName);
        for (QRegularExpressionMatchIterator words = word.globalMatch(plain); words.hasNext();) {
            QString found = words.next().captured();
            while (found.endsWith(QLatin1Char('-')))
                found.chop(1);
            if (!AllowedLatinWords.contains(found))
                foreign.append(found + QStringLiteral(": ") + text);
        }
    }
    return foreign;
}

std::string foreignWordsReport(const QStringList& texts)
{
    return foreignWordsIn(texts).join(QLatin1Char('\n')).toStdString();
}

} // namespace hakoron::testing
