#pragma once

#include "platform/HelpService.h"

#include <vector>

namespace hakoron::testing {

struct HelpRequest {
    QWidget* owner = nullptr;
    HelpPage page = HelpPage::Contents;
};

// Keeps every help request instead of opening a window.
class RecordingHelpService final : public HelpService {
public:
    void showHelp(QWidget* owner, HelpPage page) override;
    std::vector<HelpRequest> requests;
};

} // namespace hakoron::testing
