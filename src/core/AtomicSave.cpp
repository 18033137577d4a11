#include "core/AtomicSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hakoron {

namespace {

const QString UnfinishedSavePrefix = QStringLiteral(".hakoron-unfinished-");
constexpr int UnfinishedSaveMarkLength = 6;
// Six characters of 62 make a clash with an earlier leftover rare; a few
// tries make it harmless.
constexpr int UnfinishedSaveNameTries = 20;

QString randomMark()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString mark;
    for (int index = 0; index < UnfinishedSaveMarkLength; ++index)
        mark += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return mark;
}

// The system's own words would come in the language of the locale, often
// English; the adult reading the message is told in Japanese.
QString systemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("hakoron::AtomicSave", "ディスクがいっぱいです");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("hakoron::AtomicSave", "書き込む権限がありません");
    case EROFS:
        return QCoreApplication::translate("hakoron::AtomicSave", "読み取り専用の場所です");
    case ENOENT:
        return QCoreApplication::translate("hakoron::AtomicSave", "フォルダーがありません");
    case ENOTDIR:
        return QCoreApplication::translate("hakoron::AtomicSave", "フォルダーの場所にフォルダーではないものがあります");
    case EISDIR:
        return QCoreApplication::translate("hakoron::AtomicSave", "同じ名前のフォルダーがあります");
    case ENAMETOOLONG:
        return QCoreApplication::translate("hakoron::AtomicSave", "名前が長すぎます");
    default:
        break;
    }
    return QCoreApplication::translate("hakoron::AtomicSave", "書き込めませんでした（エラー番号 %1）").arg(error);
}

FileError systemError(const QString& path, int error)
{
    const bool full = error == ENOSPC || error == EDQUOT;
    return FileError { full ? FileProblem::DiskFull : FileProblem::CannotWrite, path, systemErrorText(error) };
}

// The file the bytes are meant for: a link's target, so that the link
// itself is not replaced by a plain file.
QString fileBehind(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

// The unfinished file: open, then either renamed into place or removed.
class UnfinishedSave {
public:
    ~UnfinishedSave()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!name_.isEmpty())
            ::unlink(name_.constData());
    }

    int open(const QString& folder)
    {
        for (int attempt = 0; attempt < UnfinishedSaveNameTries; ++attempt) {
            const QByteArray name = QFile::encodeName(folder + QLatin1Char('/') + UnfinishedSavePrefix + randomMark());
            descriptor_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor_ >= 0) {
                name_ = name;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    // The permissions of the file being replaced, so a save changes
    // only the contents.
    int keepPermissionsOf(const QByteArray& target)
    {
        struct stat old { };
        if (::stat(target.constData(), &old) != 0)
            return errno == ENOENT ? 0 : errno;
        return ::fchmod(descriptor_, old.st_mode & 07777) == 0 ? 0 : errno;
    }

    int write(const QByteArray& bytes)
    {
        qsizetype written = 0;
        while (written < bytes.size()) {
            const ssize_t step = ::write(descriptor_, bytes.constData() + written, size_t(bytes.size() - written));
            if (step < 0 && errno == EINTR)
                continue;
            if (step < 0)
                return errno;
            written += step;
        }
        return 0;
    }

    // The contents reach the disk before the name does, so a power cut
    // leaves the old file or the new one, never an empty one.
    int finish(const QByteArray& target)
    {
        if (::fsync(descriptor_) != 0)
            return errno;
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        if (closed != 0)
            return errno;
        if (::rename(name_.constData(), target.constData()) != 0)
            return errno;
        name_.clear();
        return 0;
    }

private:
    int descriptor_ = -1;
    QByteArray name_;
};

} // namespace

FileStatus replaceFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QString target = fileBehind(path);
    if (QFileInfo(target).isDir())
        return FileError { FileProblem::CannotWrite, path,
                           QCoreApplication::translate("hakoron::AtomicSave", "同じ名前のフォルダーがあります") };
    const QByteArray targetName = QFile::encodeName(target);
    UnfinishedSave save;
    int error = save.open(QFileInfo(target).absolutePath());
    if (error == 0)
        error = save.keepPermissionsOf(targetName);
    if (error == 0)
        error = save.write(bytes);
    if (error == 0)
        error = save.finish(targetName);
    if (error != 0)
        return systemError(path, error);
    return FileStatus::success();
}

bool isUnfinishedSaveName(const QString& fileName)
{
    static const QRegularExpression unfinished(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(UnfinishedSavePrefix)
                                            + QStringLiteral("[A-Za-z0-9]{%1}").arg(UnfinishedSaveMarkLength)));
    return unfinished.match(fileName).hasMatch();
}

} // namespace hakoron
