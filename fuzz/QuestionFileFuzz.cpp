#include "core/QuestionFile.h"

#include <cstdlib>

// Any bytes either fail or give questions that encode to exactly the bytes
// they came from, up to the end of the last record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto records = hakoron::decodeQuestionRecords(bytes);
    if (!records.ok())
        return 0;
    const QByteArray encoded = hakoron::encodeQuestionRecords(records.value());
    if (encoded != bytes.left(encoded.size()))
        std::abort();
    return 0;
}
