/*
 * Holds the language the program speaks and gets its words to whoever asks. A constructed
 * translation makes itself current, and the free functions work through that one pointer without
 * being handed the object. Once an application exists, installed words are found by Qt's own
 * lookup; before that, early::translate asks the current translation directly.
 */
#include "platform/ProgramTranslation.h"

#include "platform/QtPrompter.h"

#include <QCoreApplication>

namespace hakoron {

namespace {

ProgramTranslation* current = nullptr;

} // namespace

ProgramTranslation::ProgramTranslation(ProgramLanguage language)
    : language_(language)
{
    if (language != ProgramLanguage::Japanese)
        loaded_ = words_.load(QStringLiteral(":/i18n/hakoron_%1.qm").arg(codeOf(language)));
    if (!loaded_)
        language_ = ProgramLanguage::Japanese;
    current = this;
}

ProgramTranslation::~ProgramTranslation()
{
    remove();
    // A later translation may have taken the place since; only the one still current clears it.
    if (current == this)
        current = nullptr;
}

void ProgramTranslation::install(QCoreApplication& application)
{
    if (language_ == ProgramLanguage::Japanese)
        installJapaneseQtTranslation(application);
    else
        installed_ = QCoreApplication::installTranslator(&words_);
}

void ProgramTranslation::remove()
{
    // An application made for one job (a worksheet) may be gone already,
    // and its list of translations with it.
    if (installed_ && QCoreApplication::instance() != nullptr)
        QCoreApplication::removeTranslator(&words_);
    installed_ = false;
}

ProgramLanguage screenLanguage() { return current != nullptr ? current->language() : ProgramLanguage::Japanese; }

void installProgramTranslation(QCoreApplication& application)
{
    if (current != nullptr)
        current->install(application);
}

QString early::translate(const char* context, const char* source)
{
    if (QCoreApplication::instance() == nullptr && current != nullptr && current->loaded()) {
        const QString translated = current->words().translate(context, source);
        // An empty result means the translation lacks the text; the call below then gives back the
        // source text.
        if (!translated.isEmpty())
            return translated;
    }
    return QCoreApplication::translate(context, source);
}

} // namespace hakoron
