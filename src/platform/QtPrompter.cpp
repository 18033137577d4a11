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

    QColor QtColour(Rgb colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

    Rgb ProgramColour(const QColor& colour) { return RGB(colour.red(), colour.green(), colour.blue()); }

    // The dialog blocks the screen that asked, not every window of the program.
    void MakeModalTo(QDialog& dialog) { dialog.setWindowModality(Qt::WindowModal); }

    void PlaceInitialName(QFileDialog& dialog, const QString& initialName)
    {
        if (initialName.isEmpty())
            return;
        const QFileInfo initial(initialName);
        if (initialName.contains(QLatin1Char('/')))
            dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }

} // namespace

void QtPrompter::showMessage(QWidget* owner, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    MakeModalTo(box);
    box.exec();
}

Answer QtPrompter::confirm(QWidget* owner, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    MakeModalTo(box);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<Rgb> QtPrompter::chooseColour(QWidget* owner, Rgb start)
{
    QColorDialog dialog(QtColour(start), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    MakeModalTo(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ProgramColour(dialog.selectedColor());
}

std::optional<QString> QtPrompter::chooseFileToOpen(QWidget* owner, const OpenFileRequest& request)
{
    QFileDialog dialog(owner, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Shows the old descriptions as they were written, without Qt's pattern suffix.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(NameFiltersFromPipeList(request.filter));
    PlaceInitialName(dialog, request.initialName);
    MakeModalTo(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QTranslator* InstallJapaneseQtTranslation(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"), folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace hakoron
