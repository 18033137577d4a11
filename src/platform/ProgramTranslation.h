#pragma once

#include "core/ProgramLanguage.h"

#include <QString>
#include <QTranslator>

class QCoreApplication;

namespace hakoron {

// The program's words in one language. Japanese is the source text and needs
// no file; another language's words are built into the program from
// translations/hakoron_<code>.ts. Made before the application object, so
// that the command line's messages speak the language too.
class ProgramTranslation {
public:
    explicit ProgramTranslation(ProgramLanguage language);
    ~ProgramTranslation();
    ProgramTranslation(const ProgramTranslation&) = delete;
    ProgramTranslation& operator=(const ProgramTranslation&) = delete;

    ProgramLanguage language() const { return language_; }
    // False when the language's words could not be loaded: the program then
    // speaks Japanese.
    bool loaded() const { return loaded_; }
    const QTranslator& words() const { return words_; }

    // Hands the words to the application, with Qt's own for its buttons and
    // choosers in Japanese.
    void install(QCoreApplication& application);
    void remove();

private:
    ProgramLanguage language_;
    bool loaded_ = false;
    bool installed_ = false;
    QTranslator words_;
};

// The language the screens are drawn in: the one of the translation made
// last, Japanese before any.
ProgramLanguage screenLanguage();

// Hands the translation made last to an application object made for a job
// of its own (a worksheet from the command line).
void installProgramTranslation(QCoreApplication& application);

namespace early {

// QCoreApplication::translate, which before the application object exists
// gives the source text: the command line's words are looked up in the
// program's translation themselves. Named translate so that lupdate finds
// the words it is called with.
QString translate(const char* context, const char* source);

} // namespace early

} // namespace hakoron
