#pragma once

#include "history/ServerRead.h"
#include "parent/ClassReport.h"

#include <QDialog>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace hakoron {

class HelpService;
class Prompter;
class Surface;

// クラスのようす: the teacher's view of a class on the school's server.
// Every child of the class on every computer with this week's answers,
// right share, level and most frequent mistake; one child's own view opens
// from the list, read from the server for that class and computer.
//
// The server is read off the screen's thread (ServerRead): the window says
// it is reading and can be closed at any time. A read that takes longer
// than the deadline is given up on; the window says so and offers to read
// again, and a late result is left unseen. A child's view whose read
// failed is not opened: it would show an empty record for a child who has
// answers; the window says why and offers to read again.
class ClassViewWindow : public QDialog {
    Q_OBJECT
public:
    ClassViewWindow(ClassServer server, Prompter& prompter, HelpService& help, const Surface& spriteSheet,
                    QWidget* parent = nullptr);
    ~ClassViewWindow() override;

    // Empty until the class has been read.
    const std::optional<ClassReport>& report() const { return report_; }

    // A line about this computer's own answers waiting for the server.
    void showClassNote(const QString& text);

    // Reads the class; the list fills when it arrives.
    void readClass();
    // The class as read.
    void showReport(ClassReport report);

    // One function per button.
    void openChild(int row);
    void exportClassCsv();
    void readAgain();

    // The child's view, opened modal to this one; tests look instead.
    std::function<void(QDialog&)> runChildView;
    // How long a read may take; tests shorten it.
    std::chrono::milliseconds readDeadline = ServerAnswerDeadline;

private:
    // Failed: given up on at the deadline, or the server could not be used.
    enum class ReadState { Idle, Reading, Failed };
    struct ChildRead;
    struct ServerStandIn;

    void addHeading();
    QTreeWidget* createList();
    QWidget* createButtonRow();
    void fillList();
    // Runs the work on a read of its own; arrived is called when it ends in
    // time and nothing else was read since.
    void startRead(const QString& readingText, ServerRead::Work work, std::function<void()> arrived);
    void giveUp();
    void showReadState(ReadState state, const QString& text);
    void showChild(const ClassRow& chosen, ChildRead& read);

    ClassServer server_;
    Prompter& prompter_;
    HelpService& help_;
    const Surface& spriteSheet_;
    std::optional<ClassReport> report_;
    QLabel* heading_ = nullptr;
    QLabel* reportNote_ = nullptr;
    QLabel* readNote_ = nullptr;
    QPushButton* readAgain_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* openChild_ = nullptr;
    QPushButton* exportClass_ = nullptr;
    QLabel* exportStatus_ = nullptr;
    QTimer* deadline_ = nullptr;
    // Counts the reads started; a result of any but the last is left.
    int readNumber_ = 0;
    std::function<void()> lastRead_;
    std::unique_ptr<ServerStandIn> standIn_;
};

} // namespace hakoron
