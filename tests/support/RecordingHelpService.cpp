/*
 * Appends each request's owner and page, in call order.
 */
#include "support/RecordingHelpService.h"

namespace hakoron::testing {

void RecordingHelpService::showHelp(QWidget* owner, HelpPage page) { requests.push_back({ owner, page }); }

} // namespace hakoron::testing
