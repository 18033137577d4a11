#pragma once

#include "core/ProgramLanguage.h"
#include "core/Settings.h"
#include "core/TranslatableText.h"
#include "platform/HelpService.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace hakoron {

struct SharedState;
struct Services;

// A music file whose path the child's record cannot hold: it would come back
// with "?" in place of some characters and never play again.
inline constexpr TranslatableText MusicPathUnstorableText {
    "hakoron::ScreenMenus",
    QT_TRANSLATE_NOOP("hakoron::ScreenMenus",
                      "このファイルの場所には 記録できない文字が含まれています。"
                      "ファイル名やフォルダー名を変えてから もう一度選んで下さい！")
};
inline constexpr TranslatableText MusicPathUnstorableTitle {
    "hakoron::ScreenMenus", QT_TRANSLATE_NOOP("hakoron::ScreenMenus", "ＢＧＭファイルが使えません")
};

// The four screens that carry a menu bar; each has its own help page and a
// few captions of its own.
enum class Screen { Title, Quiz, Editor, Play };

// The menu bar every screen carries: the settings menu with its five
// submenus, the editor menu and the help menu, and on the title the parent's
// view between the last two. A change made here holds at once for the whole
// program, since all screens share one Settings.
class ScreenMenus : public QObject {
    Q_OBJECT
public:
    ScreenMenus(QMainWindow& window, Screen screen, SharedState& state, Services& services);

    // Puts one check mark in each submenu, on the item of the field's value.
    void showSettings();

    // The help page of this screen; the quiz screen's depends on QuizMode.
    HelpPage screenHelpPage() const;

    // Set on the title, where nothing is under way: starts the program again,
    // so that a language chosen there holds at once. Elsewhere a new language
    // waits for the next start.
    std::function<void()> startAgain;

signals:
    void hintChanged();
    void tenkeyChanged();
    void makeQuestionsRequested();
    void parentViewRequested();
    void classViewRequested();

private:
    QMenu* addSettingsMenu();
    void addSwitchMenu(QMenu* settings, Switch which, const QString& title, const QStringList& items);
    void addLanguageMenu(QMenu* settings);
    void chooseLanguage(ProgramLanguage language);
    void checkLanguageItems();
    void addParentViewMenu();
    void addClassViewMenu();
    void addHelpMenu();
    void switchChosen(Switch which, int value);
    void chooseMusic(MusicKind kind);
    void showHelpContents();
    void showScreenHelp();
    void showAbout();
    void checkItems(Switch which);

    QMainWindow& window_;
    Screen screen_;
    SharedState& state_;
    Services& services_;
    std::array<std::vector<QAction*>, 5> items_;
    std::vector<std::pair<ProgramLanguage, QAction*>> languageItems_;
};

} // namespace hakoron
