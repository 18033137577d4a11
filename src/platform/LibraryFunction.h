#pragma once

#include <QLibrary>

namespace hakoron {

// Looks a function of a loaded library up by name into a typed pointer;
// false when the library lacks it.
template <typename Function>
bool resolveFunction(QLibrary& library, Function& function, const char* name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace hakoron
