#pragma once

#include "core/PracticeRun.h"

#include <QString>

namespace hakoron {

// What the quiz screen tells the child with the help after a wrong practice
// answer, in the children's words.
QString practiceHelpText(PracticeHelp help);

} // namespace hakoron
