#pragma once

#include <QLockFile>
#include <QString>

namespace hakoron {

// Tells whether this is the only running copy of the program for this user.
// The lock lives in the user's runtime folder (the temporary folder when there
// is none) and is let go when this object ends.
class SingleInstanceLock {
public:
    SingleInstanceLock();
    explicit SingleInstanceLock(const QString& folder);

    // True when no other running copy holds the lock. A lock left behind by a
    // run that crashed is taken over.
    bool tryLock();

private:
    QLockFile lock_;
};

} // namespace hakoron
