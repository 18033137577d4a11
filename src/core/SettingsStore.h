#pragma once

#include "core/Settings.h"

class QSettings;

namespace hakoron {

// The program's own copy of the settings lives in the store under the group
// "Setting", each value as text. A missing key, a value that is not a number
// or a number that no menu item has gives that key's default.
Settings loadSettings(QSettings& store);

// Returns false when the store could not be written.
bool saveSettings(QSettings& store, const Settings& settings);

} // namespace hakoron
