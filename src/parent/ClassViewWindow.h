#pragma once

#include "parent/ClassReport.h"

#include <QDialog>

#include <map>
#include <memory>
#include <utility>

class QLabel;
class QTreeWidget;

namespace hakoron {

class Prompter;
class Surface;

// クラスのようす: the teacher's view of a class on the school's server.
// Every child of the class on every computer with this week's answers,
// right share, level and most frequent mistake; one child's own view opens
// from the list, read from the server for that class and computer.
class ClassViewWindow : public QDialog {
    Q_OBJECT
public:
    ClassViewWindow(ClassReport report, ClassServer server, Prompter& prompter, const Surface& spriteSheet,
                    QWidget* parent = nullptr);
    ~ClassViewWindow() override;

    const ClassReport& report() const { return report_; }

    // A line about this computer's own answers waiting for the server.
    void showClassNote(const QString& text);

    // One function per button.
    void openChild(int row);
    void exportClassCsv();

    // The child's view, opened modal to this one; tests look instead.
    std::function<void(QDialog&)> runChildView;

private:
    void addHeading();
    QTreeWidget* createList();
    QWidget* createButtonRow();

    ClassReport report_;
    ClassServer server_;
    Prompter& prompter_;
    const Surface& spriteSheet_;
    QTreeWidget* list_ = nullptr;
    QLabel* exportStatus_ = nullptr;
    // One connection per child opened, kept for the child's view's exports.
    struct ChildOnServer;
    std::map<std::pair<QString, QString>, std::unique_ptr<ChildOnServer>> childStores_;
};

} // namespace hakoron
