#pragma once

#include "core/MistakeKind.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <map>

namespace hakoron {

// A school's PostgreSQL server holding the answers of a class, in libpq's
// own terms (see ClassServerSetting), and the class this computer's answers
// are given in.
struct ClassServer {
    QString connectOptions; // checked key=value terms, as Qt's PostgreSQL driver takes them
    QString className;
    bool operator==(const ClassServer&) const = default;
};

// Which answers of a shared record belong together: those given in one class
// on one computer. Two children of the same name in two classes, or on two
// computers, stay apart.
struct ClassScope {
    QString className;
    QString computer;
    bool operator==(const ClassScope&) const = default;
};

// Why a class's server could not be used, as far as its answer tells.
enum class ServerProblem {
    None,
    Unreachable, // no answer from the server, or it refused the connection
    NoAnswer, // connected, but the server did not answer within the deadline
    LoginRefused, // wrong or missing password, or no such role
    NoRights, // the role may not create or write the table
    NotOurs, // a table of another program, or of a newer version
    NoDriver, // Qt's PostgreSQL driver is not installed
    Certificate, // the server's TLS certificate could not be checked against the school's authority
    Other,
};

// One answer as it travels from this computer to the class's server: its id
// and the values of transferColumns().
struct TransferRow {
    QString answerId;
    QVariantList values;
};

// One child of a class on one computer, with the figures of a time range.
struct ClassMemberFigures {
    QString child;
    QString computer;
    int answers = 0; // in the range
    int right = 0; // in the range
    int level = 0; // the magic-block quiz's level at the child's last answer in it, ever; 0 if none
    std::map<MistakeKind, int> mistakes; // wrong answers in the range by kind
    bool operator==(const ClassMemberFigures&) const = default;
};

// How much the parent's view can trust what the record holds.
enum class HistoryCondition {
    Complete, // every answer of this run was recorded (or none was given yet)
    Incomplete, // the record could not be opened or written at least once this run
    NotADatabase, // a file that is not a database stands where the record should be; left untouched
    Damaged, // the record's file is cut short or broken inside; left untouched
    ReadOnly, // the file or its folder may not be written: what it holds is read, nothing is added
};

struct DayCount {
    QDate day;
    int right = 0;
    int wrong = 0;
    bool operator==(const DayCount&) const = default;
};

struct LevelPoint {
    QDateTime answeredAt;
    int level = 0;
    bool operator==(const LevelPoint&) const = default;
};

struct HistoryTotals {
    int answers = 0;
    int right = 0;
    double medianSeconds = 0;
    int turnedOrHint = 0; // answers given after turning the heap or opening the hint
    bool operator==(const HistoryTotals&) const = default;
};

} // namespace hakoron
