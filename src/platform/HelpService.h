#pragma once

#include <QString>

class QWidget;

namespace hakoron {

// Opens the help page of a context number (0 contents, 10 title, 20 editor,
// 30/50/60 the quiz in modes C/M/W, 40 block play) over the screen that asked.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showHelp(QWidget* owner, int context) = 0;
};

// Shows "<help folder>/<context>.html" in a help window owned by the screen and
// modal to it. It returns at once; the window closes itself. A page that is
// not there yet shows a short note instead.
class HelpWindowService final : public HelpService {
public:
    explicit HelpWindowService(QString helpFolder);
    void showHelp(QWidget* owner, int context) override;

private:
    QString helpFolder_;
};

// The help pages: the assets folder's "help" when it has one, else the pages
// in the source tree, so a program run from the build tree finds them too.
QString helpFolder();

} // namespace hakoron
