// The ".qnl" file on disk: its 32 little-endian bytes, what is read of short and long files,
// and saves that fail without harming the file that was there.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "SharedTemporaryFolder.h"
#include "file_test_support.h"

namespace {

class ParameterFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    SharedTemporaryFolder m_dir{QStringLiteral("quarnel-files")};
};

TEST_F(ParameterFileOnDisk, WorkedExampleByteForByte)
{
    QString reason;
    ASSERT_TRUE(WriteParameterFile(Path("essai.qnl"), {2002.0, 150.0, 15.0, 20.0}, &reason)) << reason.toStdString();
    EXPECT_EQ(ReadBytes(Path("essai.qnl")), WorkedExampleBytes());

    WriteBytes(Path("donne.qnl"), WorkedExampleBytes());
    const std::optional<ParameterSet> set = ReadParameterFile(Path("donne.qnl"), &reason);
    ASSERT_TRUE(set) << reason.toStdString();
    EXPECT_EQ(set->year, 2002.0);
    EXPECT_EQ(set->focalLength, 150.0);
    EXPECT_EQ(set->innerDiameter, 15.0);
    EXPECT_EQ(set->outerDiameter, 20.0);
}

// Each value in each of the four places: its eight bytes, lowest first, at that place's
// offset, and back bit for bit (signed zero and a NaN's payload included).
TEST_F(ParameterFileOnDisk, EveryValueKeepsItsBitsAtItsOffset)
{
    struct Case {
        double value;
        const char* bytes;  // hexadecimal, offset 0 first
    };
    const Case cases[] = {
        {1.0, "000000000000F03F"},
        {-2.0, "00000000000000C0"},
        {0.1, "9A9999999999B93F"},
        {-0.0, "0000000000000080"},
        {std::numeric_limits<double>::infinity(), "000000000000F07F"},
        {std::numeric_limits<double>::denorm_min(), "0100000000000000"},
        {std::bit_cast<double>(std::uint64_t{0x7FF8000000ABCDEF}), "EFCDAB000000F87F"},
    };
    for (const Case& c : cases) {
        for (int place = 0; place < 4; ++place) {
            SCOPED_TRACE(std::string(c.bytes) + " at place " + std::to_string(place));
            ParameterSet set{2002.0, 150.0, 15.0, 20.0};
            double* fields[] = {&set.year, &set.focalLength, &set.innerDiameter, &set.outerDiameter};
            *fields[place] = c.value;
            QString reason;
            ASSERT_TRUE(WriteParameterFile(Path("v.qnl"), set, &reason)) << reason.toStdString();
            QByteArray expected = WorkedExampleBytes();
            expected.replace(8 * place, 8, QByteArray::fromHex(c.bytes));
            EXPECT_EQ(ReadBytes(Path("v.qnl")).toHex(), expected.toHex());

            const std::optional<ParameterSet> back = ReadParameterFile(Path("v.qnl"), &reason);
            ASSERT_TRUE(back) << reason.toStdString();
            const double values[] = {back->year, back->focalLength, back->innerDiameter, back->outerDiameter};
            EXPECT_EQ(std::bit_cast<std::uint64_t>(values[place]), std::bit_cast<std::uint64_t>(c.value));
        }
    }
}

// Only the first 32 bytes count; a file that does not hold them all is refused whole, with
// its size in the reason.
TEST_F(ParameterFileOnDisk, ShortFilesAreRefusedLongOnesReadForTheirFirst32Bytes)
{
    for (int size : {0, 8, 24, 31, 32, 33, 40, 4096}) {
        SCOPED_TRACE("size " + std::to_string(size));
        QByteArray bytes = WorkedExampleBytes();
        bytes.resize(size, '\x7f');
        WriteBytes(Path("t.qnl"), bytes);
        QString reason;
        const std::optional<ParameterSet> set = ReadParameterFile(Path("t.qnl"), &reason);
        if (size < 32) {
            EXPECT_FALSE(set);
            EXPECT_TRUE(reason.contains(QString::number(size) + "\u00a0octets")) << reason.toStdString();
            continue;
        }
        ASSERT_TRUE(set) << reason.toStdString();
        EXPECT_EQ(set->year, 2002.0);
        EXPECT_EQ(set->outerDiameter, 20.0);
    }
}

TEST_F(ParameterFileOnDisk, FilesThatCannotBeReadSayWhy)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("dossier.qnl"));
    WriteBytes(Path("secret.qnl"), WorkedExampleBytes());
    ASSERT_EQ(::chmod(QFile::encodeName(Path("secret.qnl")).constData(), 0000), 0);
    // Pipes are refused before they are opened: one with no writer would keep the reader
    // waiting in open, one whose writer sent 8 bytes and stays would keep it waiting in read.
    const NamedPipe silent(Path("tube.qnl"));
    const NamedPipe held(Path("tube-ouvert.qnl"), WorkedExampleBytes().left(8));
    ASSERT_TRUE(silent.Made() && held.Made());
    ASSERT_TRUE(MakeLinkLoop(Path("boucle.qnl")));
    struct Case {
        const char* name;
        const char* reason;
        bool asOrdinaryUser;
    };
    const Case cases[] = {
        {"absent.qnl", "le fichier n'existe pas", false},
        {"dossier.qnl", "c'est un dossier", false},
        {"secret.qnl", "accès refusé", true},
        {"tube.qnl", "ce n'est pas un fichier ordinaire", false},
        {"tube-ouvert.qnl", "ce n'est pas un fichier ordinaire", false},
        {"/dev/zero", "ce n'est pas un fichier ordinaire", false},
        {"boucle.qnl", "trop de liens symboliques à suivre (une boucle de liens\u00a0?)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString reason;
        std::optional<ParameterSet> set;
        {
            const OrdinaryUser user(c.asOrdinaryUser);
            if (user.Failed())
                GTEST_SKIP() << "cannot take an ordinary user's permissions";
            set = ReadParameterFile(c.name[0] == '/' ? QString::fromUtf8(c.name) : Path(c.name), &reason);
        }
        EXPECT_FALSE(set);
        EXPECT_EQ(reason, QString::fromUtf8(c.reason));
    }
    EXPECT_FALSE(silent.HadToUnblock());
    EXPECT_FALSE(held.HadToUnblock());
}

// A save that fails says why and leaves the old file whole, with no temporary file beside it.
TEST_F(ParameterFileOnDisk, FailedSavesKeepTheOldFile)
{
    const QByteArray old = QByteArray::fromHex("0123456789ABCDEF").repeated(4);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("protege"));
    WriteBytes(Path("protege/ancien.qnl"), old);
    ASSERT_EQ(::chmod(QFile::encodeName(Path("protege/ancien.qnl")).constData(), 0666), 0);  // only the folder is protected
    ASSERT_EQ(::chmod(QFile::encodeName(Path("protege")).constData(), 0555), 0);
    WriteBytes(Path("lecture-seule.qnl"), old);
    ASSERT_EQ(::chmod(QFile::encodeName(Path("lecture-seule.qnl")).constData(), 0444), 0);
    WriteBytes(Path("plein.qnl"), old);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("dossier.qnl"));
    ASSERT_TRUE(MakeLinkLoop(Path("boucle.qnl")));

    struct Case {
        const char* name;
        const char* reason;  // the start of the reason
        bool asOrdinaryUser;
        bool diskFull;
    };
    const Case cases[] = {
        {"protege/ancien.qnl", "le dossier est protégé en écriture", true, false},
        {"lecture-seule.qnl", "le fichier est protégé en écriture", true, false},
        {"plein.qnl", "écriture impossible", false, true},
        {"absent/nouveau.qnl", "le dossier n'existe pas", false, false},
        {"dossier.qnl", "c'est un dossier", false, false},
        // Refused as reading refuses it; replacing it would put a file in the link's place.
        {"boucle.qnl", "trop de liens symboliques à suivre (une boucle de liens\u00a0?)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(c.name);
        const QStringList before = Entries(QFileInfo(path).absolutePath());
        QString reason;
        bool saved = true;
        {
            const OrdinaryUser user(c.asOrdinaryUser);
            if (user.Failed())
                GTEST_SKIP() << "cannot take an ordinary user's permissions";
            std::optional<FileSizeLimit> limit;
            if (c.diskFull)
                limit.emplace(16);
            saved = WriteParameterFile(path, {2002.0, 150.0, 15.0, 20.0}, &reason);
        }
        EXPECT_FALSE(saved);
        EXPECT_TRUE(reason.startsWith(QString::fromUtf8(c.reason))) << reason.toStdString();
        if (QFileInfo(path).isFile()) {
            EXPECT_EQ(ReadBytes(path), old);
        }
        EXPECT_EQ(Entries(QFileInfo(path).absolutePath()), before);
    }
    EXPECT_TRUE(QFileInfo(Path("boucle.qnl")).isSymLink());
}

// Saving over a device or a pipe would put a regular file in place of the node; it is
// refused, and a pipe without a reader is not waited on. The device node made here comes
// first, so that a fault shows on it before /dev/full is tried.
TEST_F(ParameterFileOnDisk, DevicesAndPipesAreNeverReplaced)
{
    const NamedPipe pipe(Path("tube.qnl"));
    ASSERT_TRUE(pipe.Made());
    QStringList nodes{Path("tube.qnl")};
    if (MakeFullDevice(Path("full")))
        nodes << Path("full");
    nodes << QStringLiteral("/dev/full");
    for (const QString& node : nodes) {
        SCOPED_TRACE(node.toStdString());
        ASSERT_TRUE(QFileInfo::exists(node) && !QFileInfo(node).isFile());
        const QString folder = QFileInfo(node).absolutePath();
        const QStringList before = Entries(folder);
        QString reason;
        EXPECT_FALSE(WriteParameterFile(node, {2002.0, 150.0, 15.0, 20.0}, &reason));
        EXPECT_EQ(reason, "ce n'est pas un fichier ordinaire");
        EXPECT_TRUE(QFileInfo(node).exists() && !QFileInfo(node).isFile()) << "the node was replaced";
        ASSERT_EQ(Entries(folder), before);
    }
    EXPECT_FALSE(pipe.HadToUnblock());
}

// A link to a parameter file is saved through: the file it names gets the bytes, the link stays.
TEST_F(ParameterFileOnDisk, LinksAreSavedThrough)
{
    WriteBytes(Path("cible.qnl"), QByteArray(32, '\0'));
    ASSERT_TRUE(QFile::link(Path("cible.qnl"), Path("lien.qnl")));
    QString reason;
    ASSERT_TRUE(WriteParameterFile(Path("lien.qnl"), {2002.0, 150.0, 15.0, 20.0}, &reason)) << reason.toStdString();
    EXPECT_TRUE(QFileInfo(Path("lien.qnl")).isSymLink());
    EXPECT_EQ(ReadBytes(Path("cible.qnl")), WorkedExampleBytes());
}

}  // namespace
