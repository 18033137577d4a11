#pragma once

#include "worksheet/PrintedPages.h"

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace hakoron {

class HelpService;
class Prompter;
struct Worksheet;

// Where the print preview module may be: installed beside the game's other
// files, beside the game, or in the build tree.
QStringList printPreviewModuleCandidates(const QString& programFolder);

// Loads the module the first time and keeps it; null when it is nowhere to be
// found or does not export the preview.
MakePrintPreview loadPrintPreview();

// Shows the worksheet in a modal print preview, from which it is printed or
// saved as PDF, with a help button on its toolbar; says so when printing is
// not installed.
void showPrintPreview(QWidget* parent, Prompter& prompter, HelpService& help, const Worksheet& worksheet);

// The preview's help: a ヘルプ button at the end of its toolbar and the F1 key.
void addPrintPreviewHelp(QDialog& preview, HelpService& help);

} // namespace hakoron
