#include "core/UserRecordFile.h"

#include <cstdlib>

// Any bytes either fail with a reason or give a record that survives being
// written and read again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto record = hakoron::decodeUserRecord(bytes);
    if (!record.ok()) {
        if (record.error().reason.isEmpty())
            std::abort();
        return 0;
    }
    const auto again = hakoron::decodeUserRecord(hakoron::encodeUserRecord(record.value()));
    if (!again.ok() || !(again.value() == record.value()))
        std::abort();
    return 0;
}
