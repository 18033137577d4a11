#pragma once

#include "worksheet/Worksheet.h"

#include <QObject>

#include <array>

class QAction;
class QMenu;
class QMainWindow;

namespace hakoron {

// The editor's 印刷(&I) menu: the two kinds of worksheet, how many heaps
// side by side and grey faces. The choices stay while the window is open;
// choosing a kind asks for the preview with them.
class WorksheetMenu : public QObject {
    Q_OBJECT
public:
    // Goes into the window's menu bar before its help menu.
    explicit WorksheetMenu(QMainWindow& window);

    const WorksheetOptions& options() const { return options_; }

signals:
    void previewRequested(const hakoron::WorksheetOptions& options);

private:
    void addKind(QMenu* menu, WorksheetKind kind, const QString& caption, const QString& name);
    void chooseColumns(int columns);

    WorksheetOptions options_;
    std::array<QAction*, MaximumColumns> columnItems_ {};
};

} // namespace hakoron
