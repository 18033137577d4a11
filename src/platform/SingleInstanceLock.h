#pragma once

#include <QLockFile>
#include <QString>

namespace hakoron {

// Tells whether this is the only running copy of the program for this user
// and for this data folder. Two locks are held: one in the user's runtime
// folder (the temporary folder when there is none), which catches a second
// start in the same desktop session, and one in the data folder, which
// catches a copy from another session that would write the same files. Both
// are let go when this object ends.
class SingleInstanceLock {
public:
    // The data folder is the folder the program keeps its files in.
    explicit SingleInstanceLock(const QString& dataFolder);
    SingleInstanceLock(const QString& sessionFolder, const QString& dataFolder);

    // True when no other running copy holds either lock. A lock left behind
    // by a run that crashed is taken over. A data folder where no lock can be
    // made (read-only) does not keep the program from starting.
    bool tryLock();

private:
    QLockFile session_;
    QLockFile dataFolder_;
};

} // namespace hakoron
