#pragma once

#include <QString>

class QWidget;

namespace hakoron {

// The help pages: the contents and one page for each screen, the quiz's
// for each of its modes, and one for each of the adults' windows. The number
// is the page's file name.
enum class HelpPage {
    Contents = 0,
    Title = 10,
    Editor = 20,
    MagicBlockQuiz = 30,
    BlockPlay = 40,
    QuestionSetQuiz = 50,
    Review = 60,
    Practice = 65,
    ParentView = 70, // おうちのかたへ and the gate before it
    ClassView = 80, // クラスのようす
    Printing = 90, // the print preview and the worksheets
};

// "<number>.html".
QString helpPageFileName(HelpPage page);

// Opens a help page over the screen that asked.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showHelp(QWidget* owner, HelpPage page) = 0;
};

// Shows "<help folder>/<page's file>" in a help window owned by the screen and
// modal to it. It returns at once; the window closes itself. A page the
// folder lacks is shown from the fallback folder (the Japanese pages, for a
// page not translated yet); one neither has shows a short note instead.
class HelpWindowService final : public HelpService {
public:
    explicit HelpWindowService(QString helpFolder, QString fallbackFolder = QString());
    void showHelp(QWidget* owner, HelpPage page) override;
    // For the next page shown, as when the family chooses another language.
    void useFolders(QString helpFolder, QString fallbackFolder = QString());

private:
    QString helpFolder_;
    QString fallbackFolder_;
};

// The page's file in the help folder, else in the fallback folder; empty
// when neither has it.
QString helpPagePath(HelpPage page, const QString& helpFolder, const QString& fallbackFolder);

// The help pages: the assets folder's "help" when it has one, else the pages
// in the source tree, so a program run from the build tree finds them too.
// These are the Japanese pages.
QString helpFolder();

// The help pages of a language, from a code as the settings or the desktop
// give it ("ja", "en", "en_GB.UTF-8"): the language's folder among the
// Japanese pages ("help/en") when it has a contents page, else the Japanese
// pages themselves, for Japanese and for every language not translated.
QString helpFolderFor(const QString& languageCode, const QString& japaneseFolder);
inline QString helpFolderFor(const QString& languageCode) { return helpFolderFor(languageCode, helpFolder()); }

} // namespace hakoron
