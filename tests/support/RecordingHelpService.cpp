#include "support/RecordingHelpService.h"

namespace hakoron::testing {

void RecordingHelpService::showHelp(QWidget* owner, int context) { requests.push_back({ owner, context }); }

} // namespace hakoron::testing
