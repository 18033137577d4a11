#pragma once

#include "core/QuestionList.h"

#include <QString>

#include <vector>

namespace hakoron {

// Counting: how many cubes are there? Views: colour in what is seen from the
// front, right, back, left and above.
enum class WorksheetKind { Counting, Views };

// Grey serves black-and-white printers and photocopies: three greys keep the
// three faces of a cube apart.
enum class Shading { Colour, Grey };

inline constexpr int MinimumColumns = 1;
inline constexpr int MaximumColumns = 3;

struct WorksheetOptions {
    WorksheetKind Kind = WorksheetKind::Counting;
    // Heaps side by side on a counting page; a views page has one heap a row.
    int Columns = 2;
    hakoron::Shading Shading = hakoron::Shading::Colour;
    bool operator==(const WorksheetOptions&) const = default;
};

// What goes on paper: a heading and the heaps, answered on the last pages.
struct Worksheet {
    QString Title;
    std::vector<QuestionRecord> Questions;
    WorksheetOptions Options;
};

// A question file's name without folder and ending: "かず" for ".../かず.qes".
QString worksheetTitleOf(const QString& questionFilePath);

// The heading of a child's wrong questions.
QString wrongQuestionsTitle(const QString& child);

} // namespace hakoron
