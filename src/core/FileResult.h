#pragma once

#include <QString>

#include <cassert>
#include <optional>
#include <utility>
#include <variant>

namespace hakoron {

enum class FileProblem {
    Missing, // no file of that name
    CannotOpen, // exists but cannot be opened for reading (a folder, no permission)
    TooShort, // ends before the fields its counts announce
    BadValue, // a field holds a value the program never writes
    TooMany, // would need more entries than a 16-bit count holds
    CannotWrite, // the new file could not be written; the old one is untouched
    DiskFull, // no room left for the new file; the old one is untouched
};

struct FileError {
    FileProblem problem;
    QString path;
    // Why, as a short Japanese phrase: the worksheet command puts it in its
    // message to the adult, and a failed test shows it. Never shown to a child.
    QString reason;
};

// The outcome of a write, or of a read whose data went straight into its target.
class FileStatus {
public:
    FileStatus() = default;
    FileStatus(FileError error) // NOLINT: an error converts to a failed status
        : error_(std::move(error))
    {
    }
    static FileStatus success() { return FileStatus(); }

    bool ok() const { return !error_.has_value(); }
    const FileError& error() const
    {
        assert(error_);
        return *error_;
    }

private:
    std::optional<FileError> error_;
};

// A decoded value or the reason there is none.
template <typename T>
class ReadResult {
public:
    ReadResult(T value) // NOLINT: a value converts to a successful result
        : content_(std::move(value))
    {
    }
    ReadResult(FileError error) // NOLINT: an error converts to a failed result
        : content_(std::move(error))
    {
    }

    bool ok() const { return std::holds_alternative<T>(content_); }
    const T& value() const { return std::get<T>(content_); }
    T& value() { return std::get<T>(content_); }
    const FileError& error() const { return std::get<FileError>(content_); }
    FileStatus status() const { return ok() ? FileStatus::success() : FileStatus(error()); }

private:
    std::variant<T, FileError> content_;
};

} // namespace hakoron
