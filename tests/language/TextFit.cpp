/*
 * Measures the texts of a window's visible widgets against the room their controls give them and
 * returns one line for each problem. textProblemsIn() collects the shown widgets, hands each to
 * the check for its type, then measures the menus and at last compares the controls in pairs for
 * overlaps. The checks share only the list they append to, so their order decides nothing but the
 * order of the lines. Sizes are taken as they stand, so the window's layout must be done before
 * the call.
 */
#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>

namespace hakoron::testing {

namespace {

// The text as drawn: an accelerator's "&" takes no room, "&&" shows one.
QString shownText(QString text)
{
    // "&&" is parked as the character \x01 so that removing the single "&" signs cannot touch it:
    // "Q&&A &Now" becomes "Q\x01A Now" and then "Q&A Now".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    // The widest of the lines decides, since a line break starts again at the left. An empty text
    // needs 0.
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString nameOf(const QWidget& widget)
{
    // Falls back to the class name, so that a widget without an object name can still be told by
    // its type in a message.
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}

QString tooWide(const QWidget& widget, const QString& text, int needed, int room)
{
    return QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(nameOf(widget), text).arg(needed).arg(room);
}

void checkLabel(const QLabel& label, QStringList& problems)
{
    // An empty label has nothing to measure, and one with a picture shows that instead of words.
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return;
    // With AutoText the label itself decides by mightBeRichText(), so the same test is used here.
    // Without it, the tags of a rich text would be measured as if they were words.
    const bool rich = label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    QString text = label.text();
    if (rich) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    // The label's margin lies inside its contents rectangle, so it is taken off on all four sides:
    // 100 px with a margin of 5 leaves 90.
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    // A wrapped text breaks to the width it has, so what can run out is the height.
    // heightForWidth() gives the height needed at the present width.
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height())
            problems << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                            .arg(nameOf(label), text)
                            .arg(needed)
                            .arg(label.height());
        return;
    }
    // Rich text has already been turned into what is read, so only plain text still has
    // accelerator signs to take out.
    const int needed = widestLine(label.fontMetrics(), rich ? text : shownText(text));
    if (needed > room.width())
        problems << tooWide(label, text, needed, room.width());
}

// The room the style leaves a button's caption, beside its indicator or icon.
QRect captionRoom(const QAbstractButton& button)
{
    // Check boxes and radio buttons come first because they are abstract buttons too, and their
    // indicator takes room that the push button rectangle does not account for.
    if (const auto* check = qobject_cast<const QCheckBox*>(&button)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(&button)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = QStyleOptionButton::None;
    QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // The icon stands beside the caption, so its width and 4 px more are taken off: a room of 80
    // px with a 16 px icon leaves 60.
    if (!button.icon().isNull())
        room.setWidth(room.width() - button.iconSize().width() - 4);
    return room;
}

void checkButton(const QAbstractButton& button, QStringList& problems)
{
    if (button.text().isEmpty())
        return;
    const int needed = widestLine(button.fontMetrics(), shownText(button.text()));
    const int room = captionRoom(button).width();
    if (needed > room)
        problems << tooWide(button, button.text(), needed, room);
}

void checkList(const QListWidget& list, QStringList& problems)
{
    // The viewport is already without frame and scroll bar; the style's focus margin is taken off
    // on both sides.
    const int room
        = list.viewport()->width() - 2 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list);
    for (int row = 0; row < list.count(); ++row) {
        const QString text = list.item(row)->text();
        // An item can have a font of its own, so the item's font is used and not the list's.
        const int needed = QFontMetrics(list.item(row)->font()).horizontalAdvance(text);
        if (needed > room)
            problems << tooWide(list, text, needed, room);
    }
}

void checkChooser(const QComboBox& chooser, QStringList& problems)
{
    // The style places the edit field from this option, and its width leaves out the arrow and the
    // frame. Whether the box is editable can change that place, so it is passed on.
    QStyleOptionComboBox option;
    option.initFrom(&chooser);
    option.editable = chooser.isEditable();
    const int room
        = chooser.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &chooser).width();
    // Every entry is measured and not just the current one, since choosing another would put it in
    // the same field.
    for (int row = 0; row < chooser.count(); ++row) {
        const int needed = chooser.fontMetrics().horizontalAdvance(chooser.itemText(row));
        if (needed > room)
            problems << tooWide(chooser, chooser.itemText(row), needed, room);
    }
}

void checkTabs(const QTabBar& tabs, QStringList& problems)
{
    const int padding = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
    for (int index = 0; index < tabs.count(); ++index) {
        const QRect place = tabs.tabRect(index);
        // The style's horizontal padding belongs to the tab's width, so it is added to the text:
        // 50 px of text with 24 px of padding needs a tab of 74 px.
        const int needed = tabs.fontMetrics().horizontalAdvance(shownText(tabs.tabText(index))) + padding;
        // A tab that reaches outside the bar is reported too, even when its text fits the tab
        // itself.
        if (needed > place.width() || !tabs.rect().contains(place))
            problems << tooWide(tabs, tabs.tabText(index), needed, place.width());
    }
}

// An item the menu bar has no room for goes behind its extension arrow.
void checkMenuBar(const QMenuBar& bar, QStringList& problems)
{
    for (QAction* action : bar.actions()) {
        // Hidden actions and separators show no words, so having no place in the bar is no problem
        // for them.
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect place = bar.actionGeometry(action);
        if (place.isEmpty() || !bar.rect().contains(place))
            problems << QStringLiteral("menu bar: \"%1\" has no room in %2 px").arg(action->text()).arg(bar.width());
    }
}

void checkMenu(const QMenu& menu, const QWidget& window, QStringList& problems)
{
    // Without a screen the limit is 1 << 20, or 1048576 px, wide enough that no real menu is
    // reported.
    const int room = window.screen() != nullptr ? window.screen()->availableGeometry().width() : 1 << 20;
    // The size hint is used because a menu that has not been opened has no laid-out size yet.
    if (menu.sizeHint().width() > room)
        problems << tooWide(menu, menu.title(), menu.sizeHint().width(), room);
}

// The widgets compared for overlaps. Plain containers are left out, because they are meant to lie
// under the controls they hold.
bool isControl(const QWidget& widget)
{
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget)
        || qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget)
        || qobject_cast<const QListWidget*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget);
}

bool within(const QWidget& inner, const QWidget& outer)
{
    // The walk starts at the inner widget itself, so a widget counts as within itself, and ends at
    // a widget without a parent.
    for (const QWidget* widget = &inner; widget != nullptr; widget = widget->parentWidget())
        if (widget == &outer)
            return true;
    return false;
}

// Pixels two controls may share in one direction. Both directions must exceed it: a common strip
// of 2 x 30 passes, one of 3 x 3 is reported.
constexpr int OverlapSlack = 2;

QString rectText(const QRect& rect)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Where a control shows something: a label only where its text or picture
// is drawn, since its box is often wider than its words; any other control
// all over.
QRect occupiedRect(const QWidget& widget)
{
    // The result is in the widget's own coordinates, and the caller moves it to the window's. A
    // wrapped label counts with its whole box, like the other controls.
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label == nullptr || label->wordWrap())
        return widget.rect();
    const QRect room = label->contentsRect();
    // A scaled picture is stretched over the whole contents rectangle, so its own size and
    // alignment do not matter.
    if (!label->pixmap().isNull() && label->hasScaledContents())
        return room;
    if (!label->pixmap().isNull())
        return label->style()->itemPixmapRect(room, static_cast<int>(label->alignment()), label->pixmap());
    return label->style()->itemTextRect(label->fontMetrics(), room, static_cast<int>(label->alignment()),
                                        label->isEnabled(), shownText(label->text()));
}

void checkOverlaps(const QWidget& window, const QList<QWidget*>& shown, QStringList& problems)
{
    QList<const QWidget*> controls;
    // The menu bar's extension arrow is a tool button inside the bar. It is left out here, as
    // checkMenuBar() already reports items that lack room.
    for (const QWidget* widget : shown)
        if (isControl(*widget) && !qobject_cast<const QMenuBar*>(widget->parentWidget()))
            controls << widget;
    for (qsizetype first = 0; first < controls.size(); ++first) {
        // Rectangles are moved into the window's coordinates, as controls with different parents
        // could not be compared otherwise.
        const QRect a = occupiedRect(*controls[first]).translated(controls[first]->mapTo(&window, QPoint(0, 0)));
        // Starting after the first control takes each pair once: four controls give six
        // comparisons.
        for (qsizetype second = first + 1; second < controls.size(); ++second) {
            // A control inside another covers it by design, such as the line edit within a spin
            // box.
            if (within(*controls[first], *controls[second]) || within(*controls[second], *controls[first]))
                continue;
            const QRect b = occupiedRect(*controls[second]).translated(controls[second]->mapTo(&window, QPoint(0, 0)));
            // A text's box holds its side bearings and line gap besides the
            // letters: touching by a pixel or two covers nothing one sees.
            const QRect common = a.intersected(b);
            if (common.width() > OverlapSlack && common.height() > OverlapSlack)
                problems << QStringLiteral("%1 %2 and %3 %4 overlap")
                                .arg(nameOf(*controls[first]), rectText(a), nameOf(*controls[second]), rectText(b));
        }
    }
}

} // namespace

QStringList textProblemsIn(const QWidget& window)
{
    QStringList problems;
    QList<QWidget*> shown;
    // isVisibleTo() leaves out what is hidden inside the window, such as the pages of other tabs.
    // The window() test leaves out dialogs that are children but stand on their own.
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisibleTo(&window) && widget->window() == &window)
            shown << widget;
    // Line edits and spin boxes match none of these branches; only checkOverlaps() looks at them.
    for (const QWidget* widget : shown) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(*label, problems);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            checkButton(*button, problems);
        else if (const auto* list = qobject_cast<const QListWidget*>(widget))
            checkList(*list, problems);
        else if (const auto* chooser = qobject_cast<const QComboBox*>(widget))
            checkChooser(*chooser, problems);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            checkTabs(*tabs, problems);
        else if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
            checkMenuBar(*bar, problems);
    }
    // Menus are windows of their own, shown only when opened.
    for (const QMenu* menu : window.findChildren<QMenu*>())
        checkMenu(*menu, window, problems);
    checkOverlaps(window, shown, problems);
    return problems;
}

} // namespace hakoron::testing
