#include "platform/QtPrompter.h"

#include "platform/FileFilter.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

namespace hakoron {

namespace {

QColor qtColour(Rgb colour) { return QColor(redOf(colour), greenOf(colour), blueOf(colour)); }

Rgb programColour(const QColor& colour) { return rgb(colour.red(), colour.green(), colour.blue()); }

// The dialog blocks the screen that asked, not every window of the program.
void makeModalTo(QDialog& dialog) { dialog.setWindowModality(Qt::WindowModal); }

void placeInitialName(QFileDialog& dialog, const QString& initialName)
{
    if (initialName.isEmpty())
        return;
    const QFileInfo initial(initialName);
    if (initialName.contains(QLatin1Char('/')))
        dialog.setDirectory(initial.absolutePath());
    dialog.selectFile(initial.fileName());
}

// Qt's own chooser, so its buttons speak Japanese; the chosen path, or
// empty when it was cancelled.
std::optional<QString> runFileChooser(QFileDialog& dialog, const QString& pipeFilter, const QString& initialName)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Shows the descriptions as the screens wrote them, without Qt's pattern suffix.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFiltersFromPipeList(pipeFilter));
    placeInitialName(dialog, initialName);
    makeModalTo(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void QtPrompter::showMessage(QWidget* owner, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    makeModalTo(box);
    box.exec();
}

Answer QtPrompter::confirm(QWidget* owner, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    makeModalTo(box);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<Rgb> QtPrompter::chooseColour(QWidget* owner, Rgb start)
{
    QColorDialog dialog(qtColour(start), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    makeModalTo(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return programColour(dialog.selectedColor());
}

std::optional<QString> QtPrompter::chooseFileToOpen(QWidget* owner, const OpenFileRequest& request)
{
    QFileDialog dialog(owner, request.title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return runFileChooser(dialog, request.filter, request.initialName);
}

// The dialog getSaveFileName shows, built by hand to give it the default
// suffix and the same modality as every other prompt. Qt asks before an
// existing file is replaced.
std::optional<QString> QtPrompter::chooseFileToSave(QWidget* owner, const SaveFileRequest& request)
{
    QFileDialog dialog(owner, request.title);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    return runFileChooser(dialog, request.filter, request.initialName);
}

QTranslator* installJapaneseQtTranslation(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace hakoron
