#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace hakoron::testing {

// A fresh folder per test, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    QString path(const QString& name) const;
    // The folder with one "/" at its end, as the program keeps its data folder.
    QString folder() const;

    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir directory_;
};

QByteArray bytesOf(std::initializer_list<int> values);

// The bytes with some of them replaced from the offset on: a damaged copy.
QByteArray withReplaced(QByteArray bytes, int offset, std::initializer_list<int> values);

} // namespace hakoron::testing
