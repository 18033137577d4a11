/*
 * Handles everything around writing a CSV except its contents, which the callback produces. The
 * steps run in a fixed order: pick a path, write, then report, and a cancelled choice or a failed
 * write ends the export there. The status line therefore changes only after the callback has
 * returned true.
 */
#include "parent/CsvExport.h"

#include "core/TranslatableText.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>

namespace hakoron {

namespace {

constexpr TranslatableText CsvFilter {
    "hakoron::CsvExport", QT_TRANSLATE_NOOP("hakoron::CsvExport", "CSVファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*")
};

// Where a parent looks for files; never the hidden data folder the
// program runs in.
QString exportFolder()
{
    // The location can come back empty or name a folder that does not exist. The empty case needs
    // its own test, because QDir takes an empty path for the current directory, and that would
    // pass exists().
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

void exportCsv(Prompter& prompter, QWidget* owner, QLabel& status, const QString& fileName,
               const std::function<bool(const QString& path)>& write)
{
    const std::optional<QString> path
        = prompter.chooseFileToSave(owner,
                                    { QCoreApplication::translate("hakoron::CsvExport", "CSVで書き出す"), CsvFilter,
                                      QDir(exportFolder()).filePath(fileName), QStringLiteral("csv") });
    if (!path)
        return;
    if (!write(*path)) {
        prompter.showMessage(
            owner,
            QCoreApplication::translate("hakoron::CsvExport",
                                        "CSVファイルを書き出せませんでした。保存先のフォルダーに書き込めるか、"
                                        "ディスクに空きがあるか確かめてください。"),
            QCoreApplication::translate("hakoron::CsvExport", "書き出せません"));
        return;
    }
    status.setText(
        QCoreApplication::translate("hakoron::CsvExport", "「%1」に書き出しました。").arg(QFileInfo(*path).fileName()));
}

QLabel* wrappedLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

} // namespace hakoron
