/*
 * Checks which assets folder assetsFolderFor picks, on real folders made in a ScratchFolder: the
 * share/hakoron folder beside the program's own folder if there is one, otherwise the path given
 * as second argument.
 */
#include "platform/AssetsFolder.h"

#include "support/ScratchFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

TEST(AssetsFolderTest, theFolderBesideTheProgramWinsWhenItExists)
{
    ScratchFolder root;
    ASSERT_TRUE(QDir(root.path(QString())).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(root.path(QString())).mkpath(QStringLiteral("share/hakoron")));
    // With the program in root/bin, the match is root/share/hakoron, a neighbour of bin.
    EXPECT_EQ(assetsFolderFor(root.path(QStringLiteral("bin")), QStringLiteral("/build/share/hakoron")),
              root.path(QStringLiteral("share/hakoron")));
}

TEST(AssetsFolderTest, aProgramWithoutOneUsesTheBuildTreesFolder)
{
    ScratchFolder root;
    ASSERT_TRUE(QDir(root.path(QString())).mkpath(QStringLiteral("tests/platform")));
    EXPECT_EQ(assetsFolderFor(root.path(QStringLiteral("tests/platform")), QStringLiteral("/build/share/hakoron")),
              QStringLiteral("/build/share/hakoron"));
}

} // namespace
} // namespace hakoron
